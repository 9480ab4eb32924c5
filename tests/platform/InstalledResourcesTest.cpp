/*
 * Checks that the resource folder is looked for relative to the running program, with the build's
 * folder as the fallback, and that the running program can find its own path.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "engine/desktop/ResourceFolder.h"
#include "TestSupport.h"

namespace fs = std::filesystem;
using namespace engine;

TEST(InstalledResources, ComeFromBesideTheProgramElseFromTheBuild) {
    const platform_test::TempDir root;
    const fs::path prefix = root.path() / "prefix";
    fs::create_directories(prefix / "bin");
    fs::create_directories(prefix / "share/quorvane");
    fs::create_directories(root.path() / "build/src");
    const fs::path build = root.path() / "build/resources";
    struct Case {
        const char* name;
        std::optional<fs::path> program;
        fs::path expected;
    };
    // Only the prefix has a share/quorvane, which is what separates the first two cases. Neither
    // program file is ever created, nor is the build's resource folder, so the answer cannot
    // depend on them.
    const Case cases[] = {
        {"installed", prefix / "bin/quorvane", prefix / "share/quorvane"},
        {"run from the build folder", root.path() / "build/src/quorvane", build},
        {"program unknown", std::nullopt, build},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Paths compare by their text, so "bin/../share/quorvane" has to come back already
        // shortened to "share/quorvane".
        EXPECT_EQ(resourceFolder(c.program, "../share/quorvane", build), c.expected);
    }
}

TEST(InstalledResources, TheRunningProgramIsThisTestProgram) {
    const auto program = runningProgram();
    ASSERT_TRUE(program);
    EXPECT_TRUE(program->is_absolute());
    // Tied to the name of the test executable; renaming that means changing this line.
    EXPECT_EQ(program->filename(), "platform_tests");
}
