// The game's real word content, as built into the resource folder: the game's loader
// reads both languages, and the content check passes on it with the project's own rules,
// deny-lists and allow-lists (tools/content_check).
#include "content/ContentCheckRun.h"

#include "game/core/WordContentLoader.h"

#include <gtest/gtest.h>

namespace {

TEST(RealContent, LoadsInThePuzzleCore) {
  const auto content = core::WordContentLoader::load(QUORVANE_RESOURCE_DIR);
  EXPECT_EQ(content.CategoryCodeEn().size(), 122u);
  EXPECT_EQ(content.CategoryCodeFr().size(), 97u);
}

TEST(RealContent, PassesTheContentCheck) {
  const auto run = runContentCheck({QUORVANE_RESOURCE_DIR});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  std::string shown;
  for (std::size_t i = 0; i < run.failures.size() && i < 200; ++i) shown += run.failures[i] + "\n";
  EXPECT_TRUE(run.failures.empty()) << run.failures.size() << " failures, the first ones:\n" << shown;
}

}  // namespace
