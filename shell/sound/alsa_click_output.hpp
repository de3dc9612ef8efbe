#pragma once
// Clicks straight into ALSA's default device, for machines without a sound
// server. A thread of its own feeds the device as it takes the sound and
// otherwise sleeps until a new sound wakes it; a new sound drops what the
// device still holds.

#include <alsa/asoundlib.h>

#include <mutex>
#include <thread>

#include "shell/sound/click_output.hpp"

namespace kesora {

class AlsaClickOutput final : public ClickOutput {
public:
    static constexpr unsigned kBufferedMicroseconds = 200'000;

    // Nothing when the default device does not open; nothing is written to
    // the terminal either way.
    static std::unique_ptr<AlsaClickOutput> Open();
    ~AlsaClickOutput() override;
    AlsaClickOutput(const AlsaClickOutput&) = delete;
    AlsaClickOutput& operator=(const AlsaClickOutput&) = delete;

    bool play(std::shared_ptr<const WavSound> sound) override;
    std::size_t queuedBytes() override;

private:
    AlsaClickOutput(snd_pcm_t* pcm, int wakeFd);
    void wake();
    void run(const std::stop_token& stop);
    // With the mutex held: hands the device what it has room for; true while
    // some of the sound is still to be handed over.
    bool feed();

    snd_pcm_t* pcm_;
    int wakeFd_;
    std::mutex mutex_;  // the device and what follows
    std::shared_ptr<const WavSound> sound_;
    std::size_t handedFrames_ = 0;
    // The format the device is set up for: rate, channels, bits.
    std::uint32_t rate_ = 0;
    int channels_ = 0;
    int bits_ = 0;
    std::jthread thread_;
};

}  // namespace kesora
