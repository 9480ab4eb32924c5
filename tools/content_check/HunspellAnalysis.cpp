/*
 * Feeds all runs to one hunspell process and keeps those it answers with an analysis. The runs are
 * checked and joined into the input, the child is started with three pipes, and its answers are
 * then matched with the runs by position. One thread writes while the calling thread reads both
 * outputs, because a single thread could block on a full pipe while the child blocks on another. A
 * failed start, a bad exit or an answer out of step throws, so a partial result is never returned.
 */
#include "HunspellAnalysis.h"

#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <sstream>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace {

struct Output {
  std::string out;
  std::string err;
  // The raw value from waitpid, to be read with WIFEXITED and WEXITSTATUS.
  int status = 0;
};

void closeFd(int& fd) {
  if (fd >= 0) ::close(fd);
  fd = -1;
}

// Hunspell converts its answers to the locale's encoding: under the C locale of a bare CI
// shell it garbles every accented stem, so the child always runs in C.UTF-8.
std::vector<std::string> childEnvironment() {
  std::vector<std::string> env;
  for (char** e = environ; *e != nullptr; ++e) {
    // An inherited LC_ALL must go, or the child would have two. The equals sign in "LANG=" lets
    // LANGUAGE through.
    if (std::strncmp(*e, "LC_", 3) != 0 && std::strncmp(*e, "LANG=", 5) != 0) env.emplace_back(*e);
  }
  env.emplace_back("LC_ALL=C.UTF-8");
  return env;
}

void writeAll(int fd, const std::string& text) {
  // A pipe may take only part of the text in one write, so done advances by what was accepted.
  for (std::size_t done = 0; done < text.size();) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;  // the child went away; its exit status tells why
    done += static_cast<std::size_t>(n);
  }
}

void readBoth(int outFd, int errFd, Output& result) {
  std::array<pollfd, 2> fds{{{outFd, POLLIN, 0}, {errFd, POLLIN, 0}}};
  std::array<std::string*, 2> sinks{&result.out, &result.err};
  char buffer[65536];
  int open = 2;
  // Both pipes are watched together, so the child cannot stall on a full error pipe while its
  // output is awaited. The loop ends once both have reached end of file or failed.
  while (open > 0) {
    if (::poll(fds.data(), fds.size(), -1) < 0) {
      if (errno == EINTR) continue;
      throw std::runtime_error(std::string("hunspell: poll failed: ") + std::strerror(errno));
    }
    for (std::size_t i = 0; i < fds.size(); ++i) {
      // Each kind of event leads to a read, since a closed pipe may report a hang-up without
      // POLLIN; the read then returns 0.
      if (fds[i].fd < 0 || fds[i].revents == 0) continue;
      const ssize_t n = ::read(fds[i].fd, buffer, sizeof buffer);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) {
        // poll ignores a negative descriptor, so the entry drops out here; run still closes the
        // descriptor itself.
        fds[i].fd = -1;
        --open;
      } else {
        sinks[i]->append(buffer, static_cast<std::size_t>(n));
      }
    }
  }
}

