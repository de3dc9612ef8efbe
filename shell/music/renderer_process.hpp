#pragma once
// The tune renderer program, started for one tune: its standard input a
// file holding the tune, its standard output a pipe read here, no other
// descriptor of ours, and a process group of its own, so that whatever it
// starts is killed with it. A started process is always reaped: by
// finish(), or by the destructor, which kills it first.

#include <sys/types.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace kesora {

class RendererProcess {
public:
    // Nothing when the program cannot be started (missing, not executable,
    // no descriptors left).
    static std::unique_ptr<RendererProcess> Start(const std::filesystem::path& program,
                                                  const std::vector<std::string>& arguments, std::string_view input);
    ~RendererProcess();
    RendererProcess(const RendererProcess&) = delete;
    RendererProcess& operator=(const RendererProcess&) = delete;

    // The read end of the program's standard output.
    int output() const { return output_; }
    pid_t pid() const { return pid_; }

    // Ends the program and what it started, unless done already, and waits
    // for it: no zombie is left.
    void finish(bool kill);

private:
    RendererProcess(pid_t pid, int output) : pid_(pid), output_(output) {}

    pid_t pid_;
    int output_;
    bool reaped_ = false;
};

}  // namespace kesora
