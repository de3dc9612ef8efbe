// Start-up time of Kesora against a minimal Qt Widgets program, measured in
// the same run on the same X server: from starting the process to its main
// window painted on the screen.
//
//   bench_startup [runs [program [yardstick [form]]]]
//       default: 20 starts of each, alternating, of the kesora built alongside,
//       of bench_minimal_window (the yardstick of the goal) and of
//       bench_minimal_japanese_form (a bare Japanese entry form: what text
//       boxes and the IPA fonts cost the toolkit before the program adds
//       anything)
//
// Needs an X server without a window manager (run it under xvfb-run), where
// every window appears at the top-left corner. The screen there is watched
// from outside: "painted" is when its pixels last changed before staying
// still for a while; "first pixels" when they first changed. Each program is
// started in a fresh folder, with a configuration folder there whose
// non-blank database.dat names it, killed after each run, and the screen must
// be back to its empty state before the next. Kesora runs as a copy in that
// folder, next to its tune and click sound, so that its person database starts
// empty; HOME and the XDG folders point into the scratch folder too, so no user
// file of the machine is read or written.
//
// Then resident memory: each program is started a few more times, left idle
// for some seconds after its window is painted (long enough for whatever runs
// after the first paint, the tune included, to settle), and its VmRSS and
// Pss (from /proc) are read before it is killed. Kesora's memory is printed
// at the first paint and idle, so the growth after the paint, the tune's
// synthesiser and samples, stands out. Set PULSE_SERVER to a null sink (as
// bench/music_cpu.sh and bench/memory_idle.sh do) for the tune to play
// without a sound card.

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using Pixels = std::vector<std::uint8_t>;

// The corner of the screen where the main windows appear (Kesora's is 445 × 206).
constexpr std::uint16_t kWatchedWidth = 480;
constexpr std::uint16_t kWatchedHeight = 240;
// Pixels unchanged this long count as painted; longer than any follow-up
// repaint of start-up, shorter than a text cursor's blink.
constexpr auto kStillFor = std::chrono::milliseconds(300);
constexpr auto kStartLimit = std::chrono::seconds(30);
constexpr auto kPollPause = std::chrono::milliseconds(1);
// Long enough for the work after the first paint (sound modules, soundfont,
// the tune rendered into memory) to be done.
constexpr auto kIdleBeforeMemory = std::chrono::seconds(6);
constexpr int kMemoryRuns = 3;
// The shipped tune rendered into memory: 2,016,001 frames of 16-bit stereo.
constexpr double kTuneSampleBytes = 8'064'004;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

class Screen {
public:
    Screen() {
        connection_ = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(connection_)) return;
        root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
        ok_ = true;
    }
    ~Screen() { xcb_disconnect(connection_); }
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;

    bool ok() const { return ok_; }

    Pixels corner() const {
        const xcb_get_image_cookie_t cookie =
            xcb_get_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, root_, 0, 0, kWatchedWidth, kWatchedHeight, ~0u);
        xcb_get_image_reply_t* reply = xcb_get_image_reply(connection_, cookie, nullptr);
        Pixels pixels;
        if (reply) {
            const std::uint8_t* data = xcb_get_image_data(reply);
            pixels.assign(data, data + xcb_get_image_data_length(reply));
            std::free(reply);
        }
        return pixels;
    }

private:
    xcb_connection_t* connection_ = nullptr;
    xcb_window_t root_ = 0;
    bool ok_ = false;
};

pid_t Start(const std::string& program, const std::filesystem::path& folder) {
    const pid_t pid = fork();
    if (pid == 0) {
        if (chdir(folder.c_str()) != 0) _exit(127);
        const std::filesystem::path home = folder / "home";
        setenv("HOME", home.c_str(), 1);
        setenv("XDG_CONFIG_HOME", (home / ".config").c_str(), 1);
        setenv("XDG_DATA_HOME", (home / ".local/share").c_str(), 1);
        setenv("XDG_CACHE_HOME", (home / ".cache").c_str(), 1);
        const int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, STDOUT_FILENO);
        dup2(quiet, STDERR_FILENO);
        execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    return pid;
}

void Stop(pid_t pid) {
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
}

