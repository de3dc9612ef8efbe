#pragma once
// The music device behind the command strings: one MIDI sequencer, opened
// under an alias. The tune renderer program renders the tune once with
// FluidSynth, in the background, and the device plays the samples from
// memory.
//
//   open <path> type sequencer alias <alias>
//   play <alias> [from <ms>]      stop <alias>      close <alias>
//   status <alias> mode|position|length
//
// Replies: mode "playing" or "stopped"; position and length in milliseconds.
// A tune that has reached its end reads "stopped" at once; a restart from 0
// soon after goes on without a gap (see TuneCursor). Where no audio driver
// opens, nothing is rendered and the tune stays at its start: silent, with
// every command still answered.

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "shell/music/audio_output.hpp"
#include "shell/music/command_channel.hpp"

namespace kesora {

class SequencedTune;
class TuneRenderer;
class TuneSamples;

class SequencerChannel final : public CommandChannel {
public:
    struct Options {
        AudioOutput output = AudioOutput::Device;
        // Tried in order; see DefaultSoundFonts().
        std::vector<std::filesystem::path> soundFonts = DefaultSoundFonts();
        // The tune renderer program (kTuneRendererFile); without one every
        // tune plays silence.
        std::filesystem::path renderer;
    };

    SequencerChannel();
    explicit SequencerChannel(Options options);
    ~SequencerChannel() override;
    SequencerChannel(const SequencerChannel&) = delete;
    SequencerChannel& operator=(const SequencerChannel&) = delete;

    CommandReply send(std::string_view command) override;

    // With AudioOutput::Rendered: plays the open tune on by this much time,
    // in audio blocks as a driver would, and returns the loudest sample's
    // level. Does nothing with no tune open.
    float advance(std::chrono::milliseconds duration);

    // The soundfont the tune was rendered with, once it is rendered; empty
    // when nothing was rendered or no soundfont loaded.
    std::filesystem::path soundFont() const;
    // The rendered samples of the tune last opened; null before any.
    std::shared_ptr<const TuneSamples> samples() const;

private:
    CommandReply open(const std::filesystem::path& path, const std::vector<std::string>& words);
    CommandReply play(const std::vector<std::string>& words);
    CommandReply status(const std::vector<std::string>& words);

    // The samples of the last tune opened, kept after it is closed: opening
    // the same file again plays them without rendering anew. Closed before
    // they are complete, the renderer program is ended, and the next open of
    // the file renders the rest.
    struct Rendering {
        std::string midiFile;
        std::shared_ptr<TuneSamples> samples;
        std::unique_ptr<TuneRenderer> renderer;  // null until something is to sound
    };

    Options options_;
    Rendering rendering_;
    std::string alias_;
    std::unique_ptr<SequencedTune> tune_;
};

}  // namespace kesora
