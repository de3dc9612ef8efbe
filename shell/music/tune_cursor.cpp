#include "shell/music/tune_cursor.hpp"

#include <algorithm>

namespace kesora {

TuneCursor::TuneCursor(std::shared_ptr<const TuneSamples> samples) : samples_(std::move(samples)) {}

void TuneCursor::play() { playing_ = true; }

bool TuneCursor::playFrom(std::int64_t frame) {
    playing_ = true;
    if (frame == 0 && runOn_) {
        position_ = *runOn_;
        runOn_.reset();
        return true;
    }
    position_ = std::clamp<std::int64_t>(frame, 0, frameCount());
    runOn_.reset();
    return false;
}

void TuneCursor::stop() { playing_ = false; }

std::int64_t TuneCursor::copy(std::int64_t from, std::span<TuneSamples::Sample> out, std::int64_t count) const {
    count = std::min(count, samples_->framesReady() - from);
    if (count <= 0) return 0;
    std::ranges::copy(samples_->frames(from, count), out.begin());
    return count;
}

TuneCursor::Piece TuneCursor::fill(std::span<TuneSamples::Sample> out) {
    Piece piece;
    if (!playing_) return piece;
    const std::int64_t wanted = static_cast<std::int64_t>(out.size()) / kTuneChannels;
    const std::int64_t end = frameCount();
    if (position_ < end) {
        piece.frames = copy(position_, out, std::min(wanted, end - position_));
        position_ += piece.frames;
        // Stopped short of the end: the rest is not rendered yet.
        if (position_ < end || end == 0) return piece;
        runOn_ = 0;
    }
    if (!runOn_) return piece;
    // A tune shorter than the longest run-on runs on for one pass at most.
    const std::int64_t longest = std::min(end, samples_->sampleRate() * kLongestRunOn.count() / 1000);
    if (*runOn_ >= longest) {
        runOn_.reset();
        piece.discardHeld = true;
        return piece;
    }
    const std::int64_t more = std::min(wanted - piece.frames, longest - *runOn_);
    const std::int64_t copied =
        copy(*runOn_, out.subspan(static_cast<std::size_t>(piece.frames * kTuneChannels)), more);
    *runOn_ += copied;
    piece.frames += copied;
    return piece;
}

}  // namespace kesora