bool WaitForEmptyScreen(const Screen& screen, const Pixels& empty) {
    const auto limit = Clock::now() + std::chrono::seconds(5);
    while (Clock::now() < limit) {
        if (screen.corner() == empty) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
}

// Resident memory of a running process, in KiB.
struct Memory {
    double rss = 0, pss = 0;
    // Whether PulseAudio's client thread, which hands on the tune, was running.
    bool tuneThread = false;
};

double KibField(const std::filesystem::path& file, const std::string& field) {
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line))
        if (line.rfind(field, 0) == 0) return std::atof(line.c_str() + field.size());
    return 0;
}

bool HasThreadNamed(const std::filesystem::path& proc, const std::string& name) {
    std::error_code gone;
    for (const auto& task : std::filesystem::directory_iterator(proc / "task", gone)) {
        std::string comm;
        std::getline(std::ifstream(task.path() / "comm"), comm);
        if (comm == name) return true;
    }
    return false;
}

Memory MemoryOf(pid_t pid) {
    const std::filesystem::path proc = "/proc/" + std::to_string(pid);
    return {KibField(proc / "status", "VmRSS:"), KibField(proc / "smaps_rollup", "Pss:"),
            HasThreadNamed(proc, "threaded-ml")};
}

// Milliseconds a process's threads have run on a processor so far: the main
// thread's, and all threads' together. Unlike the wall clock, these hardly
// grow when other processes keep the processors busy.
struct CpuTime {
    double mainThread = 0, allThreads = 0;
};

double RunMs(const std::filesystem::path& schedstat) {
    unsigned long long ns = 0;
    std::ifstream(schedstat) >> ns;
    return static_cast<double>(ns) / 1e6;
}

CpuTime CpuTimeOf(pid_t pid) {
    const std::filesystem::path proc = "/proc/" + std::to_string(pid);
    CpuTime cpu{RunMs(proc / "schedstat"), 0};
    std::error_code gone;
    for (const auto& task : std::filesystem::directory_iterator(proc / "task", gone))
        cpu.allThreads += RunMs(task.path() / "schedstat");
    return cpu;
}

struct StartTiming {
    double firstPixels = 0, painted = 0;
    bool ok = false;
    Memory atPaint, idle;
    CpuTime cpuToPaint;  // read when the last change of the paint was seen
};

// With idleFor above zero the program is left running that long after it
// painted, and its memory is read then as well as at the paint.
StartTiming TimeOneStart(const Screen& screen, const Pixels& empty, const std::string& program,
                         const std::filesystem::path& folder, std::chrono::seconds idleFor = std::chrono::seconds(0)) {
    StartTiming result;
    const Clock::time_point started = Clock::now();
    const pid_t pid = Start(program, folder);
    if (pid < 0) return result;
    Pixels previous = empty;
    Clock::time_point firstChange{}, lastChange{};
    CpuTime cpuAtLastChange;
    bool changed = false;
    for (;;) {
        const Clock::time_point now = Clock::now();
        if (now - started > kStartLimit) break;
        Pixels current = screen.corner();
        const Clock::time_point seen = Clock::now();
        if (current != previous) {
            if (!changed) firstChange = seen;
            changed = true;
            lastChange = seen;
            cpuAtLastChange = CpuTimeOf(pid);
            previous = std::move(current);
        } else if (changed && previous != empty && seen - lastChange >= kStillFor) {
            // A main window covers the corner; a box centred on the screen
            // (the first-run question, an error) does not, and is no start-up.
            if (empty.size() >= 4 && previous.size() >= 4 &&
                std::equal(empty.begin(), empty.begin() + 4, previous.begin())) {
                std::fprintf(stderr, "%s painted something other than its main window\n", program.c_str());
                break;
            }
            result = {Ms(firstChange - started), Ms(lastChange - started), true, MemoryOf(pid), {}, cpuAtLastChange};
            if (idleFor.count() > 0) {
                std::this_thread::sleep_for(idleFor);
                result.idle = MemoryOf(pid);
            }
            break;
        }
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) return result;  // ended on its own
        std::this_thread::sleep_for(kPollPause);
    }
    Stop(pid);
    return result;
}

struct Figures {
    double median = 0, p90 = 0;
};

