// Every stored file of the game under every kind of damage a player's device can leave: the
// game's loading path gets through its start, the expected default is used, the rest of the
// player's progress is kept, and the original bytes are still on disk, moved aside as
// "<name>.unreadable" or untouched. The game runs on the fake platform, whose files can fail a
// read as an I/O error would (permission bits would not stop root, who runs CI).
#include "core/support/CoreWorld.h"
#include "core/support/DamageKinds.h"
#include "engine/testing/HeadlessApp.h"
#include "engine/testing/fakes/FakePlatform.h"
#include "game/app/App.h"
#include "shell/support/ShellWorld.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using coretest::Damage;
using core::Json;
using core::LanguageState;
using engine::Directory;

// One run of the game: the App and the puzzle core's state files over it, wired as start-up
// wires them, with a scripted random source for the word draws that the checks look at.
struct Run {
    // Members are built in declaration order, whatever order this list has, so app exists before
    // the helpers that take its store, and draws exists before words takes it. The identifier
    // helper draws from app.random, seeded with a fixed 7 so that runs repeat, while the word
    // helper gets its own scripted source. A word check can therefore script its draws without
    // disturbing the identifier.
    Run(engine::harness::HeadlessApp& headless, engine::FakePlatform& fakes, shelltest::LogLines& lines,
        const core::WordContent& content)
        : app(headless.engine(), fakes.platform(), {.logSink = lines.sink(), .randomSeed = 7}),
          states{app.store, app.errorState},
          guids{app.store, app.random},
          languages{states, content},
          words{app.store, content, draws},
          versions{{app.fileStore, app.fileUtils, app.store, app.errorState, states, guids, languages, app.log}} {}

    // What start-up reads, in its order, and the switches the splash screen reads.
    void start() {
        // The parent folder comes first, then the language folders inside it.
        for (const char* folder : {"NewGameState", "NewGameState/en", "NewGameState/fr"}) {
            app.directories.createDirectory(folder, core::Directory::Documents);
        }
        app.theme.loadRecordedTheme();
        app.config.loadConfig();
        // "fr" plays the device language. It is what the checks expect when languageFile gives no
        // usable choice, while an intact file gives "en".
        app.selection.chooseAtStart("fr");
        // The results of the start are kept in members so that the checks can compare what
        // start-up itself read, not what a second load would give after the files have been moved
        // or rewritten.
        guid = guids.loadGUID();
        errors = app.errorState.loadErrorStateScene();
        versions.checkVersion();
        app.music.initIfNecessary();
        musicOn = app.music.isBgSoundPlaying();
        app.sound.initIfNecessary();
        soundOn = app.sound.isSoundEnable();
    }

    // Reads the language's state from the store again at each call. A state that cannot be loaded
    // comes back as an empty Json(), which noLanguage compares against.
    Json language(const std::string& code) {
        const auto state = states.loadGameStateAs<core::GameStates>(LanguageState::path(code));
        return state ? state->toJson() : Json();
    }

    // Declared first so that it is destroyed last: the helpers below are built over its store and
    // must not outlive it.
    game::App app;
    coretest::ScriptedRandom draws;
    core::GameStateHelper states;
    core::GUIDHelper guids;
    core::LanguageState languages;
    core::WordToGuessHelper words;
    core::VersionManager versions;
    core::GuidRecord guid;
    core::ErrorStateRecord errors;
    // Both switches read false until start() has run, so a check on them means nothing before
    // that.
    bool musicOn = false;
    bool soundOn = false;
};

// It has 36 characters, the same length as a freshly drawn identifier, so the length alone cannot
// tell the two apart and the checks compare the value too.
const std::string kGuid = "ABCDEF12-3456-789A-BCDE-F123456789AB";

