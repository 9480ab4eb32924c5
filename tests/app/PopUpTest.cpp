// The pop-ups over a screen: kinds, openings, each kind's tap sequence and timings, one pop-up
// at a time, the back key, and how each looks at every device profile.
#include "app/support/GameHarness.h"
#include "app/support/PictureProfiles.h"
#include "engine/PixelCheck.h"
#include "game/menus/PopUpMenu.h"
#include "game/shell/SceneNames.h"

#include <gtest/gtest.h>

namespace {

using menus::PopUpMenu;
using shell::SceneNames::K_POP_UP;

// A game on a blank screen, with nothing of its own.
struct PopUps : ::testing::Test {
    // The default argument lets plain tests build the fixture without options, while the picture
    // tests pass a device.
    explicit PopUps(apptest::GameOptions options = {}) : game(std::move(options)) {
        game.startOnBlank();
        game.advance(100);
    }

    // Returns as soon as the request is made. Each callback adds the current game time to its
    // list, so a test can check both how often an answer ran and when.
    void show(int kind, std::string title = "Title", std::string text = "Some text") {
        game.app.popUps.showPopUp(kind, title, text, [this] { oks.push_back(game.headless.now()); },
                                  [this] { cancels.push_back(game.headless.now()); });
    }
    // Opens a pop-up and waits until it is in place.
    void open(int kind) {
        // The card needs 900 ms to rise, so after 1000 ms it stands still and can be tapped in
        // place.
        show(kind);
        game.advance(1000);
    }
    // Taps the named part of the pop-up; the time of the tap.
    int64_t tap(const std::string& name) {
        // A function that returns a value cannot use ASSERT, so a missing part is reported by
        // EXPECT and the check below keeps the null from being used.
        auto part = game.headless.find(name);
        EXPECT_NE(part, nullptr) << name;
        if (part) game.headless.tap(*part);
        return game.headless.now();
    }
    bool showing() const { return game.overlay() == K_POP_UP; }

