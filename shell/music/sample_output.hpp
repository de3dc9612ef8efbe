#pragma once
// Where the rendered tune sounds: the sound server, the sound card, or, in
// tests, a caller that takes the samples itself. The output reads the
// tune's cursor on a thread of its own, so the cursor is used only while the
// output is held: `std::scoped_lock hold(output)`.

namespace kesora {

class SampleOutput {
public:
    virtual ~SampleOutput() = default;

    virtual void lock() = 0;
    virtual void unlock() = 0;

    // While held. Pause silences at once and keeps what the output holds for
    // resume; discard drops it, so the next sound is the cursor's.
    virtual void pause() = 0;
    virtual void resume() = 0;
    virtual void discard() = 0;

    // Not held: samples have just been rendered, so the output takes what it
    // is still waiting for.
    virtual void takeMore() = 0;
};

}  // namespace kesora