// The device of a player who has played a while: every file there, none at its default.
class Device {
public:
    // Plays one run through the game's own classes, so nearly all the files have the format the
    // game itself writes. The members declared further down are already initialised when this body
    // runs. The run ends with the constructor, and what remains of it for later runs is what it
    // stored on the fake platform.
    Device() {
        Run first(headless, fakes, lines, content);
        first.start();
        // The default is 1, so a later 0 can only have come from the file.
        first.app.config.doSetProp("tutorial", 0);
        // Differs from the "fr" that start() passes as the device language, so a lost languageFile
        // shows.
        first.app.selection.modeSelected = "en";
        first.app.selection.saveLanguageFile();
        first.app.sound.init();
        first.app.sound.disableSound();
        first.app.music.stopBgSound();
        for (const char* code : {"en", "fr"}) {
            auto state = first.languages.spawnDefaultGameStates(code);
            // 1234 is the marker for kept progress: the damage tests look for it in both languages
            // after the damage.
            state.currentTotalCredits = 1234;
            state.totalWordGuessed = 77;
            first.states.saveGameState(state, LanguageState::path(code));
        }
        first.app.directories.createDirectory("NewGameState/en/cat0001", core::Directory::Documents);
        auto category = core::spawnDefaultGameState1();
        category.hintViewed = 2;
        category.guessBlockNumber = 3;
        first.states.saveGameState(category, "NewGameState/en/cat0001/cat0001");
        // Two of the three words of cat0001 are now solved, which leaves one to draw from.
        first.words.saveWordByCategory(std::string("cat0001"), std::string("APPLE"), "en");
        first.words.saveWordByCategory(std::string("cat0001"), std::string("BANANA"), "en");
        first.words.saveWrongWord("SAND", "en");
        // 500 stands against the built-in 200, so getDefaultCredits() shows whether this file was
        // used.
        first.states.saveInitializationCredits(Json::parse(R"([{"Values": 500, "chances": 7}])"));
        first.app.errorState.saveErrorStateScene("playground", "saveGameState");
        // Loaded, changed in one field and saved again, so the other fields keep what the start
        // put there.
        auto latest = first.states.loadLatestState();
        latest.stackTrace = "trace";
        first.states.saveLatestState(latest);
        // Written straight to the file store, so that the device has the known kGuid and not an
        // identifier from the random source.
        first.app.fileStore.writeFile(core::Directory::Documents, "guidFile", Json{{"guid", kGuid}}.dump());
        // Drops what this first run logged, so that the log checks see lines of the run under test
        // alone.
        lines.lines.clear();
    }

    // Looks the name up in the fake's listing instead of reading through the game. The bytes of a
    // file whose reads are set to fail can so still be compared. Answers nullopt when no file has
    // that name.
    std::optional<std::string> document(const std::string& name) const {
        const auto all = fakes.files.filesIn(Directory::Documents);
        const auto found = all.find(name);
        return found == all.end() ? std::nullopt : std::optional(found->second);
    }

    // Puts the damage in the file's place; answers the bytes placed (none for a folder).
    std::optional<std::string> damage(const std::string& name, Damage kind, const coretest::FileSamples& samples) {
        // Worked out before the old file goes; for Damage::Folder the value is not used.
        const auto bytes = coretest::damagedBytes(kind, samples);
        // The stored file has to go first, since a folder cannot take a name that a file still
        // holds.
        fakes.files.remove(Directory::Documents, name);
        if (kind == Damage::Folder) {
            EXPECT_TRUE(fakes.files.createDirectory(Directory::Documents, name));
            // The file inside marks the folder, so the test can follow it: after the move it must
            // be found as "<name>.unreadable/inside" with the text "mine".
            EXPECT_TRUE(fakes.files.write(Directory::Documents, name + "/inside", "mine"));
            return std::nullopt;
        }
        // Dereferencing is valid only if damagedBytes answers bytes for each kind except Folder,
        // which has already returned. A new kind without bytes needs its own branch above.
        EXPECT_TRUE(fakes.files.write(Directory::Documents, name, *bytes));
        // Set after the write: the bytes are in place and stay in the listing, and it is the
        // game's read that fails.
        if (kind == Damage::Unreadable) fakes.files.failReading(Directory::Documents, name);
        return bytes;
    }

    // The new run shares this device's files, clock and log, as a restart of the game would. It
    // refers to members of the Device, so it must be destroyed before it; the tests get this by
    // declaring the run after the device.
    std::unique_ptr<Run> nextRun() { return std::make_unique<Run>(headless, fakes, lines, content); }