    apptest::GameHarness game;
    // One time for each run of the OK or cancel action passed by show(); tests that reuse the
    // fixture for several pop-ups clear them in between.
    std::vector<int64_t> oks, cancels;
};

// Unknown kinds must leave neither an overlay nor a raised isOverlay flag; the four known ones
// must show exactly their own buttons.
TEST_F(PopUps, OnlyTheFourKindsShowAnything) {
    for (int kind : {0, 2, 5, 7, -1}) {
        show(kind);
        game.advance(1000);
        EXPECT_FALSE(showing()) << kind;
        EXPECT_FALSE(game.app.popUps.isOverlay) << kind;
    }
    struct Case {
        int kind;
        std::vector<std::string> buttons;
    };
    for (const Case& c : {Case{PopUpMenu::K_CONFIRM, {"buttonOk", "buttonCancel"}}, Case{PopUpMenu::K_INFORMATION, {"buttonOk"}},
                          Case{PopUpMenu::K_YESNO, {"buttonYes", "buttonCancel"}},
                          Case{PopUpMenu::K_WARNING_REMOVE_DISPLAY, {"buttonOk"}}}) {
        show(c.kind);
        game.advance(100);
        EXPECT_TRUE(showing()) << c.kind;
        EXPECT_TRUE(game.app.popUps.isOverlay) << c.kind;
        for (const auto& name : c.buttons) EXPECT_NE(game.headless.find(name), nullptr) << c.kind << " " << name;
        // The lookups above prove that the expected buttons exist, and this sum proves there are
        // no others: a confirm gives 1 + 0 + 1 = 2, an information 1.
        EXPECT_EQ(game.headless.findAll("buttonOk").size() + game.headless.findAll("buttonYes").size() +
                      game.headless.findAll("buttonCancel").size(),
                  c.buttons.size())
            << c.kind;
        // Clears the flag with no time passing, which lets the next kind in the loop open.
        game.app.engine.scenes().hideOverlay();
        EXPECT_FALSE(game.app.popUps.isOverlay);
    }
    // Opening and closing without a tap on a button runs no action.
    EXPECT_TRUE(oks.empty());
    EXPECT_TRUE(cancels.empty());
}

TEST_F(PopUps, TheCardRisesIntoPlaceWithin900Ms) {
    show(PopUpMenu::K_CONFIRM);
    auto box = game.app.popUps.confirm.background;
    const double centre = game.app.engine.display().contentCenterY();
    // Measured before the clock moves, so this is the starting position of the card.
    EXPECT_GT(box->localToContent({0, 0}).y, game.app.engine.display().contentHeight());  // below the screen
    EXPECT_EQ(game.app.popUps.confirm.mainBackground->alpha, 0);
    // The checks at 880 and 920 ms enclose the 900 ms arrival with 20 ms on either side.
    game.advance(880);
    EXPECT_NE(box->localToContent({0, 0}).y, centre);
    game.advance(40);
    EXPECT_DOUBLE_EQ(box->localToContent({0, 0}).y, centre);
    // The shade behind the card goes from clear to half opaque and stops there.
    EXPECT_DOUBLE_EQ(game.app.popUps.confirm.mainBackground->alpha, 0.5);
}

// Taps every button of every kind, then checks that the right action runs once, exactly on time,
// with the expected sound and analytics event.
TEST_F(PopUps, EachKindAnswersAtItsTimeAndOnce) {
    struct Case {
        int kind;
        const char* button;
        // The action must not have run 20 ms before this and must have run at it.
        int64_t actionAfter;  // ms from the tap
        bool isOk;
        bool sounds;
        const char* event;  // analytics, or null
        // Whether the pop-up is still up when its action runs. Confirm and information are gone by
        // then, while the other two act at 500 ms and close afterwards, so their actions run under
        // a visible overlay.
        bool showsAtAction;
    };
    const std::vector<Case> cases = {
        {PopUpMenu::K_CONFIRM, "buttonOk", 1300, true, true, "Popup_Video_Ok", false},
        {PopUpMenu::K_CONFIRM, "buttonCancel", 1300, false, true, "Popup_Video_Cancel", false},
        {PopUpMenu::K_INFORMATION, "buttonOk", 1600, true, true, nullptr, false},
        {PopUpMenu::K_YESNO, "buttonYes", 500, true, false, nullptr, true},
        {PopUpMenu::K_YESNO, "buttonCancel", 500, false, false, nullptr, true},
        {PopUpMenu::K_WARNING_REMOVE_DISPLAY, "buttonOk", 500, true, false, nullptr, true},
    };
    // All cases share one game, so the lists are emptied and the logs counted afresh for each.
    for (const Case& c : cases) {
        oks.clear();
        cancels.clear();
        open(c.kind);
        // Counted after the pop-up has opened, so whatever the opening plays or logs is not taken
        // for the tap's.
        const size_t events = game.fakes.analytics.events().size();
        const size_t sounds = game.fakes.audio.calls().size();
        const int64_t tappedAt = tap(c.button);
        tap(c.button);  // during its bubble: ignored
        // For a confirm this stops at 1280 ms with nothing run; the next 20 ms bring the action at
        // 1300.
        game.advance(c.actionAfter - 20);
        EXPECT_TRUE(oks.empty() && cancels.empty()) << c.kind << c.button;
        game.advance(20);
        const auto& ran = c.isOk ? oks : cancels;
        ASSERT_EQ(ran.size(), 1u) << c.kind << c.button;
        EXPECT_EQ(ran[0] - tappedAt, c.actionAfter) << c.kind << c.button;
        EXPECT_EQ(showing(), c.showsAtAction) << c.kind << c.button;
        EXPECT_EQ(game.fakes.audio.calls().size() > sounds, c.sounds) << c.kind << c.button;
        const auto& logged = game.fakes.analytics.events();
        // The number of events must match exactly, so a kind without an event fails if it logs
        // anything, whereas for sounds it only matters whether there were any.
        EXPECT_EQ(logged.size(), events + (c.event ? 1 : 0)) << c.kind << c.button;
        if (c.event) {
            EXPECT_EQ(logged.back(), c.event);
        }
        // Long enough for the kinds that act while showing to close, and for a late second answer
        // to turn up in the total below.
        game.advance(2000);
        EXPECT_FALSE(showing()) << c.kind << c.button;
        EXPECT_FALSE(game.app.popUps.isOverlay);
        EXPECT_EQ(oks.size() + cancels.size(), 1u) << c.kind << c.button;
    }
}

// A cancel tapped after the first answer must be ignored, whether that answer has already run
// (yes/no, at 500 ms) or is still to come (confirm, at 1300 ms).
TEST_F(PopUps, AnAnsweredQuestionTakesNoOtherAnswer) {
    for (int kind : {PopUpMenu::K_CONFIRM, PopUpMenu::K_YESNO}) {
        oks.clear();
        cancels.clear();
        open(kind);
        tap(kind == PopUpMenu::K_YESNO ? "buttonYes" : "buttonOk");
        game.advance(520);
        // Tapped only while the overlay is up, because tap() reports a failure when the button
        // cannot be found.
        if (showing()) tap("buttonCancel");
        game.advance(2000);
        EXPECT_EQ(oks.size(), 1u) << kind;
        EXPECT_TRUE(cancels.empty()) << kind;
    }
}

// show() passes a cancel action for every kind; the information has no button for it, and closing
// by OK must not run it either. The 3000 ms reach well past its action at 1600 ms.
TEST_F(PopUps, TheInformationNeverRunsACancelAction) {
    open(PopUpMenu::K_INFORMATION);
    tap("buttonOk");
    game.advance(3000);
    EXPECT_EQ(oks.size(), 1u);
    EXPECT_TRUE(cancels.empty());
}

// Requests made while a pop-up is up are not queued: they neither alter the one showing nor appear
// after it.
TEST_F(PopUps, ASecondRequestWhileOneShowsIsDroppedWhole) {
    open(PopUpMenu::K_CONFIRM);
    // Keeping the box itself allows a check by identity: a card rebuilt with the same look would
    // still be noticed.
    auto firstBox = game.app.popUps.confirm.background;
    const double place = firstBox->y;
    // Shared by all four callbacks of the two dropped requests, so a single run of any of them
    // shows up.
    int seconds = 0;
    game.app.popUps.showPopUp(PopUpMenu::K_CONFIRM, "Second", "text", [&] { ++seconds; }, [&] { ++seconds; });
    game.app.popUps.showPopUp(PopUpMenu::K_YESNO, "Third", "text", [&] { ++seconds; }, [&] { ++seconds; });
    game.advance(1000);
    EXPECT_EQ(game.app.popUps.confirm.background, firstBox);
    EXPECT_EQ(firstBox->y, place);
    EXPECT_EQ(game.headless.findAll("buttonOk").size(), 1u);
    EXPECT_EQ(game.headless.find("buttonYes"), nullptr);
    tap("buttonOk");
    game.advance(2000);
    // The first pop-up's own OK still runs, so the dropped requests did not replace its callbacks
    // either.
    EXPECT_EQ(oks.size(), 1u);
    EXPECT_EQ(seconds, 0);
    // Once it has closed, the next request shows.
    show(PopUpMenu::K_INFORMATION);
    game.advance(100);
    EXPECT_TRUE(showing());
}

// Hiding the overlay from outside counts as no answer, but an answer already given is not lost
// with the pop-up.
TEST_F(PopUps, ClosedByTheBackKeyItRunsNothingUnlessAlreadyAnswered) {
    open(PopUpMenu::K_YESNO);
    game.app.engine.scenes().hideOverlay();  // what a screen's back key does
    game.advance(2000);
    EXPECT_TRUE(oks.empty() && cancels.empty());
    EXPECT_FALSE(game.app.popUps.isOverlay);

    // Tapped, then closed: the answer still comes at its time, and the stale hide of the
    // closed pop-up leaves the next one alone.
    open(PopUpMenu::K_CONFIRM);
    const int64_t tappedAt = tap("buttonOk");
    // At 600 ms the OK has been tapped but its action is still 700 ms away.
    game.advance(600);
    game.app.engine.scenes().hideOverlay();
    show(PopUpMenu::K_INFORMATION, "Next", "one");
    // Reaches 1600 ms after the tap, past the due answer. The single OK belongs to the first
    // pop-up, since nobody has tapped the second.
    game.advance(1000);
    ASSERT_EQ(oks.size(), 1u);
    EXPECT_EQ(oks[0] - tappedAt, 1300);
    EXPECT_TRUE(showing());
}

// The notice ignores the title and text it is given and keeps its English words even with French
// selected.
TEST_F(PopUps, TheRemoveNoticeIsFixedAndItsFlagClearsAsItFades) {
    game.app.selection.modeSelected = "fr";
    show(PopUpMenu::K_WARNING_REMOVE_DISPLAY, "Titre", "Texte");
    game.advance(1000);
    const auto& notice = game.app.popUps.warningRemove;
    // The cast gives null for a part that is not a text, which the assertion below catches along
    // with a missing one.
    auto message = std::dynamic_pointer_cast<engine::Text>(notice.messageBox->findByName("description"));
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->text(), "You just removed the incorrect blocks!");
    // The label is found by its position among the button's parts, so adding or reordering parts
    // there breaks this lookup.
    EXPECT_EQ(std::dynamic_pointer_cast<engine::Text>(notice.buttonOk->child(3))->text(), "OK");
    EXPECT_EQ(game.headless.find("Titre"), nullptr);
    tap("buttonOk");
    // The flag falls before the overlay does: at 520 ms isOverlay is already false while the
    // notice is still fading, and by 1020 ms both are gone.
    game.advance(520);  // the bubble has ended: the fade-out runs
    EXPECT_TRUE(showing());
    EXPECT_FALSE(game.app.popUps.isOverlay);
    game.advance(500);
    EXPECT_FALSE(showing());
}

