#include "shell/music/renderer_process.hpp"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "files/owned_fd.hpp"

namespace kesora {

namespace {

// A file in memory, so the program reads the tune as a regular file and no
// writer here can block on it.
OwnedFd InputFile(std::string_view bytes) {
    OwnedFd file(::memfd_create("kesora-tune", MFD_CLOEXEC));
    if (file.get() < 0) return OwnedFd();
    for (std::string_view rest = bytes; !rest.empty();) {
        const ssize_t written = ::write(file.get(), rest.data(), rest.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return OwnedFd();
        rest.remove_prefix(static_cast<std::size_t>(written));
    }
    if (::lseek(file.get(), 0, SEEK_SET) != 0) return OwnedFd();
    return file;
}

// What posix_spawn needs, freed however it ends.
struct SpawnSetup {
    posix_spawn_file_actions_t actions{};
    posix_spawnattr_t attributes{};
    SpawnSetup() {
        posix_spawn_file_actions_init(&actions);
        posix_spawnattr_init(&attributes);
    }
    ~SpawnSetup() {
        posix_spawnattr_destroy(&attributes);
        posix_spawn_file_actions_destroy(&actions);
    }
    SpawnSetup(const SpawnSetup&) = delete;
    SpawnSetup& operator=(const SpawnSetup&) = delete;
};

}  // namespace

std::unique_ptr<RendererProcess> RendererProcess::Start(const std::filesystem::path& program,
                                                        const std::vector<std::string>& arguments,
                                                        std::string_view input) {
    if (program.empty()) return nullptr;
    OwnedFd tune = InputFile(input);
    int pipeEnds[2];
    if (tune.get() < 0 || ::pipe2(pipeEnds, O_CLOEXEC) != 0) return nullptr;
    OwnedFd readEnd(pipeEnds[0]), writeEnd(pipeEnds[1]);

    SpawnSetup setup;
    // Standard error stays the program's own; every other descriptor closes.
    posix_spawn_file_actions_adddup2(&setup.actions, tune.get(), STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&setup.actions, writeEnd.get(), STDOUT_FILENO);
    posix_spawn_file_actions_addclosefrom_np(&setup.actions, STDERR_FILENO + 1);
    // A group of its own, every signal unblocked and at its default (the
    // program may ignore SIGPIPE; the renderer must die of it).
    sigset_t none, all;
    sigemptyset(&none);
    sigfillset(&all);
    posix_spawnattr_setflags(&setup.attributes, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    posix_spawnattr_setpgroup(&setup.attributes, 0);
    posix_spawnattr_setsigmask(&setup.attributes, &none);
    posix_spawnattr_setsigdefault(&setup.attributes, &all);

    std::vector<std::string> words{program.string()};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    argv.reserve(words.size() + 1);
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (::posix_spawn(&pid, program.c_str(), &setup.actions, &setup.attributes, argv.data(), environ) != 0)
        return nullptr;
    return std::unique_ptr<RendererProcess>(new RendererProcess(pid, readEnd.release()));
}

RendererProcess::~RendererProcess() { finish(true); }

void RendererProcess::finish(bool kill) {
    if (output_ >= 0) ::close(std::exchange(output_, -1));
    if (reaped_) return;
    if (kill) ::kill(-pid_, SIGKILL);
    while (::waitpid(pid_, nullptr, 0) < 0 && errno == EINTR) {}
    reaped_ = true;
}

}  // namespace kesora