    // Declared before fakes, which takes its queue and clock from it.
    engine::harness::HeadlessApp headless{{.screenWidth = 640, .screenHeight = 1136, .resourceDir = QUORVANE_RESOURCE_DIR}};
    engine::FakePlatform fakes{headless.engine().mainQueue(), headless.clock()};
    shelltest::LogLines lines;
    core::WordContent content = coretest::fixtureContent();
};

// One stored file: its samples, and what the game must use when it is damaged.
struct StoredFile {
    // Path below the Documents folder. It also becomes part of the test's name, through caseName.
    const char* name;
    // In order: a well-formed file, one with a single value the game cannot accept, and valid JSON
    // of the wrong shape, such as an array where an object belongs.
    coretest::FileSamples samples;
    // The default in use after a start on a damaged file (and, unless unreadable is given,
    // on one that cannot be read).
    std::function<void(Run&)> usesDefault;
    // After a start on the file with one mistyped field: that field at its default, the rest kept.
    std::function<void(Run&)> keepsTheRest;
    // Null means that an unreadable file must give the same result as a damaged one, so
    // usesDefault is run instead.
    std::function<void(Run&)> unreadable = nullptr;
    // Switches off the byte comparison for a mistyped field alone; an unreadable file must keep
    // its bytes even when this is true.
    bool writtenAtStart = false;  // the start rewrites it by design, so its bytes change
};

void expectGuidDrawnAfresh(Run& run) {
    // ASSERT leaves this helper at once, so the lines below never dereference an empty identifier.
    ASSERT_TRUE(run.guid.guid.has_value());
    EXPECT_EQ(run.guid.guid->size(), 36u);
    EXPECT_NE(*run.guid.guid, kGuid);
}

// The words a draw of cat0001 ("APPLE", "BANANA", "ICE CREAM") chose from.
std::vector<int> solvedWordDraw(Run& run) {
    // Forgets the limits of earlier draws, so that the answer holds those of the next call alone.
    run.draws.bounds.clear();
    // The word itself does not matter, only how many candidates the draw had: {3} when no word
    // counts as solved, {2} with APPLE left out, {1} with BANANA left out too.
    run.words.generateValidWordToGuess("cat0001", "en");
    return run.draws.bounds;
}

// A decoy draw scripted to fall on "SAND": it comes back only when the decoy list lost it.
std::optional<std::string> decoyDraw(Run& run) {
    // The scripted answers must be pushed in the order the helper asks for them: category first,
    // then word.
    run.draws.push(1);  // cat0003, first of the English list
    run.draws.push(1);  // its first word, SAND
    return run.words.generateBadWord("en");
}

