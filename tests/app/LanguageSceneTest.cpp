// The language overlay over a screen that records what the overlay asks of it: a pick of the
// other language, of the same one, taps while it closes, the close arrow, and where its list
// stands.
#include "app/support/GameHarness.h"
#include "game/menus/LanguageScene.h"
#include "game/shell/FontUtils.h"
#include "game/shell/SceneNames.h"
#include "game/shell/SceneParams.h"

#include <gtest/gtest.h>

namespace {

using shell::SceneNames::K_LANGUAGE;

// The screen below: it remembers each call the overlay makes, in order.
class RecordingParent : public engine::Scene, public shell::LanguageOverlayParent {
public:
    // The log is shared with the fixture, so a test reads it without having to reach the scene
    // that the factory built.
    explicit RecordingParent(std::shared_ptr<std::vector<std::string>> calls) : calls_(std::move(calls)) {}
    void reloadLanguage(const std::optional<std::string>& text) override {
        // A call without a text is logged as "(none)", so it can't pass for one that names a
        // language.
        calls_->push_back("reloadLanguage " + text.value_or("(none)"));
    }
    void reloadPlayButton() override { calls_->push_back("reloadPlayButton"); }
    void reloadHelp() override { calls_->push_back("reloadHelp"); }

private:
    std::shared_ptr<std::vector<std::string>> calls_;
};

struct LanguageOverlay : ::testing::Test {
    static constexpr const char* K_PARENT = "LanguageParent";

    LanguageOverlay() {
        // The lambda copies the shared pointer, so whatever parent it builds writes to the
        // fixture's one list. Tests must therefore empty that list with clear(): a new vector put
        // in calls would no longer be the one the parent writes to.
        game.app.engine.scenes().registerScene(K_PARENT, [calls = calls] { return std::make_shared<RecordingParent>(calls); });
        game.startOn(K_PARENT);
        game.advance(100);
    }

    // Shows the overlay as the home screen does and lets its fade-in end.
    void open(const std::string& currentLanguage, double yLanguage = 420) {
        game.app.engine.scenes().showOverlay(
            K_LANGUAGE, {.isModal = true,
                         .effect = engine::SceneEffect::fade,
                         .time = 300,
                         .params = shell::LanguageOverlayParams{currentLanguage, yLanguage}});
        // 20 ms past the 300 ms fade, so the overlay is fully opaque before a test taps it.
        game.advance(320);
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_EQ(game.overlay(), K_LANGUAGE);
    }
    // Null when no scene of that name and type is there, so callers use it only while the overlay
    // is up.
    std::shared_ptr<menus::LanguageScene> overlay() const {
        return std::dynamic_pointer_cast<menus::LanguageScene>(game.app.engine.scenes().getScene(K_LANGUAGE));
    }
    void tap(const char* name) {
        auto object = game.headless.find(name);
        ASSERT_NE(object, nullptr) << name;
        game.headless.tap(*object);
    }
    // Counts every audio call so far, so tests compare the count before and after a tap.
    size_t sounds() const { return game.fakes.audio.calls().size(); }
    // Right after a tap: the overlay stays whole until ms, then fades out over 300 ms.
    void expectClosingAt(int64_t ms, const std::string& label) {
        // For ms = 400 the stops are at 380 (whole), 440 (fading) and 740 (gone). The clock must
        // not have moved since the tap, or all three would come too late.
        game.advance(ms - 20);
        ASSERT_EQ(game.overlay(), K_LANGUAGE) << label;
        EXPECT_EQ(overlay()->view().alpha, 1) << label;
        game.advance(60);
        ASSERT_EQ(game.overlay(), K_LANGUAGE) << label;
        EXPECT_LT(overlay()->view().alpha, 1) << label;
        game.advance(300);
        EXPECT_EQ(game.overlay(), "") << label;
    }

