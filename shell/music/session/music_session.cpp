#include "shell/music/session/music_session.hpp"

namespace kesora::shell {

std::int32_t MusicSession::start(const std::string& tunePath, MusicTimers::PositionShown showPosition) {
    player_ = std::make_unique<MidiPlayer>(device_);
    player_->openMusic(tunePath);
    timers_ = std::make_unique<MusicTimers>(*player_, std::move(showPosition));
    timers_->start();
    return player_->musicLength();
}

void MusicSession::stopMusic() {
    if (player_) player_->stopMusic();
}

void MusicSession::playMusic() {
    if (player_) player_->playMusic();
}

void MusicSession::stopAndRelease() {
    if (!player_) return;
    timers_.reset();
    player_->stopMusic();
    player_.reset();
}

std::optional<std::int32_t> MusicSession::follow(bool musicOn, const std::string& tunePath,
                                                 MusicTimers::PositionShown showPosition) {
    if (!musicOn) {
        stopAndRelease();
        return std::nullopt;
    }
    if (player_) return std::nullopt;
    return start(tunePath, std::move(showPosition));
}

}  // namespace kesora::shell