// The table of files. A row gives the name, the samples, the check for the default, the check for
// a mistyped field, and optionally the check for an unreadable file and writtenAtStart. To cover a
// new stored file, add a row here; everyCase() then pairs it with the kinds of damage.
std::vector<StoredFile> storedFiles() {
    // The fallback of -1 makes a missing field fail the comparison instead of passing as some real
    // number of credits.
    const auto points = [](const char* code, int expected) {
        return [code, expected](Run& run) { EXPECT_EQ(run.language(code).value("currentTotalCredits", -1), expected); };
    };
    // The expected state is spawned by the same run, so the comparison follows whatever defaults
    // that run works with and needs no copy of them here.
    const auto freshLanguage = [](const char* code) {
        return [code](Run& run) { EXPECT_EQ(run.language(code), run.languages.spawnDefaultGameStates(code).toJson()); };
    };
    // For a file that cannot be read: it may still hold good progress, so the game must neither
    // use a default state in its place nor write one over it.
    const auto noLanguage = [](const char* code) {
        return [code](Run& run) { EXPECT_EQ(run.language(code), Json()) << "left as it is, read as nothing"; };
    };
    // Plain pointers to literals are enough: literals live as long as the program, so the pointers
    // stay valid in the table after this function returns.
    const char* language = R"({"currentTotalCredits": 1234, "currentTotalChances": 20, "totalWordGuessed": 77})";
    // The same state with one bad field added, so 1234 must survive while "propTest" is dropped.
    const char* mistypedLanguage =
        R"({"currentTotalCredits": 1234, "currentTotalChances": 20, "totalWordGuessed": 77, "propTest": "x"})";
    return {
        {"userdefault.txt",
         {R"({"tutorial": 0, "notif": 1, "sound": 1, "music": 1, "ads": 1})", R"({"tutorial": "no", "notif": 1})",
          "[0, 1]"},
         [](Run& run) {
             // The sample holds the opposite of both defaults, tutorial 0 and notif 1, so neither
             // expected value could have come from it.
             EXPECT_EQ(run.app.config.doGetProp("tutorial"), 1);
             EXPECT_EQ(run.app.config.doGetProp("notif"), 0);
         },
         [](Run& run) {
             // "no" is not a number, so tutorial falls back to 1, while notif keeps the 1 from the
             // file; a reset of the whole file would have made it 0.
             EXPECT_EQ(run.app.config.doGetProp("tutorial"), 1);
             EXPECT_EQ(run.app.config.doGetProp("notif"), 1);
         }},
        {"preference",
         {R"([1, 2, "preference"])", R"(["1", 2, "preference"])", R"({"1": 1})"},
         [](Run& run) {
             EXPECT_EQ(run.app.theme.currentTheme()->identifier, 1);
             // The theme alone would not show that the list is whole again, so the stored
             // preferences are compared too.
             EXPECT_EQ(run.app.preferences.loadPreferences(), Json::parse(R"([1, 2, "preference"])"));
         },
         [](Run& run) {
             EXPECT_EQ(run.app.theme.currentTheme()->identifier, 1);
             // The text "1" stays in the list as it was stored; it is the choice of theme that
             // falls back to 1.
             EXPECT_EQ(run.app.preferences.loadPreferences().at(0), "1");
         }},
        {"soundfile",
         {R"(["stop"])", "[0]", R"("stop")"},
         [](Run& run) { EXPECT_TRUE(run.soundOn) << "a new switch is on"; },
         [](Run& run) { EXPECT_FALSE(run.soundOn) << "an array that does not begin with \"playing\" is off"; }},
        {"backgroundsound",
         {R"(["stop"])", "[0]", R"("stop")"},
         [](Run& run) { EXPECT_TRUE(run.musicOn); },
         [](Run& run) { EXPECT_FALSE(run.musicOn); }},
        {"languageFile",
         {R"("en")", R"("de")", "5"},
         [](Run& run) { EXPECT_EQ(run.app.selection.modeSelected, "fr") << "the device language"; },
         [](Run& run) { EXPECT_EQ(run.app.selection.modeSelected, "fr"); }},
        {"guidFile",
         {R"({"guid": "ABCDEF12-3456-789A-BCDE-F123456789AB"})", R"({"guid": 5})", R"(["ABCDEF12"])"},
         expectGuidDrawnAfresh,
         [](Run& run) { EXPECT_FALSE(run.guid.guid.has_value()); },
         [](Run& run) { EXPECT_FALSE(run.guid.guid.has_value()) << "no made-up identifier"; }},
        {"errorStateFile",
         {R"({"errorScene": "playground", "errorFunction": "saveGameState"})",
          R"({"errorScene": 3, "errorFunction": "saveGameState"})", R"("playground")"},
         [](Run& run) {
             EXPECT_EQ(run.errors.errorScene, "none");
             EXPECT_EQ(run.errors.errorFunction, "none");
         },
         [](Run& run) {
             // A mistyped scene is read as no value, not as the "none" that a whole new record
             // gets.
             EXPECT_FALSE(run.errors.errorScene.has_value());
             EXPECT_EQ(run.errors.errorFunction, "saveGameState");
             EXPECT_EQ(run.app.errorState.errorFunction, "saveGameState");
         }},
        {"NewGameState/latestState",
         {R"({"categoryIndex": 0, "userUID": "none", "errorScene": "none", "stackTrace": "trace"})",
          R"({"userUID": 5, "stackTrace": "trace"})", "[]"},
         [](Run& run) { EXPECT_EQ(run.states.loadLatestState().stackTrace, "none"); },
         [](Run& run) {
             EXPECT_EQ(run.states.loadLatestState().stackTrace, "trace");
             // The mistyped 5 has been replaced by the identifier from the intact guidFile. The
             // start writes this, so the row sets writtenAtStart and the bytes are not compared.
             EXPECT_EQ(run.states.loadLatestState().userUID, kGuid);
         },
         nullptr, true},
        {"NewGameState/creditsState",
         {R"({"isAlreadyInitCredits": true})", R"({"isAlreadyInitCredits": "yes"})", "[true]"},
         [](Run& run) { EXPECT_EQ(run.states.loadCreditsStatus().isAlreadyInitCredits, true); },
         [](Run& run) { EXPECT_EQ(run.states.loadCreditsStatus().isAlreadyInitCredits, true); },
         nullptr, true},
        {"NewGameState/initialCredits",
         {R"([{"Values": 500, "chances": 7}])", R"([{"Values": "500", "chances": 7}])", R"({"Values": 500})"},
         [](Run& run) { EXPECT_EQ(run.languages.getDefaultCredits(), 200); },
         [](Run& run) { EXPECT_EQ(run.languages.getDefaultCredits(), 200); }},
        {"NewGameState/en/newGameState1_0_8", {language, mistypedLanguage, "[1234]"}, freshLanguage("en"),
         [points](Run& run) {
             // points is captured by copy, because this check runs long after storedFiles() has
             // returned.
             points("en", 1234)(run);
             EXPECT_FALSE(run.language("en").contains("propTest"));
         },
         noLanguage("en")},
        {"NewGameState/fr/newGameState1_0_8", {language, mistypedLanguage, "[1234]"}, freshLanguage("fr"),
         points("fr", 1234), noLanguage("fr")},
        {"NewGameState/en/cat0001/cat0001",
         {R"({"hintViewed": 2, "guessBlockNumber": 3, "wordToGuess": {"word": "APPLE"}})",
          R"({"hintViewed": "two", "guessBlockNumber": 3})", R"("APPLE")"},
         [](Run& run) {
             EXPECT_EQ(run.states.loadGameStateAs<core::GameState1>("NewGameState/en/cat0001/cat0001"), std::nullopt)
                 << "no state: the category list sets up a fresh word";
         },
         [](Run& run) {
             const auto state = run.states.loadGameStateAs<core::GameState1>("NewGameState/en/cat0001/cat0001");
             // Guards the dereferences below: without a state the check ends here instead of
             // crashing.
             ASSERT_TRUE(state.has_value());
             // "two" is not a number, so the field is left without a value while the 3 beside it
             // is kept.
             EXPECT_FALSE(state->hintViewed.has_value());
             EXPECT_EQ(state->guessBlockNumber, 3);
         }},
        {"NewGameState/en/cat0001/isUsedWordsList",
         {R"(["APPLE", "BANANA"])", R"(["APPLE", 2])", R"({"APPLE": 1})"},
         [](Run& run) { EXPECT_EQ(solvedWordDraw(run), std::vector<int>{3}) << "every word to draw from again"; },
         [](Run& run) { EXPECT_EQ(solvedWordDraw(run), std::vector<int>{2}) << "APPLE still left out"; }},
        {"NewGameState/en/wrongWordList",
         {R"(["SAND"])", R"([7, "SAND"])", R"("SAND")"},
         [](Run& run) { EXPECT_EQ(decoyDraw(run), "SAND"); },
         [](Run& run) { EXPECT_NE(decoyDraw(run), "SAND"); }},
    };
}

