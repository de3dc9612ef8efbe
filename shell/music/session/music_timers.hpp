#pragma once
// The main window's music timer and the play loop's own poll timer: the tune
// starts on the first tick and starts over whenever it ends, without a busy
// loop. Handlers run in the event loop between polls.

#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>

#include "shell/music/midi_player.hpp"

namespace kesora::shell {

class MusicTimers : public QObject {
    Q_OBJECT
public:
    // Told the tune's position while it plays.
    using PositionShown = std::function<void(const QString& position)>;

    // `showPosition` may be empty.
    MusicTimers(MidiPlayer& music, PositionShown showPosition, QObject* parent = nullptr);

    // Sets the music timer to 100 ms, which starts the tune.
    void start();
    void stop();

private:
    void tick();
    void poll();

    MidiPlayer& music_;
    PositionShown showPosition_;
    QTimer timer1_;
    QTimer loopTimer_;
};

}  // namespace kesora::shell
