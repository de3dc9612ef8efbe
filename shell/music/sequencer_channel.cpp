#include "shell/music/sequencer_channel.hpp"

#include <charconv>

#include "shell/music/alsa_output.hpp"
#include "shell/music/command_text.hpp"
#include "shell/music/midi_timing.hpp"
#include "shell/music/pulse_output.hpp"
#include "shell/music/sequenced_tune.hpp"
#include "shell/music/tune_renderer.hpp"
#include "shell/music/tune_samples.hpp"

namespace kesora {

using namespace command_result;

namespace {

CommandReply Fail(CommandResult result) { return {result, {}}; }
CommandReply Ok(std::string text = {}) { return {kOk, std::move(text)}; }

std::optional<std::int64_t> WholeNumber(std::string_view text) {
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < 0) return std::nullopt;
    return value;
}

std::unique_ptr<SampleOutput> DeviceOutput(TuneCursor& cursor) {
    if (auto pulse = PulseOutput::Connect(cursor, kTuneSampleRate)) return pulse;
    return AlsaOutput::Open(cursor, kTuneSampleRate);
}

}  // namespace

SequencerChannel::SequencerChannel() : SequencerChannel(Options{}) {}

SequencerChannel::SequencerChannel(Options options) : options_(std::move(options)) {}

// The tune reads the samples the renderer writes; both go before the rest.
SequencerChannel::~SequencerChannel() {
    tune_.reset();
    rendering_.renderer.reset();
}

CommandReply SequencerChannel::send(std::string_view command) {
    const CommandText text = SplitCommand(command);
    if (text.verb == "open") return open(text.target, text.words);

    const bool knownVerb = text.verb == "play" || text.verb == "stop" || text.verb == "close" || text.verb == "status";
    if (!knownVerb) return Fail(kUnrecognizedCommand);
    if (text.target.empty()) return Fail(kMissingParameter);
    if (!tune_ || text.target != alias_) return Fail(kUnknownDevice);

    if (text.verb == "play") return play(text.words);
    if (text.verb == "status") return status(text.words);
    if (!text.words.empty()) return Fail(kUnrecognizedKeyword);
    if (text.verb == "stop") {
        tune_->stop();
    } else {
        tune_.reset();
        alias_.clear();
        // The renderer program ends; opening the tune again takes up the
        // rendering where it stopped.
        if (rendering_.renderer && !rendering_.samples->complete()) {
            rendering_.renderer->leaveUnfinished();
            rendering_.renderer.reset();
        }
    }
    return Ok();
}

CommandReply SequencerChannel::open(const std::filesystem::path& path, const std::vector<std::string>& words) {
    if (words.empty()) return Fail(kMissingParameter);
    if (words[0] != "sequencer") return Fail(kUnknownDevice);
    if (words.size() < 3 || words[1] != "alias") return Fail(kMissingParameter);
    if (words.size() > 3) return Fail(kUnrecognizedKeyword);
    const std::string& alias = words[2];
    if (tune_) return Fail(alias == alias_ ? kDuplicateAlias : kDeviceInUse);

    std::error_code error;
    if (path.empty() || !std::filesystem::exists(path, error)) return Fail(kFileNotFound);
    // Read once, here, and only from a regular file: the player would accept
    // any file and fail later, silently, or wait forever on a FIFO.
    const auto midiFile = MidiTiming::ReadBytes(path);
    if (!midiFile) return Fail(kInvalidFile);
    auto timing =
        MidiTiming::Parse(std::span(reinterpret_cast<const std::uint8_t*>(midiFile->data()), midiFile->size()));
    if (!timing) return Fail(kInvalidFile);

    if (!rendering_.samples || rendering_.midiFile != *midiFile) {
        rendering_.renderer.reset();
        rendering_.samples = std::make_shared<TuneSamples>(timing->lengthFrames(kTuneSampleRate), kTuneSampleRate);
        rendering_.midiFile = *midiFile;
    }
    const bool device = options_.output == AudioOutput::Device;
    tune_ = std::make_unique<SequencedTune>(std::move(*timing), rendering_.samples,
                                            device ? DeviceOutput : SequencedTune::OutputMaker{});
    // With nowhere to sound, nothing is rendered.
    if (!rendering_.renderer && (tune_->hasOutput() || !device))
        rendering_.renderer =
            std::make_unique<TuneRenderer>(options_.renderer, *midiFile, options_.soundFonts, rendering_.samples);
    alias_ = alias;
    return Ok();
}

CommandReply SequencerChannel::play(const std::vector<std::string>& words) {
    if (words.empty()) {
        tune_->play();
        return Ok();
    }
    if (words[0] != "from") return Fail(kUnrecognizedKeyword);
    if (words.size() < 2) return Fail(kMissingParameter);
    if (words.size() > 2) return Fail(kUnrecognizedKeyword);
    const auto ms = WholeNumber(words[1]);
    if (!ms) return Fail(kBadInteger);
    if (*ms > tune_->lengthMs()) return Fail(kOutOfRange);
    tune_->playFrom(*ms);
    return Ok();
}

CommandReply SequencerChannel::status(const std::vector<std::string>& words) {
    if (words.empty()) return Fail(kMissingParameter);
    if (words.size() > 1) return Fail(kUnrecognizedKeyword);
    const std::string& item = words[0];
    if (item == "mode") return Ok(tune_->playing() ? "playing" : "stopped");
    if (item == "position") return Ok(std::to_string(tune_->positionMs()));
    if (item == "length") return Ok(std::to_string(tune_->lengthMs()));
    return Fail(kUnrecognizedKeyword);
}

float SequencerChannel::advance(std::chrono::milliseconds duration) {
    if (options_.output != AudioOutput::Rendered || !tune_) return 0.0f;
    return tune_->advance(duration);
}

std::filesystem::path SequencerChannel::soundFont() const {
    if (!rendering_.renderer) return {};
    rendering_.samples->waitUntilComplete();
    return rendering_.samples->soundFont();
}

std::shared_ptr<const TuneSamples> SequencerChannel::samples() const { return rendering_.samples; }

}  // namespace kesora
