#pragma once
// Where the output is in the rendered tune, and what it is to hand on next.
//
// The command strings see a tune that stops at its end and is restarted by
// "play ... from 0" from the player's poll, a little later. So that the
// restart leaves no gap, the cursor runs on from the end into the start of
// the next pass, as if restarted there, while the tune reads as stopped at
// its end; a restart from 0 that then arrives takes over that run-on, and
// the sound goes on without a break. Any other command drops the run-on, and
// so does a restart that has not come after kLongestRunOn: the output is
// then told to discard what it holds.
//
// Not thread-safe: every call, the output's included, happens while the
// output is held (see SampleOutput).

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>

#include "shell/music/tune_samples.hpp"

namespace kesora {

class TuneCursor {
public:
    // Long enough for the player's slowest restart (its poll after the end,
    // or the music timer's next tick after the loop has ended and its poll).
    static constexpr std::chrono::milliseconds kLongestRunOn{2000};

    explicit TuneCursor(std::shared_ptr<const TuneSamples> samples);

    // Plays on from the position; at the end the tune stays ended.
    void play();
    // Plays from this frame of the pass (clamped to the pass). True when it
    // took over the run-on from the end, so what the output holds is to be
    // kept; false when the output must discard it.
    bool playFrom(std::int64_t frame);
    void stop();

    bool playing() const { return playing_ && position_ < samples_->frameCount(); }
    // Frames of the pass handed on; frameCount() once the end was reached.
    std::int64_t position() const { return position_; }
    std::int64_t frameCount() const { return samples_->frameCount(); }

    struct Piece {
        std::int64_t frames = 0;   // frames written to the front of the buffer
        bool discardHeld = false;  // the output is to drop what it holds unplayed
    };
    // The next frames to sound, at most as many as `out` holds (interleaved
    // stereo); fewer when the rest is still being rendered, none when stopped.
    Piece fill(std::span<TuneSamples::Sample> out);

private:
    std::int64_t copy(std::int64_t from, std::span<TuneSamples::Sample> out, std::int64_t count) const;

    std::shared_ptr<const TuneSamples> samples_;
    std::int64_t position_ = 0;
    bool playing_ = false;
    std::optional<std::int64_t> runOn_;  // frames of the next pass handed on after the end
};

}  // namespace kesora