Output run(const std::vector<std::string>& args, const std::string& input) {
  int in[2], out[2], err[2];
  // Close-on-exec keeps the parent's ends out of the child, which would otherwise hold the write
  // end of its own input and never see it finish. The copies made by dup2 as 0, 1 and 2 do not
  // carry the flag and stay open.
  if (::pipe2(in, O_CLOEXEC) != 0 || ::pipe2(out, O_CLOEXEC) != 0 || ::pipe2(err, O_CLOEXEC) != 0) {
    throw std::runtime_error(std::string("hunspell: pipe failed: ") + std::strerror(errno));
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, in[0], 0);
  posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  posix_spawn_file_actions_adddup2(&actions, err[1], 2);
  std::vector<char*> argv;
  // These pointers lead into args, as those in envp lead into env, so both vectors must stay
  // unchanged until the spawn call returns.
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  std::vector<std::string> env = childEnvironment();
  std::vector<char*> envp;
  for (auto& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  pid_t pid = 0;
  // The error number is the return value, not errno, hence strerror(spawned) below.
  const int spawned = ::posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  // The parent has to drop the child's ends: while it held out[1] or err[1] itself, readBoth would
  // never reach end of file.
  for (int fd : {in[0], out[1], err[1]}) ::close(fd);
  if (spawned != 0) {
    for (int fd : {in[1], out[0], err[0]}) ::close(fd);
    throw std::runtime_error("cannot start hunspell (" + std::string(std::strerror(spawned)) +
                             "); install it with ./dev setup");
  }
  Output result;
  // The thread gets its own copy of the descriptor and closes it. The input is taken by reference
  // and stays alive because the thread is joined before run returns.
  std::thread writer([fd = in[1], &input]() mutable {
    // A hunspell that gives up early closes its input: the write must fail with EPIPE
    // rather than kill the check, so SIGPIPE is blocked in this thread alone.
    sigset_t pipeSignal;
    sigemptyset(&pipeSignal);
    sigaddset(&pipeSignal, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipeSignal, nullptr);
    writeAll(fd, input);
    // Closing the pipe is what tells hunspell that no more runs follow.
    closeFd(fd);
  });
  readBoth(out[0], err[0], result);
  writer.join();
  ::close(out[0]);
  ::close(err[0]);
  // The wait comes after the outputs are drained, since a child blocked on a full pipe would not
  // exit. A signal may interrupt the wait, which is then repeated.
  while (::waitpid(pid, &result.status, 0) < 0 && errno == EINTR) {
  }
  return result;
}

// One block of lines per input line, blocks separated by an empty line; the first word
// of each line is the input word, an analysis follows it on the same line.
std::set<std::string> parse(const std::vector<std::string>& runs, const std::string& text) {
  std::set<std::string> passed;
  std::istringstream lines(text);
  std::string line;
  std::size_t index = 0;
  bool inBlock = false;
  while (std::getline(lines, line)) {
    if (line.empty()) {
      // Only the first empty line after a block moves to the next run; further empty lines are
      // skipped.
      if (inBlock) ++index;
      inBlock = false;
      continue;
    }
    const auto space = line.find_first_of(" \t");
    if (index >= runs.size() || line.substr(0, space) != runs[index]) {
      throw std::runtime_error("hunspell answered out of step with its input near \"" + line + "\"");
    }
    inBlock = true;
    // One line with text after the word is enough for the run to pass; a block that only repeats
    // the word leaves it out of the result.
    if (space != std::string::npos && line.find_first_not_of(" \t", space) != std::string::npos) {
      passed.insert(runs[index]);
    }
  }
  // The last block counts even when no empty line follows it.
  if (inBlock) ++index;
  if (index != runs.size()) {
    throw std::runtime_error("hunspell answered " + std::to_string(index) + " of " + std::to_string(runs.size()) +
                             " words");
  }
  return passed;
}

}  // namespace

namespace HunspellAnalysis {

std::set<std::string> analysed(const std::vector<std::string>& runs, const std::string& dictionary) {
  if (runs.empty()) return {};
  std::string input;
  for (const auto& r : runs) {
    // A blank or line break inside a run could make hunspell answer for two words, and the match
    // by position in parse would slip.
    if (r.find_first_of(" \t\r\n") != std::string::npos) {
      throw std::invalid_argument("a run for hunspell holds a space: \"" + r + "\"");
    }
    input += r + "\n";
  }
  const Output output = run({"hunspell", "-d", dictionary, "-i", "UTF-8", "-m"}, input);
  // At least one run was sent, so empty output counts as a failure even when the exit status is 0.
  if (!WIFEXITED(output.status) || WEXITSTATUS(output.status) != 0 || output.out.empty()) {
    throw std::runtime_error("hunspell -d " + dictionary + " failed: " +
                             (output.err.empty() ? std::string("no answer") : output.err));
  }
  return parse(runs, output.out);
}

}  // namespace HunspellAnalysis
