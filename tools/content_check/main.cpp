// content_check: checks the word content of the game, both languages or one.
//
//   build-check/tools/content_check/content_check <folder> [en|fr]
//
// <folder> is the source tree (/work/main), a built resource folder (<build>/resources)
// or a words folder holding en/ and fr/. Prints the word count of every category and the
// totals, then every failure as "<file>:<line>: <category> "<word>": <reason>".
// Exit status: 0 when the content passes, 1 when anything fails, 2 when the check could
// not run (bad arguments, a missing dictionary or hunspell).
// --config <dir> reads rules.json, deny-*.txt and allow-*.txt from <dir> instead of the
// tool's own folder (tools/content_check), which tests use for their small fixtures.
#include "ContentCheck.h"
#include "ContentRules.h"
#include "Report.h"

#include <chrono>
#include <cstdio>
#include <exception>
#include <iostream>
#include <string>
#include <vector>

namespace {

struct Arguments {
  std::filesystem::path root;
  std::filesystem::path config = QUORVANE_CONTENT_CHECK_CONFIG;
  std::vector<std::string> languages;
};

constexpr const char* K_USAGE = "usage: content_check [--config <dir>] <folder> [en|fr]\n";

bool parse(int argc, char** argv, Arguments& args) {
  std::vector<std::string> positional;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--config" && i + 1 < argc) {
      args.config = argv[++i];
    } else if (arg.rfind("--", 0) == 0) {
      return false;
    } else {
      positional.push_back(arg);
    }
  }
  if (positional.empty() || positional.size() > 2) return false;
  args.root = positional[0];
  if (positional.size() == 2) args.languages = {positional[1]};
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  const auto started = std::chrono::steady_clock::now();
  Arguments args;
  if (!parse(argc, argv, args)) {
    std::cerr << K_USAGE;
    return 2;
  }
  Report report;
  report.setRoot(args.root);
  try {
    const auto rules = ContentRules::load(args.config);
    if (args.languages.empty()) {
      for (const auto& entry : rules) args.languages.push_back(entry.first);
    }
    for (const auto& language : args.languages) {
      const auto it = rules.find(language);
      if (it == rules.end()) {
        std::cerr << "content_check: no rules for the language \"" << language << "\"\n" << K_USAGE;
        return 2;
      }
      ContentCheck::checkLanguage(args.root, it->second, args.config, report);
    }
  } catch (const std::exception& e) {
    std::cerr << "content_check: " << e.what() << "\n";
    return 2;
  }
  report.print(std::cout);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  char summary[128];
  std::snprintf(summary, sizeof summary, "content check %s: %zu failures, %zu notes, %.2f s\n",
                report.passed() ? "passed" : "FAILED", report.failures().size(), report.notes().size(), seconds);
  std::cout << summary;
  return report.passed() ? 0 : 1;
}
