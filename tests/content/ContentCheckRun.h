// Runs the content_check tool as the writers and CI do, and splits what it prints into
// its findings, so that tests can compare them with what a fixture holds.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

struct ContentCheckRun {
  int exitCode = -1;
  std::string out;
  std::string err;
  std::vector<std::string> failures;  // the text after "FAIL: ", one per failure
  std::vector<std::string> notes;     // the text after "note: "
};

// The tool built beside the resource folder of this build.
std::filesystem::path contentCheckTool();

// Runs the tool with args; env entries replace (or add) variables of this process's environment.
ContentCheckRun runContentCheck(const std::vector<std::string>& args,
                                const std::map<std::string, std::string>& env = {});
