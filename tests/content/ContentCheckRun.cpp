/*
 * Starts the built content_check program as a child process and turns what it prints into a result
 * that tests can compare. Both outputs go to files in a fresh temporary folder; after the child
 * has ended they are read back, and the findings are picked out of standard output by their
 * prefixes. With files in place of pipes, a child that prints a lot cannot block while the parent
 * waits.
 */
#include "content/ContentCheckRun.h"

#include "support/ChildProcess.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace {

std::string readFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream buffer;
  buffer << in.rdbuf();
  return buffer.str();
}

// Keeps the order and drops the prefix: "FAIL: en: x" gives "en: x".
std::vector<std::string> linesAfter(const std::string& text, const std::string& prefix) {
  std::vector<std::string> out;
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line)) {
    if (line.rfind(prefix, 0) == 0) out.push_back(line.substr(prefix.size()));
  }
  return out;
}

}  // namespace

std::filesystem::path contentCheckTool() {
  return std::filesystem::path(QUORVANE_RESOURCE_DIR).parent_path() / "tools" / "content_check" / "content_check";
}

ContentCheckRun runContentCheck(const std::vector<std::string>& args, const std::map<std::string, std::string>& env) {
  const auto tool = contentCheckTool();
  if (!std::filesystem::exists(tool)) {
    throw std::runtime_error(tool.string() + " is missing: build the content_check target");
  }
  char folderTemplate[] = "/tmp/content-check-run-XXXXXX";
  if (::mkdtemp(folderTemplate) == nullptr) throw std::runtime_error("mkdtemp failed");
  const std::filesystem::path folder = folderTemplate;
  const std::string outPath = (folder / "out").string();
  const std::string errPath = (folder / "err").string();

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  std::vector<std::string> argStrings{tool.string()};
  argStrings.insert(argStrings.end(), args.begin(), args.end());
  std::vector<char*> argv;
  // argv points into argStrings, which must not change before the spawn; envp depends on
  // envStrings in the same way.
  for (auto& a : argStrings) argv.push_back(a.data());
  argv.push_back(nullptr);
  std::vector<std::string> envStrings = testsupport::environmentWith(env);
  std::vector<char*> envp;
  for (auto& e : envStrings) envp.push_back(e.data());
  envp.push_back(nullptr);

  pid_t pid = 0;
  const int spawned = ::posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  // posix_spawn returns the error number and does not report it through errno.
  if (spawned != 0) throw std::runtime_error(std::string("cannot start content_check: ") + std::strerror(spawned));
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  ContentCheckRun run;
  // A child ended by a signal has no exit code and gives -1, which matches none of the tool's
  // codes.
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.out = readFile(outPath);
  run.err = readFile(errPath);
  std::filesystem::remove_all(folder);
  run.failures = linesAfter(run.out, "FAIL: ");
  run.notes = linesAfter(run.out, "note: ");
  return run;
}
