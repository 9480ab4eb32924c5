#pragma once
// Xvfb on a free display number, for the length of a test: it names the number once it listens
// (-displayfd), listens on no TCP port, and is stopped with the object.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <random>
#include <string>

namespace testsupport {

class VirtualDisplay {
public:
    // screen: "WIDTHxHEIGHTxDEPTH".
    explicit VirtualDisplay(const std::string& screen = "1280x1024x24") {
        std::random_device random;
        for (int attempt = 0; attempt < 8 && !name_; ++attempt) start(1000 + random() % 29000, screen);
    }
    ~VirtualDisplay() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
    }
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    // ":N" once the server is up; nothing when it did not start.
    const std::optional<std::string>& name() const { return name_; }

    static bool installed() { return std::system("command -v Xvfb >/dev/null 2>&1") == 0; }

private:
    // Xvfb on display number, named once it listens. A number drawn at random from a wide range
    // rather than the first free one: a server another test has just stopped may still be
    // letting go of its number, and a new server given the same one could lose its socket to it.
    void start(unsigned number, const std::string& screen) {
        int fds[2];
        if (pipe(fds) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            close(fds[0]);
            // Its notes (a number already taken, missing fonts) are no test's business.
            const int quiet = open("/dev/null", O_WRONLY);
            if (quiet >= 0) dup2(quiet, 2);
            const std::string display = ":" + std::to_string(number), fd = std::to_string(fds[1]);
            execlp("Xvfb", "Xvfb", display.c_str(), "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(),
                   "-nolisten", "tcp", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        std::string written;
        pollfd wait{fds[0], POLLIN, 0};
        char c;
        while (poll(&wait, 1, 10000) > 0 && read(fds[0], &c, 1) == 1 && c != '\n') written += c;
        close(fds[0]);
        if (!written.empty()) {
            name_ = ":" + written;
            return;
        }
        kill(pid_, SIGTERM);  // it did not start: that number was taken, most likely
        waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }

    pid_t pid_ = -1;
    std::optional<std::string> name_;
};

}  // namespace testsupport
