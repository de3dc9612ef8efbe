#include "shell/music/session/music_timers.hpp"

#include "shell/music/music_tick.hpp"

namespace kesora::shell {

MusicTimers::MusicTimers(MidiPlayer& music, PositionShown showPosition, QObject* parent)
    : QObject(parent), music_(music), showPosition_(std::move(showPosition)) {
    timer1_.setInterval(100);
    loopTimer_.setInterval(static_cast<int>(kMusicPollInterval.count()));
    connect(&timer1_, &QTimer::timeout, this, &MusicTimers::tick);
    connect(&loopTimer_, &QTimer::timeout, this, &MusicTimers::poll);
}

void MusicTimers::start() { timer1_.start(); }

void MusicTimers::stop() {
    timer1_.stop();
    loopTimer_.stop();
}

void MusicTimers::tick() {
    // A tick while the loop runs does nothing; the loop has its own timer.
    if (music_.musicLoopRunning()) return;
    if (const auto position = MusicTick(music_); position && showPosition_)
        showPosition_(QString::fromStdString(*position));
    if (music_.musicLoopRunning()) {
        // Its ticks would do nothing until the loop ends, so the music timer
        // rests meanwhile: one wake-up per poll instead of two.
        timer1_.stop();
        loopTimer_.start(kMusicPollInterval);
    }
}

void MusicTimers::poll() {
    if (music_.pollMusicLoop()) {
        loopTimer_.setInterval(music_.pollWait());
        return;
    }
    loopTimer_.stop();
    timer1_.start();
}

}  // namespace kesora::shell