Figures Summarise(std::vector<double> ms) {
    std::sort(ms.begin(), ms.end());
    const std::size_t n = ms.size();
    return {n % 2 ? ms[n / 2] : (ms[n / 2 - 1] + ms[n / 2]) / 2, ms[std::min(n - 1, (n * 9 + 9) / 10 - 1)]};
}

}  // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
    constexpr int kPrograms = 3;
    std::string programs[kPrograms] = {argc > 2 ? argv[2] : KESORA_PROGRAM, argc > 3 ? argv[3] : MINIMAL_PROGRAM,
                                       argc > 4 ? argv[4] : JAPANESE_FORM_PROGRAM};
    const char* names[kPrograms] = {"kesora", "minimal Qt Widgets", "bare Japanese form"};

    Screen screen;
    if (!screen.ok()) {
        std::fprintf(stderr, "no X server: run this under xvfb-run -a\n");
        return 1;
    }
    // Not a first run: a non-blank database.dat in the configuration folder
    // each start is given (see Start), naming a fresh folder, so the person
    // database starts empty every time the bench runs and the main window,
    // not the first-run question, is what gets painted.
    char folderTemplate[] = "/tmp/kesora-startup-XXXXXX";
    if (!mkdtemp(folderTemplate)) return 1;
    const std::filesystem::path folder = folderTemplate;
    std::error_code noConfig;
    const std::filesystem::path config = folder / "home" / ".config" / "kesora";
    std::filesystem::create_directories(config, noConfig);
    std::ofstream(config / "database.dat") << folder.string() << "\r\n";
    // A private copy of the program, with its tune and click.
    std::error_code copyFailed;
    const std::filesystem::path programFolder = folder / "program";
    std::filesystem::create_directory(programFolder, copyFailed);
    const std::filesystem::path original = programs[0];
    for (const char* media : {"M_S1.mid", "音１.wav"}) {
        const auto source = original.parent_path() / media;
        if (std::filesystem::exists(source)) std::filesystem::copy_file(source, programFolder / media, copyFailed);
    }
    programs[0] = (programFolder / original.filename()).string();
    std::filesystem::copy_file(original, programs[0], copyFailed);
    // And its modules (the sequencer, the click sound) and the tune renderer the sequencer starts, which it
    // looks for beside itself.
    for (const auto& file : std::filesystem::directory_iterator(original.parent_path(), copyFailed)) {
        const std::string name = file.path().filename().string();
        if ((name.rfind("libkesora_", 0) == 0 && file.path().extension() == ".so") || name == "kesora-tune-renderer")
            std::filesystem::copy_file(file.path(), programFolder / name, copyFailed);
    }
    if (copyFailed) {
        std::fprintf(stderr, "cannot copy %s: %s\n", original.c_str(), copyFailed.message().c_str());
        std::filesystem::remove_all(folder);
        return 1;
    }

    const Pixels empty = screen.corner();
    std::vector<double> painted[kPrograms], firstPixels[kPrograms], mainCpu[kPrograms], allCpu[kPrograms];
    int failures[kPrograms] = {};
    // One start of each first, untimed, so that both find warm file caches.
    for (int run = -1; run < runs; ++run) {
        for (int which = 0; which < kPrograms; ++which) {
            if (!WaitForEmptyScreen(screen, empty)) {
                std::fprintf(stderr, "the screen did not clear after a run\n");
                std::filesystem::remove_all(folder);
                return 1;
            }
            const StartTiming start = TimeOneStart(screen, empty, programs[which], folder);
            if (run < 0) continue;
            if (!start.ok) {
                ++failures[which];
                continue;
            }
            painted[which].push_back(start.painted);
            firstPixels[which].push_back(start.firstPixels);
            mainCpu[which].push_back(start.cpuToPaint.mainThread);
            allCpu[which].push_back(start.cpuToPaint.allThreads);
        }
    }

    std::printf("Start-up to main window painted, %d starts each (watched from outside the X server)\n", runs);
    Figures medians[kPrograms];
    for (int which = 0; which < kPrograms; ++which) {
        if (painted[which].empty()) {
            std::printf("  %-20s never painted\n", names[which]);
            std::filesystem::remove_all(folder);
            return 1;
        }
        medians[which] = Summarise(painted[which]);
        const Figures first = Summarise(firstPixels[which]);
        std::printf("  %-20s painted median %7.1f ms  p90 %7.1f ms   (first pixels median %7.1f ms)%s\n", names[which],
                    medians[which].median, medians[which].p90, first.median,
                    failures[which] ? "  some starts never painted" : "");
    }
    std::printf("  ratio kesora / minimal (medians): %.2f   goal: at most 1.2\n",
                medians[0].median / medians[1].median);
    std::printf("  ratio bare Japanese form / minimal: %.2f   kesora / bare Japanese form: %.2f\n",
                medians[2].median / medians[1].median, medians[0].median / medians[2].median);
    // What other processes disturb less: the processor time each spent to get there.
    std::printf("Processor time to main window painted (medians; the main thread, and all threads)\n");
    double mainMedian[kPrograms], allMedian[kPrograms];
    for (int which = 0; which < kPrograms; ++which) {
        mainMedian[which] = Summarise(mainCpu[which]).median;
        allMedian[which] = Summarise(allCpu[which]).median;
        std::printf("  %-20s main thread %7.1f ms   all threads %7.1f ms\n", names[which], mainMedian[which],
                    allMedian[which]);
    }
    std::printf("  ratio kesora / minimal: main thread %.2f   all threads %.2f\n", mainMedian[0] / mainMedian[1],
                allMedian[0] / allMedian[1]);

    // Memory: a few starts each, idle for a while after the paint.
    std::vector<double> rss[2], pss[2], paintRss[2], paintPss[2];
    int tunePlaying = 0;
    for (int run = 0; run < kMemoryRuns; ++run) {
        for (int which = 0; which < 2; ++which) {
            if (!WaitForEmptyScreen(screen, empty)) break;
            const StartTiming start = TimeOneStart(screen, empty, programs[which], folder, kIdleBeforeMemory);
            if (!start.ok || start.idle.rss <= 0) continue;
            rss[which].push_back(start.idle.rss / 1024);
            pss[which].push_back(start.idle.pss / 1024);
            paintRss[which].push_back(start.atPaint.rss / 1024);
            paintPss[which].push_back(start.atPaint.pss / 1024);
            if (which == 0 && start.idle.tuneThread) ++tunePlaying;
        }
    }
    std::filesystem::remove_all(folder);
    std::printf("Resident memory, idle %lld s after the paint, empty person database, %d starts each (medians)\n",
                static_cast<long long>(kIdleBeforeMemory.count()), kMemoryRuns);
    for (int which = 0; which < 2; ++which) {
        if (rss[which].empty()) {
            std::printf("  %-20s not measured\n", names[which]);
            return 1;
        }
        std::printf("  %-20s VmRSS %6.1f MiB  Pss %6.1f MiB   (at the paint: VmRSS %6.1f MiB  Pss %6.1f MiB)\n",
                    names[which], Summarise(rss[which]).median, Summarise(pss[which]).median,
                    Summarise(paintRss[which]).median, Summarise(paintPss[which]).median);
    }
    std::printf("  ratio kesora / minimal: VmRSS %.2f  Pss %.2f   (kesora's growth after the paint: Pss %+.1f MiB)\n",
                Summarise(rss[0]).median / Summarise(rss[1]).median,
                Summarise(pss[0]).median / Summarise(pss[1]).median,
                Summarise(pss[0]).median - Summarise(paintPss[0]).median);
    const double samplesMib = kTuneSampleBytes / (1024 * 1024);
    std::printf(
        "  goal: at most 1.5 × minimal + the tune's samples (%.0f bytes, %.1f MiB): VmRSS %.1f MiB  Pss %.1f "
        "MiB\n",
        kTuneSampleBytes, samplesMib, 1.5 * Summarise(rss[1]).median + samplesMib,
        1.5 * Summarise(pss[1]).median + samplesMib);
    std::printf("  the tune was %s in %d of %zu kesora starts (PulseAudio's client thread running when measured)\n",
                tunePlaying > 0 ? "playing" : "not playing", tunePlaying, rss[0].size());
    return 0;
}
