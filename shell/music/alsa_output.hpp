#pragma once
// The rendered tune played straight into ALSA's default device, for
// machines without a sound server. A thread of its own writes a period at a
// time and otherwise sleeps until the device or a command wakes it; a stop
// or a jump drops what the device holds, at once. What was dropped on a stop
// is not played again: the tune goes on from where the output had got to.

#include <alsa/asoundlib.h>

#include <memory>
#include <mutex>
#include <thread>

#include "shell/music/sample_output.hpp"
#include "shell/music/tune_cursor.hpp"

namespace kesora {

class AlsaOutput final : public SampleOutput {
public:
    static constexpr unsigned kBufferedMicroseconds = 500'000;

    // Nothing when the default device does not open; nothing is written to
    // the terminal either way.
    static std::unique_ptr<AlsaOutput> Open(TuneCursor& cursor, int sampleRate);
    ~AlsaOutput() override;
    AlsaOutput(const AlsaOutput&) = delete;
    AlsaOutput& operator=(const AlsaOutput&) = delete;

    void lock() override { mutex_.lock(); }
    void unlock() override { mutex_.unlock(); }
    void pause() override;
    void resume() override;
    void discard() override;

    // Wakes the thread for samples that have just been rendered.
    void takeMore() override;

private:
    AlsaOutput(TuneCursor& cursor, snd_pcm_t* pcm, int wakeFd);
    void wake();
    void run(const std::stop_token& stop);

    TuneCursor& cursor_;
    snd_pcm_t* pcm_;
    int wakeFd_;
    std::mutex mutex_;
    bool paused_ = true;        // guarded by mutex_
    bool dropPending_ = false;  // guarded by mutex_
    std::jthread thread_;
};

}  // namespace kesora