    apptest::GameHarness game;
    std::shared_ptr<std::vector<std::string>> calls = std::make_shared<std::vector<std::string>>();
};

TEST_F(LanguageOverlay, APickSetsTheLanguageAsksTheScreenBelowAndClosesAfter400Ms) {
    struct Case {
        const char* current;
        const char* currentMode;
        const char* tapped;
        const char* mode;
        bool redrawn;
    };
    for (const Case c : {Case{"English", "en", "language.fr", "fr", true}, Case{"Français", "fr", "language.en", "en", true},
                         Case{"English", "en", "language.en", "en", false},
                         Case{"Français", "fr", "language.fr", "fr", false}}) {
        const std::string label = std::string(c.current) + " -> " + c.tapped;
        calls->clear();
        // The selection holds a code and the overlay is given a name, so each case sets both to
        // the same language.
        game.app.selection.modeSelected = c.currentMode;
        open(c.current);
        const size_t before = sounds();
        tap(c.tapped);
        EXPECT_GT(sounds(), before) << label;
        EXPECT_EQ(game.app.selection.modeSelected, c.mode) << label;
        // A pick of the other language is named by its new mode, so "fr" gives "Français"; a pick
        // of the same one keeps the current name.
        const std::string picked = c.redrawn ? (std::string(c.mode) == "fr" ? "Français" : "English") : c.current;
        // The screen below gets the same three calls in this order even when the language stays
        // the same.
        EXPECT_EQ(*calls, (std::vector<std::string>{"reloadLanguage " + picked, "reloadPlayButton", "reloadHelp"}))
            << label;
        auto pickedCopy = game.headless.findAs<engine::Text>("languagePicked");
        auto leftCopy = game.headless.findAs<engine::Text>("languageLeft");
        // After a change both entries are hidden and two copies show in their place, the picked
        // one bold and black, the one left in light type. A pick of the language in use makes no
        // copies and leaves its entry visible.
        if (c.redrawn) {
            ASSERT_TRUE(pickedCopy && leftCopy) << label;
            EXPECT_EQ(pickedCopy->text(), picked) << label;
            EXPECT_EQ(pickedCopy->font(), shell::FontUtils::gameFont_bold) << label;
            EXPECT_EQ(pickedCopy->fill, engine::Color::black()) << label;
            EXPECT_EQ(leftCopy->text(), c.current) << label;
            EXPECT_EQ(leftCopy->font(), shell::FontUtils::gameFont_light) << label;
            EXPECT_FALSE(overlay()->entry(picked)->isVisible) << label;
            EXPECT_FALSE(overlay()->entry(c.current)->isVisible) << label;
        } else {
            EXPECT_FALSE(pickedCopy || leftCopy) << label;
            EXPECT_TRUE(overlay()->entry(c.current)->isVisible) << label;
        }
        expectClosingAt(400, label);
        // The pick takes the touch focus; if it were kept after closing, the screen below would
        // get no taps.
        EXPECT_EQ(game.app.engine.stage().focus(), nullptr) << label;
        EXPECT_EQ(calls->size(), 3u) << label;
    }
}

TEST_F(LanguageOverlay, WhileItClosesNoOtherPickIsTaken) {
    game.app.selection.modeSelected = "en";
    open("English");
    tap("language.fr");
    game.advance(100);
    const size_t afterPick = sounds();
    tap("language.en");      // the other entry: the pick under way holds the touch
    tap("languagePicked");   // where the picked entry was redrawn
    // 200 ms after the pick, still short of the 400 ms at which the fade begins, so the ignored
    // taps met an overlay that was whole.
    game.advance(100);
    EXPECT_EQ(game.app.selection.modeSelected, "fr");
    EXPECT_EQ(calls->size(), 3u);
    EXPECT_EQ(sounds(), afterPick);
    // 800 ms after the pick, past the 740 ms by which an undisturbed close has ended.
    game.advance(600);
    EXPECT_EQ(game.overlay(), "");
}

TEST_F(LanguageOverlay, TheCloseArrowChangesNothingAndActsOnce) {
    game.app.selection.modeSelected = "fr";
    open("Français");
    const size_t before = sounds();
    tap("languageClose");
    EXPECT_GT(sounds(), before);
    tap("languageClose");
    // Both taps came at the same instant, so exactly one more sound means the second was ignored.
    EXPECT_EQ(sounds(), before + 1);
    // The arrow waits 100 ms where a pick waits 400: whole at 80, fading at 140, gone at 440.
    expectClosingAt(100, "arrow");
    EXPECT_EQ(game.app.selection.modeSelected, "fr");
    EXPECT_TRUE(calls->empty());
}

TEST_F(LanguageOverlay, TheListHangsFromTheGivenPlaceWithTheLanguageInUseInBold) {
    const double yLanguage = 400;
    open("Français", yLanguage);
    const auto& d = game.app.engine.display();
    // The list starts a quarter of the content height above the given place. With a height of 480
    // that would be 400 - 120 = 280, and the box, a fifth of the height, would end at 376.
    const double top = yLanguage - 0.25 * d.contentHeight();
    auto box = game.headless.find("languageBox");
    ASSERT_NE(box, nullptr);
    EXPECT_NEAR(box->contentBounds().yMin, top, 1e-9);
    EXPECT_NEAR(box->contentBounds().height(), 0.2 * d.contentHeight(), 1e-9);
    auto french = overlay()->entry("Français"), english = overlay()->entry("English");
    // The language in use stands first here, 50 below the top, and the other 30 further down.
    EXPECT_NEAR(french->localToContent({0, 0}).y, top + 50, 1e-9);
    EXPECT_NEAR(english->localToContent({0, 0}).y, top + 80, 1e-9);
    EXPECT_EQ(french->font(), shell::FontUtils::gameFont_bold);
    EXPECT_EQ(english->font(), shell::FontUtils::gameFont_light);
    EXPECT_EQ(french->fill, game.app.theme.getColor(shell::ThemeManager::K_GAME_PLAYGROUN_WORD_NUMBER));
    EXPECT_EQ(english->fill, game.app.theme.getColor(shell::ThemeManager::K_GAME_PLAYGROUN_BUTTON_BACK));
    auto arrow = overlay()->closeArrow();
    ASSERT_NE(arrow, nullptr);
    EXPECT_NEAR(arrow->localToContent({0, 0}).y, top + 18, 1e-9);
    EXPECT_EQ(arrow->rotation, 270);
    // The backdrop covers the screen below, which shows only faintly.
    auto backdrop = game.headless.find("languageBackdrop");
    ASSERT_NE(backdrop, nullptr);
    EXPECT_LE(backdrop->contentBounds().yMin, 0);
    EXPECT_GE(backdrop->contentBounds().yMax, d.contentHeight());
}

}  // namespace
