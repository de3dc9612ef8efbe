#include "shell/music/sequenced_tune.hpp"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <mutex>

namespace kesora {

namespace {

// As a sound card's driver pulls them.
constexpr std::int64_t kDriverBlockFrames = 1024;

}  // namespace

SequencedTune::SequencedTune(MidiTiming timing, std::shared_ptr<TuneSamples> samples, const OutputMaker& makeOutput)
    : timing_(std::move(timing)), samples_(std::move(samples)), cursor_(samples_) {
    if (makeOutput) output_ = makeOutput(cursor_);
    // A play asked for before the rendering is done sounds as soon as the
    // first samples are there.
    if (output_ && !samples_->complete()) samples_->setReadyListener([output = output_.get()] { output->takeMore(); });
}

// The output reads the cursor on its own thread, so it goes before the cursor.
SequencedTune::~SequencedTune() {
    if (output_) samples_->setReadyListener(nullptr);
    output_.reset();
}

void SequencedTune::play() {
    if (!output_) return cursor_.play();
    std::scoped_lock hold(*output_);
    cursor_.play();
    output_->resume();
}

void SequencedTune::playFrom(std::int64_t ms) {
    // The first frame at or after the time, so the position reads it back.
    const std::int64_t frame = (ms * samples_->sampleRate() + 999) / 1000;
    if (!output_) {
        cursor_.playFrom(frame);
        return;
    }
    std::scoped_lock hold(*output_);
    if (!cursor_.playFrom(frame)) output_->discard();
    output_->resume();
}

void SequencedTune::stop() {
    if (!output_) return cursor_.stop();
    std::scoped_lock hold(*output_);
    cursor_.stop();
    output_->pause();
}

bool SequencedTune::playing() {
    if (!output_) return cursor_.playing();
    std::scoped_lock hold(*output_);
    return cursor_.playing();
}

std::int64_t SequencedTune::positionMs() {
    std::int64_t frame = 0;
    if (output_) {
        std::scoped_lock hold(*output_);
        frame = cursor_.position();
    } else {
        frame = cursor_.position();
    }
    if (frame >= cursor_.frameCount()) return lengthMs();
    return std::min(frame * 1000 / samples_->sampleRate(), lengthMs());
}

float SequencedTune::advance(std::chrono::milliseconds duration) {
    if (output_) return 0.0f;
    samples_->waitUntilComplete();
    std::array<TuneSamples::Sample, kDriverBlockFrames * kTuneChannels> block{};
    int peak = 0;
    for (std::int64_t frames = duration.count() * samples_->sampleRate() / 1000; frames > 0;) {
        const std::int64_t wanted = std::min(frames, kDriverBlockFrames);
        const TuneCursor::Piece piece = cursor_.fill({block.data(), static_cast<std::size_t>(wanted * kTuneChannels)});
        for (std::int64_t i = 0; i < piece.frames * kTuneChannels; ++i) peak = std::max(peak, std::abs(int{block[i]}));
        frames -= wanted;
    }
    return static_cast<float>(peak) / 32768.0f;
}

}  // namespace kesora
