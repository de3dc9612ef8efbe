// kesora-tune-renderer: renders one pass of the MIDI file on its standard
// input (a file, not a pipe) with the first of the soundfonts named on its
// command line that FluidSynth accepts, and writes it to its standard output
// as it goes (see TuneStreamHeader). The program starts it so that FluidSynth
// and its libraries leave with it once the tune is rendered.
//
//   kesora-tune-renderer [SOUNDFONT ...] < tune.mid > samples
//
// An empty SOUNDFONT is the one FluidSynth was built to look for. Exit
// status 0 when the whole pass was written, 1 otherwise.

#include <sys/prctl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "shell/music/midi_timing.hpp"
#include "shell/music/render_tune.hpp"
#include "shell/music/tune_samples.hpp"
#include "shell/music/tune_stream.hpp"

namespace {

using namespace kesora;

// Below the user interface, which must not wait for the tune.
constexpr int kRenderNiceness = 10;

bool WriteAll(std::span<const char> bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(STDOUT_FILENO, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes = bytes.subspan(static_cast<std::size_t>(written));
    }
    return true;
}

// Hands on each piece as the renderer announces it, after the header.
class SampleWriter {
public:
    explicit SampleWriter(TuneSamples& samples) : samples_(samples) {}

    void writeReady() {
        if (failed_) return;
        if (!headerWritten_) {
            const TuneStreamHeader header{static_cast<std::uint32_t>(samples_.sampleRate()), kTuneChannels,
                                          samples_.frameCount(), samples_.soundFont().string()};
            failed_ = !WriteAll(header.encode());
            headerWritten_ = true;
        }
        const std::int64_t ready = samples_.framesReady();
        const auto bytes = std::as_bytes(samples_.frames(written_, ready - written_));
        failed_ = failed_ || !WriteAll({reinterpret_cast<const char*>(bytes.data()), bytes.size()});
        written_ = ready;
    }
    bool wroteAll() const { return headerWritten_ && !failed_ && written_ == samples_.frameCount(); }

private:
    TuneSamples& samples_;
    bool headerWritten_ = false;
    bool failed_ = false;
    std::int64_t written_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
    // Nobody reads what is rendered once the one who started it is gone.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() == 1) return EXIT_FAILURE;
    setpriority(PRIO_PROCESS, 0, kRenderNiceness);
    const std::vector<std::filesystem::path> soundFonts(argv + 1, argv + argc);
    const auto midiFile = MidiTiming::ReadBytes("/dev/stdin");
    if (!midiFile) return EXIT_FAILURE;
    const auto timing =
        MidiTiming::Parse(std::span(reinterpret_cast<const std::uint8_t*>(midiFile->data()), midiFile->size()));
    if (!timing) return EXIT_FAILURE;

    TuneSamples samples(timing->lengthFrames(kTuneSampleRate), kTuneSampleRate);
    SampleWriter writer(samples);
    samples.setReadyListener([&writer] { writer.writeReady(); });
    RenderTune(*midiFile, soundFonts, samples);
    // A pass of no frames announces nothing; its header still goes out.
    writer.writeReady();
    return writer.wroteAll() ? EXIT_SUCCESS : EXIT_FAILURE;
}
