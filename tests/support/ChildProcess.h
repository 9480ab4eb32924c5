#pragma once
// Programs a test starts: the game itself, or a tool run to its end.
#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace testsupport {

// A program running beside the test, its output (both streams) in a file. The program is
// looked up on PATH unless the name holds a slash; env entries replace or add variables of
// this process's environment. Stopped (SIGTERM, then SIGKILL) with the object if still running.
class ChildProcess {
public:
    ChildProcess(const std::vector<std::string>& argv, const std::map<std::string, std::string>& env,
                 const std::filesystem::path& output);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    pid_t pid() const { return pid_; }
    bool started() const { return pid_ > 0; }
    bool running();
    // Its exit code once it has ended within the time (-1 when a signal ended it); nothing
    // while it still runs.
    std::optional<int> waitFor(std::chrono::milliseconds time);
    void stop();

private:
    pid_t pid_ = -1;
    std::optional<int> status_;
};

struct ToolResult {
    int exitCode = -1;
    std::string out;
};

// This process's environment as "NAME=value" entries, with the overrides replacing or adding
// variables.
std::vector<std::string> environmentWith(const std::map<std::string, std::string>& overrides);

// Runs a tool to its end and returns what it printed on its standard output.
ToolResult runTool(const std::vector<std::string>& argv, const std::map<std::string, std::string>& env = {});

}  // namespace testsupport