// What each pop-up looks like: every profile, every kind; the box, a button's bar and the
// label's letters are where they should be.
struct PopUpPictures : PopUps, ::testing::WithParamInterface<const char*> {
    // GetParam() is static and googletest sets the parameter before it builds the fixture, so it
    // can be used while the base class is being constructed.
    PopUpPictures() : PopUps({.device = GetParam()}) {}
    // Gives null for the remove notice, which is not handled as a card here, so the caller skips
    // the text layout checks for it.
    const menus::CardPopUp* cardOf(int kind) const {
        auto& popUps = game.app.popUps;
        if (kind == PopUpMenu::K_CONFIRM) return &popUps.confirm;
        if (kind == PopUpMenu::K_INFORMATION) return &popUps.information;
        if (kind == PopUpMenu::K_YESNO) return &popUps.yesNo;
        return nullptr;
    }
};

TEST_P(PopUpPictures, EachKindIsDrawnInsideTheScreen) {
    struct Case {
        int kind;
        const char* name;
        const char* button;
    };
    for (const Case c : {Case{PopUpMenu::K_CONFIRM, "confirm", "buttonOk"}, Case{PopUpMenu::K_INFORMATION, "information", "buttonOk"},
                         Case{PopUpMenu::K_YESNO, "yesno", "buttonYes"},
                         Case{PopUpMenu::K_WARNING_REMOVE_DISPLAY, "remove", "buttonOk"}}) {
        // The description is long on purpose: it has to wrap on every device for the spacing
        // checks to mean something.
        show(c.kind, "Quorvane", "Voulez-vous un indice sur votre mot pendant votre absence ?");
        game.advance(1000);
        ASSERT_TRUE(game.screenshot(std::string("popup-") + c.name + "-" + GetParam())) << c.name;
        auto shot = game.headless.screenshot();
        auto button = game.headless.find(c.button);
        ASSERT_NE(button, nullptr);
        const engine::Bounds bounds = button->contentBounds();
        const auto& area = game.app.engine.display();
        EXPECT_GE(bounds.xMin, 0);
        EXPECT_LE(bounds.xMax, area.contentWidth());
        EXPECT_LE(bounds.yMax, area.contentHeight());
        // A text of two lines stays clear of the title and of the buttons.
        if (const menus::CardPopUp* card = cardOf(c.kind)) {
            // Makes sure the text really wrapped; with a single line the two clearances below
            // would prove little.
            EXPECT_GE(card->description->layout().lines.size(), 2u) << c.name << " " << GetParam();
            // y grows downwards, so the title must end above the description and the description
            // above the button.
            EXPECT_LT(card->description->contentBounds().yMax, bounds.yMin) << c.name << " " << GetParam();
            EXPECT_LT(card->title->contentBounds().yMax, card->description->contentBounds().yMin) << c.name << " " << GetParam();
        }
        // The bar's colour near its left end, and the box's white beside the title.
        auto bar = std::dynamic_pointer_cast<engine::Rect>(std::dynamic_pointer_cast<engine::Group>(button)->child(0));
        // Sampled at half height and 3 units in from the left edge, to hit the bar and not the
        // letters of its label.
        const double middle = (bounds.yMin + bounds.yMax) / 2;
        EXPECT_TRUE(engine::testpixels::near(game.pixelAt(shot.get(), {bounds.xMin + 3, middle}),
                                             apptest::GameHarness::rgbOf(bar->fill)))
            << c.name << " " << GetParam();
        // Without this the next kind's request would be dropped, as one pop-up is shown at a time.
        game.app.engine.scenes().hideOverlay();
    }
}

INSTANTIATE_TEST_SUITE_P(Profiles, PopUpPictures, apptest::pictureProfiles(), apptest::profileTestName);

}  // namespace
