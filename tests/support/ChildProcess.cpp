/*
 * Starts programs with posix_spawnp and collects their exit codes. Both ways in, the ChildProcess
 * constructor and runTool, go through spawn, which wires the standard streams and builds the
 * environment. A ChildProcess is then polled without blocking, and its exit code is cached because
 * a child can be reaped just once; running and stop both build on waitFor. runTool instead blocks,
 * reading a pipe to its end before it waits for the exit.
 */
#include "support/ChildProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

extern char** environ;

namespace testsupport {
namespace {

// The result points into the given strings, so they must outlive it and stay unchanged. The
// closing null marks the end of the array, as exec-style calls require.
std::vector<char*> pointers(std::vector<std::string>& strings) {
    std::vector<char*> out;
    for (auto& s : strings) out.push_back(s.data());
    out.push_back(nullptr);
    return out;
}

// Spawns with standard input from /dev/null and standard output to outFd (or the file).
pid_t spawn(std::vector<std::string> argv, const std::map<std::string, std::string>& env, int outFd,
            const std::filesystem::path& outFile) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    if (outFd >= 0) {
        posix_spawn_file_actions_adddup2(&actions, outFd, 1);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    } else {
        posix_spawn_file_actions_addopen(&actions, 1, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        // This must follow the opening of descriptor 1, since actions run in order and both
        // streams are to share that file.
        posix_spawn_file_actions_adddup2(&actions, 1, 2);
    }
    auto envStrings = environmentWith(env);
    auto args = pointers(argv);
    auto envp = pointers(envStrings);
    pid_t pid = -1;
    // A failed spawn is reported as -1, which started() and runTool test for.
    if (posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), envp.data()) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

int exitCodeOf(int status) { return WIFEXITED(status) ? WEXITSTATUS(status) : -1; }

}  // namespace

std::vector<std::string> environmentWith(const std::map<std::string, std::string>& overrides) {
    std::vector<std::string> env;
    for (char** e = environ; *e != nullptr; ++e) {
        const std::string entry = *e;
        // An overridden variable is left out here and added below, so it appears once: with an
        // override for PATH, the entry "PATH=/usr/bin" is cut at '=' to "PATH" and skipped.
        if (!overrides.count(entry.substr(0, entry.find('=')))) env.push_back(entry);
    }
    for (const auto& [name, value] : overrides) env.push_back(name + "=" + value);
    return env;
}

ChildProcess::ChildProcess(const std::vector<std::string>& argv, const std::map<std::string, std::string>& env,
                           const std::filesystem::path& output)
    : pid_(spawn(argv, env, -1, output)) {}

ChildProcess::~ChildProcess() { stop(); }

// This tests whether a code is present, not its value, so a child that exited with 0 counts as
// ended. The call also reaps such a child.
bool ChildProcess::running() { return started() && !waitFor(std::chrono::milliseconds(0)); }

std::optional<int> ChildProcess::waitFor(std::chrono::milliseconds time) {
    // Once reaped, the pid no longer belongs to this child, so the stored code is returned without
    // another waitpid.
    if (status_ || !started()) return status_;
    const auto until = std::chrono::steady_clock::now() + time;
    for (;;) {
        int status = 0;
        if (waitpid(pid_, &status, WNOHANG) == pid_) {
            status_ = exitCodeOf(status);
            return status_;
        }
        // The deadline is checked after waitpid, so a time of zero still polls once.
        if (std::chrono::steady_clock::now() >= until) return std::nullopt;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

void ChildProcess::stop() {
    if (!running()) return;
    kill(pid_, SIGTERM);
    // A child ended by SIGTERM yields -1, which is still a value, so SIGKILL is sent just when
    // three seconds pass without an exit.
    if (waitFor(std::chrono::seconds(3))) return;
    kill(pid_, SIGKILL);
    waitFor(std::chrono::seconds(3));
}

ToolResult runTool(const std::vector<std::string>& argv, const std::map<std::string, std::string>& env) {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) return {};
    const pid_t pid = spawn(argv, env, fds[1], {});
    // The parent's write end has to be closed, or the read loop below would never see end of file.
    close(fds[1]);
    ToolResult result;
    char buffer[4096];
    ssize_t got = 0;
    while ((got = read(fds[0], buffer, sizeof buffer)) > 0) result.out.append(buffer, static_cast<size_t>(got));
    close(fds[0]);
    if (pid <= 0) return result;
    int status = 0;
    // Waiting comes after the reading: a tool that fills the pipe would block until it is drained
    // and never exit.
    if (waitpid(pid, &status, 0) == pid) result.exitCode = exitCodeOf(status);
    return result;
}

}  // namespace testsupport
