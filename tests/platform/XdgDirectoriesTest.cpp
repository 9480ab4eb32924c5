/*
 * Checks where the game's directories are placed for a given environment and an optional data
 * folder. The environment comes in as a lookup function, so the tests use a made-up one and
 * neither read nor change the real variables. No folder is created; only the resulting paths are
 * compared.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/desktop/XdgDirectories.h"

using namespace engine;

namespace {

// The map is captured by value, so the lookup stays valid after the argument is gone. A name that
// is not in the map gives nullopt, as an unset variable would.
EnvLookup fakeEnv(std::map<std::string, std::string> values) {
    return [values](const char* name) -> std::optional<std::string> {
        auto it = values.find(name);
        if (it == values.end()) return std::nullopt;
        return it->second;
    };
}

TEST(XdgDirectories, FollowTheXdgHomesOrTheDataFolder) {
    struct Case {
        const char* name;
        std::map<std::string, std::string> env;
        std::optional<std::string> dataDir;
        std::string documents, platform, caches, temporary;
    };
    // Without a data folder, data and cache have separate roots, each with a "quorvane" folder; a
    // relative home such as "rel" is passed over for the default below HOME. A data folder holds
    // all four directly, with no "quorvane" level, and makes HOME unnecessary.
    const Case cases[] = {
        {"home only", {{"HOME", "/home/ann"}}, std::nullopt, "/home/ann/.local/share/quorvane/documents",
         "/home/ann/.local/share/quorvane/platform", "/home/ann/.cache/quorvane/caches",
         "/home/ann/.cache/quorvane/tmp"},
        {"xdg homes", {{"HOME", "/home/ann"}, {"XDG_DATA_HOME", "/d"}, {"XDG_CACHE_HOME", "/c"}}, std::nullopt,
         "/d/quorvane/documents", "/d/quorvane/platform", "/c/quorvane/caches", "/c/quorvane/tmp"},
        {"relative xdg ignored", {{"HOME", "/h"}, {"XDG_DATA_HOME", "rel"}, {"XDG_CACHE_HOME", ""}}, std::nullopt,
         "/h/.local/share/quorvane/documents", "/h/.local/share/quorvane/platform", "/h/.cache/quorvane/caches",
         "/h/.cache/quorvane/tmp"},
        {"data dir wins", {{"HOME", "/h"}, {"XDG_DATA_HOME", "/d"}}, "/srv/player2", "/srv/player2/documents",
         "/srv/player2/platform", "/srv/player2/caches", "/srv/player2/tmp"},
        {"data dir without home", {}, "/p", "/p/documents", "/p/platform", "/p/caches", "/p/tmp"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto dirs = desktopDirectories(c.dataDir, "/opt/res", fakeEnv(c.env));
        EXPECT_EQ(dirs.documents, c.documents);
        EXPECT_EQ(dirs.platform, c.platform);
        EXPECT_EQ(dirs.caches, c.caches);
        EXPECT_EQ(dirs.temporary, c.temporary);
        EXPECT_EQ(dirs.resource, "/opt/res");
    }
}

TEST(XdgDirectories, ARelativeDataFolderIsTakenFromTheCurrentFolder) {
    const auto dirs = desktopDirectories("player", "/r", fakeEnv({}));
    // The relative name is made absolute, so a later change of the current folder does not move
    // the game's data.
    EXPECT_EQ(dirs.documents, std::filesystem::current_path() / "player" / "documents");
}

TEST(XdgDirectories, WithoutHomeOrDataFolderTheErrorSaysWhatToDo) {
    // Written out because the message matters as well as the type: it has to name the option that
    // helps. FAIL leaves the test by returning, so the handler below does not catch it.
    try {
        desktopDirectories(std::nullopt, "/r", fakeEnv({}));
        FAIL() << "expected an error";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("--data-dir"), std::string::npos) << e.what();
    }
}

}  // namespace
