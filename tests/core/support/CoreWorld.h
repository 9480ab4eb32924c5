#pragma once
// The puzzle core wired on a temporary documents folder, with a recorded console and analytics
// service and a scripted random source: what most core tests start from.
#include "game/core/BlockWordToGuessHelper.h"
#include "game/core/ChanceManager.h"
#include "game/core/DirectoryHelper.h"
#include "game/core/ErrorStateTrackingHelper.h"
#include "game/core/FileUtils.h"
#include "game/core/GUIDHelper.h"
#include "game/core/GameStateHelper.h"
#include "game/core/LanguageState.h"
#include "game/core/VersionManager.h"
#include "game/core/JsonFile.h"
#include "game/core/WordBlockGameLogic.h"
#include "game/core/WordContent.h"
#include "game/core/WordContentLoader.h"
#include "game/core/WordToGuessHelper.h"
#include "game/core/loadsave.h"
#include "core/support/ScriptedRandom.h"
#include "core/support/StoreWorld.h"

#include <initializer_list>
#include <utility>

namespace coretest {

// One language's content from (code, display name, words) triples, in list order.
struct CategoryFixture {
    std::string code;
    std::vector<std::string> words;
};

inline core::LanguageContent languageOf(std::initializer_list<CategoryFixture> categories) {
    core::LanguageContent content;
    for (const auto& category : categories) {
        content.codes.push_back(category.code);
        content.names.emplace(category.code, "NAME OF " + category.code);
        content.words.emplace(category.code, category.words);
    }
    return content;
}

inline core::WordContent fixtureContent() {
    return core::WordContentLoader::load(std::filesystem::path(QUORVANE_FIXTURE_DIR) / "core" / "content");
}

struct CoreWorld : StoreWorld {
    explicit CoreWorld(core::WordContent words = fixtureContent()) : content(std::move(words)) {
        folders.createDirectory("NewGameState", core::Directory::Documents);
        folders.createDirectory("NewGameState/en", core::Directory::Documents);
        folders.createDirectory("NewGameState/fr", core::Directory::Documents);
    }

    // Makes a category's folder, as the category list does before its first save.
    void makeCategoryFolder(const std::string& language, const std::string& code) {
        folders.createDirectory("NewGameState/" + language + "/" + code, core::Directory::Documents);
    }

    core::DirectoryHelper folders{files};
    core::WordContent content;
    ScriptedRandom random;
    core::WordToGuessHelper words{store, content, random};
    core::BlockWordToGuessHelper blocks{words, random};
    core::ChanceManager chances;
    core::WordBlockGameLogic logic{words, blocks, chances};
    core::GameStateHelper states{store, errors};
    core::GUIDHelper guids{store, random};
    core::LanguageState languages{states, content};
    core::VersionManager versions{{files, fileUtils, store, errors, states, guids, languages, log}};
};

}  // namespace coretest
