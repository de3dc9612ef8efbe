/*
 * Implements MidiPlayer over a CommandChannel: every action becomes a text command for the alias
 * "midifile", and each reply's result overwrites lastResult_. Queries go through query(), which
 * trims the reply text to what a 15-byte buffer would hold. The loop methods share three flags.
 * playMusicLoop() sets them, pollMusicLoop() reads the device mode to restart the tune or end the
 * loop, and pollWait() combines the last poll's finding with position and length to size the next
 * wait.
 */
#include "shell/music/midi_player.hpp"

#include <algorithm>
#include <charconv>
#include <optional>

namespace kesora {

namespace {

constexpr std::string_view kStop = "stop midifile ";  // the trailing blank is part of the command
constexpr std::string_view kClose = "close midifile";
constexpr std::string_view kPlay = "play midifile";
constexpr std::string_view kRestart = "play midifile from 0";
constexpr std::string_view kModeQuery = "status midifile mode";
constexpr std::string_view kPositionQuery = "status midifile position";
constexpr std::string_view kLengthQuery = "status midifile length";

// Replies land in a 15-character buffer, terminator included.
constexpr std::size_t kReplyCapacity = 15;

// Only ASCII a to z change; every other byte, non-ASCII included, passes through, so the result
// does not depend on the locale.
std::string UpperCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; });
    return text;
}

std::optional<std::int32_t> ReadMilliseconds(const std::string& reply) {
    std::int32_t value = 0;
    // from_chars reads an optional minus sign and digits and stops at the first other character,
    // so "5000 ms" gives 5000; an empty or non-numeric reply, or one beyond int32, gives nothing.
    const auto [end, error] = std::from_chars(reply.data(), reply.data() + reply.size(), value);
    if (error != std::errc{} || end == reply.data()) return std::nullopt;
    return value;
}

}  // namespace

// Both commands are sent even with nothing open; only the close command's result remains in
// lastResult_.
MidiPlayer::MidiPlayer(CommandChannel& device) : device_(device) {
    send(kStop);
    send(kClose);
}

MidiPlayer::~MidiPlayer() {
    send(kStop);
    send(kClose);
}

void MidiPlayer::openMusic(const std::string& path) {
    // The path is kept even when the open command then fails.
    filePath_ = path;
    // Paths go into the command as they are; the open command reads up to the
    // last " type ", so blanks need no short form.
    send(kStop);
    send(kClose);
    send("open " + path + " type sequencer alias midifile");
}

void MidiPlayer::playMusic() {
    send(kPlay);
    looping_ = false;
}

void MidiPlayer::stopMusic() {
    send(kStop);
    looping_ = false;
}

std::string MidiPlayer::musicMode() { return UpperCase(query(kModeQuery)); }

std::string MidiPlayer::musicPosition() { return query(kPositionQuery); }

std::int32_t MidiPlayer::musicLength() { return ReadMilliseconds(query(kLengthQuery)).value_or(0); }

void MidiPlayer::playMusicLoop() {
    // Returns before sending anything, so a running loop is not restarted and a looping flag
    // cleared by playMusic() stays cleared.
    if (loopRunning_) return;
    send(kPlay);
    looping_ = true;
    // False until the first poll, so pollWait() called before any poll returns the short interval.
    lastPollFoundPlaying_ = false;
    loopRunning_ = true;
}

bool MidiPlayer::pollMusicLoop() {
    if (!loopRunning_) return false;
    const std::string mode = UpperCase(query(kModeQuery));
    // Any mode other than PLAYING, a failed or empty reply included, makes the next wait short.
    lastPollFoundPlaying_ = mode.starts_with("PLAYING");
    // A mode that is neither STOPPED nor PLAYING leaves the loop as it is, with no restart.
    if (mode.starts_with("STOPPED")) {
        if (looping_) {
            send(kRestart);
        } else {
            loopRunning_ = false;
        }
    }
    return loopRunning_;
}

std::chrono::milliseconds MidiPlayer::pollWait() {
    // Just restarted, stopped or unknown: the next poll comes soon.
    if (!loopRunning_ || !lastPollFoundPlaying_) return kMusicPollInterval;
    const auto position = ReadMilliseconds(musicPosition());
    if (!position) return kMusicPollInterval;
    // An unreadable length reads 0, which also means a short wait.
    const std::chrono::milliseconds untilEnd{std::int64_t{musicLength()} - *position};
    return std::clamp(untilEnd, kMusicPollInterval, kMusicLongestPollWait);
}

void MidiPlayer::send(std::string_view command) { lastResult_ = device_.send(command).result; }

std::string MidiPlayer::query(std::string_view command) {
    CommandReply reply = device_.send(command);
    lastResult_ = reply.result;
    std::string& text = reply.text;
    // find returns npos when there is no NUL, so the kept size is the smallest of the text up to a
    // NUL, its full size and 14; a 20-character reply keeps its first 14.
    text.resize(std::min(text.find('\0'), std::min(text.size(), kReplyCapacity - 1)));
    return text;
}

}  // namespace kesora
