#include "shell/music/tune_renderer.hpp"

#include <poll.h>
#include <sys/eventfd.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <span>

#include "shell/music/render_tune.hpp"
#include "shell/music/renderer_process.hpp"
#include "shell/music/tune_stream.hpp"

namespace kesora {

namespace {

// Below the user interface, which must not wait for the tune; the program
// started from this thread inherits it.
constexpr int kRenderNiceness = 10;

// The program's output, read until the stop signal is raised.
class StopAwareReader {
public:
    StopAwareReader(int from, int stopSignal) : from_(from), stopSignal_(stopSignal) {}

    // False when the output ends, fails or the stop comes first.
    bool readExactly(std::span<char> bytes) const {
        while (!bytes.empty()) {
            const ssize_t got = readSome(bytes);
            if (got <= 0) return false;
            bytes = bytes.subspan(static_cast<std::size_t>(got));
        }
        return true;
    }

    // True when the output ends with nothing more in it.
    bool endsHere() const {
        char extra = 0;
        return readSome({&extra, 1}) == 0;
    }

private:
    // Bytes read; 0 at the end of the output, -1 on a failure or the stop.
    ssize_t readSome(std::span<char> bytes) const {
        for (;;) {
            std::array<pollfd, 2> waiting{{{from_, POLLIN, 0}, {stopSignal_, POLLIN, 0}}};
            if (::poll(waiting.data(), waiting.size(), -1) < 0) {
                if (errno == EINTR) continue;
                return -1;
            }
            if (waiting[1].revents != 0) return -1;
            const ssize_t got = ::read(from_, bytes.data(), bytes.size());
            if (got < 0 && errno == EINTR) continue;
            return got;
        }
    }

    int from_;
    int stopSignal_;
};

std::span<char> AsChars(std::span<TuneSamples::Sample> samples) {
    const auto bytes = std::as_writable_bytes(samples);
    return {reinterpret_cast<char*>(bytes.data()), bytes.size()};
}

// Reads past the frames the samples hold already.
bool SkipReadyFrames(const StopAwareReader& output, const TuneSamples& samples) {
    std::array<char, std::size_t{kPieceFrames} * kTuneChannels * sizeof(TuneSamples::Sample)> scratch{};
    for (std::int64_t left = samples.framesReady() * kTuneChannels * std::int64_t{sizeof(TuneSamples::Sample)};
         left > 0;) {
        const auto count = static_cast<std::size_t>(std::min<std::int64_t>(left, scratch.size()));
        if (!output.readExactly({scratch.data(), count})) return false;
        left -= static_cast<std::int64_t>(count);
    }
    return true;
}

// The pass as the program writes it; false unless all of it came, and then
// the output ended.
bool Receive(const StopAwareReader& output, TuneSamples& samples) {
    std::array<char, TuneStreamHeader::kFixedBytes> fixed{};
    if (!output.readExactly(fixed)) return false;
    auto header = TuneStreamHeader::DecodeFixed(fixed);
    if (!header || header->sampleRate != static_cast<std::uint32_t>(samples.sampleRate()) ||
        header->channels != kTuneChannels || header->frameCount != samples.frameCount())
        return false;
    if (!output.readExactly(header->soundFont)) return false;
    samples.setSoundFont(header->soundFont);
    if (!SkipReadyFrames(output, samples)) return false;
    while (!samples.complete()) {
        const std::span<TuneSamples::Sample> piece = samples.framesToWrite(kPieceFrames);
        if (!output.readExactly(AsChars(piece))) return false;
        samples.publish(static_cast<std::int64_t>(piece.size() / kTuneChannels));
    }
    return output.endsHere();
}

std::vector<std::string> Arguments(const std::vector<std::filesystem::path>& soundFonts) {
    std::vector<std::string> arguments;
    arguments.reserve(soundFonts.size());
    for (const auto& soundFont : soundFonts) arguments.push_back(soundFont.string());
    return arguments;
}

void RenderThroughProgram(const std::filesystem::path& program, const std::string& midiFile,
                          const std::vector<std::filesystem::path>& soundFonts, TuneSamples& samples, int stopSignal) {
    if (auto process = RendererProcess::Start(program, Arguments(soundFonts), midiFile)) {
        const bool received = Receive(StopAwareReader(process->output(), stopSignal), samples);
        process->finish(!received);
    }
}

}  // namespace

TuneRenderer::TuneRenderer(std::filesystem::path program, std::string midiFile,
                           std::vector<std::filesystem::path> soundFonts, std::shared_ptr<TuneSamples> samples)
    : stopSignal_(::eventfd(0, EFD_CLOEXEC)),
      thread_([this, program = std::move(program), midiFile = std::move(midiFile), soundFonts = std::move(soundFonts),
               samples = std::move(samples)](const std::stop_token& stop) {
          setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), kRenderNiceness);
          if (stopSignal_ < 0) return samples->abandon();
          const std::stop_callback raiseStopSignal(stop, [this] {
              const std::uint64_t one = 1;
              [[maybe_unused]] const ssize_t written = ::write(stopSignal_, &one, sizeof one);
          });
          RenderThroughProgram(program, midiFile, soundFonts, *samples, stopSignal_);
          const bool takenUpLater = stop.stop_requested() && leaveUnfinished_;
          if (!samples->complete() && !takenUpLater) samples->abandon();
      }) {}

TuneRenderer::~TuneRenderer() {
    thread_.request_stop();
    thread_.join();
    if (stopSignal_ >= 0) ::close(stopSignal_);
}

}  // namespace kesora