// Owns a copy of its row, so it does not depend on the table that everyCase() walks through.
struct Case {
    StoredFile file;
    Damage damage;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Case.
// Without it a failure would print the parameter as raw bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.file.name << " " << coretest::nameOf(c.damage); }

class DamagedFile : public ::testing::TestWithParam<Case> {};

// Puts one kind of damage on one file of a played device, starts the game again, then checks what
// is in use, what was logged and what lies on disk.
TEST_P(DamagedFile, TheGameStartsOnItsDefaultAndTheBytesStayOnDisk) {
    const auto& [file, damage] = GetParam();
    const std::string name = file.name;
    const std::string aside = name + ".unreadable";
    Device device;
    // Empty for a folder, and the checks below use that to tell the two forms apart.
    const auto placed = device.damage(name, damage, file.samples);

    auto run = device.nextRun();
    // ASSERT and not EXPECT: after a start that threw, the values the checks read would mean
    // nothing.
    ASSERT_NO_THROW(run->start());

    switch (damage) {
        case Damage::MistypedField:
            file.keepsTheRest(*run);
            // A file with one bad field is still usable, so it must stay byte for byte as placed,
            // except where the start rewrites it by design.
            if (!file.writtenAtStart) {
                EXPECT_EQ(device.document(name), placed) << "untouched";
            }
            break;
        case Damage::Unreadable:
            (file.unreadable ? file.unreadable : file.usesDefault)(*run);
            // The read may fail just this once, so the file must stay under its own name with its
            // bytes, ready for a later start.
            EXPECT_EQ(device.document(name), placed) << "never written over";
            EXPECT_TRUE(device.lines.sawContaining(name + " cannot be read"));
            break;
        default:
            // Runs before the log and the disk are looked at, because some of these checks load
            // the file themselves and the move must have happened by the time it is looked for.
            file.usesDefault(*run);
            EXPECT_TRUE(device.lines.sawContaining("moved " + name + " aside to " + aside));
            if (placed) {
                EXPECT_EQ(device.document(aside), placed);
            } else {
                // The folder is moved as a whole, so its content must turn up under the new name.
                EXPECT_EQ(device.document(aside + "/inside"), "mine");
            }
            break;
    }
    // Checks both directions: the kinds that are set aside leave a file or a folder there, and the
    // others leave neither.
    EXPECT_EQ(device.document(aside).has_value() || device.document(aside + "/inside").has_value(),
              coretest::isSetAside(damage));
    // The rest of the player's progress is untouched.
    for (const char* code : {"en", "fr"}) {
        // The damaged language itself is skipped, as the switch above has already checked it. For
        // a damaged file of any other name both languages must still hold 1234.
        if (name != LanguageState::path(code)) {
            EXPECT_EQ(run->language(code).value("currentTotalCredits", -1), 1234) << code;
        }
    }
}

// The counterpart to the damage tests: it proves that the device's files really are read and
// differ from the defaults. Without it, a value that was never stored could pass for a default in
// use.
TEST(DamagedFile, AnUndamagedDeviceKeepsEveryValue) {
    Device device;
    auto run = device.nextRun();
    run->start();
    EXPECT_EQ(run->app.config.doGetProp("tutorial"), 0);
    EXPECT_EQ(run->app.selection.modeSelected, "en");
    EXPECT_FALSE(run->soundOn);
    EXPECT_FALSE(run->musicOn);
    EXPECT_EQ(run->guid.guid, kGuid);
    EXPECT_EQ(run->errors.errorScene, "playground");
    EXPECT_EQ(run->states.loadLatestState().stackTrace, "trace");
    EXPECT_EQ(run->languages.getDefaultCredits(), 500);
    EXPECT_EQ(run->states.loadGameStateAs<core::GameState1>("NewGameState/en/cat0001/cat0001")->hintViewed, 2);
    // Of the three words, APPLE and BANANA are solved, so the draw has one candidate.
    EXPECT_EQ(solvedWordDraw(*run), std::vector<int>{1});
    EXPECT_NE(decoyDraw(*run), "SAND");
    // Covers the name of the moved file as well, so no file may have been set aside in this run.
    EXPECT_FALSE(device.lines.sawContaining("unreadable"));
    EXPECT_FALSE(device.lines.sawContaining("cannot be read"));
}

// Pairs each row of the table with each kind of damage, so a new row or kind adds its tests by
// itself.
std::vector<Case> everyCase() {
    std::vector<Case> cases;
    for (const auto& file : storedFiles())
        for (Damage damage : coretest::everyDamage()) cases.push_back({file, damage});
    return cases;
}

std::string caseName(const ::testing::TestParamInfo<Case>& info) {
    std::string name;
    // GoogleTest accepts only letters, digits and underscores here, so
    // "NewGameState/en/wrongWordList" becomes "NewGameState_en_wrongWordList". The cast is needed
    // because isalnum is undefined for a negative char. Names that differ only in such characters
    // would collide.
    for (const char* c = info.param.file.name; *c; ++c) name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
    return name + "_" + coretest::nameOf(info.param.damage);
}

INSTANTIATE_TEST_SUITE_P(EveryStoredFile, DamagedFile, ::testing::ValuesIn(everyCase()), caseName);

}  // namespace
