/*
 * Runs an overlay of numbered steps, each pairing a text with pictures of the play screen.
 * create() keeps the parameters; show() builds the backdrop, text and controls, runs step 1 and
 * then arms the controls. Each touch the next icon accepts goes through didPressNext() to
 * runStep(), which drops finished pictures, hides the rest, shows those picturesOf() lists, has
 * placeStep() lay them out and last starts the bubbles. picture() fills the slots of pictures_
 * through build() on first use, except the single joker's, which showSingleJoker() fills anew for
 * each step that needs it.
 */
#include "game/play/TutorialScene.h"

#include "game/core/StringUtils.h"
#include "game/menus/LetterBlockViewBuilder.h"
#include "game/play/JokerViewBuilder.h"
#include "game/play/PlayGroundViews.h"
#include "game/shell/FontUtils.h"
#include "game/shell/PictureUtils.h"

#include <cmath>
#include <numbers>

namespace play {

namespace {

using shell::FontUtils::gameFont_bold;
using shell::ThemeManager;

// Centred on the screen, a backdrop 1.25 times the content's height reaches 12.5% of that height
// past the top and the bottom.
constexpr double K_BACKDROP_ALPHA = 0.9;
constexpr double K_BACKDROP_HEIGHT = 1.25;  // of the content's height
constexpr double K_TEXT_SIZE = 20;
constexpr double K_TEXT_WIDTH = 0.8;  // of the content's width
constexpr double K_TEXT_HEIGHT = 95;
constexpr double K_NEXT_SIZE = 37;
constexpr double K_NEXT_GAP = 8;  // from the step text's last line to the next icon
constexpr double K_WELCOME_WIDTH = 116, K_WELCOME_HEIGHT = 124;
constexpr double K_POINTING_WIDTH = 137, K_POINTING_HEIGHT = 129;
// Where the pointing guide's finger is, from the picture's centre, as drawn (pointing right).
constexpr engine::Point K_FINGER{65, -8};
constexpr double K_STAR_WIDTH = 27, K_STAR_HEIGHT = 29, K_STAR_Y = 140;
constexpr double K_BANNER_Y = 105;
constexpr double K_SKIP_ACROSS = 0.2, K_SKIP_DOWN = 0.07;  // of the width and height, from a corner

// The title's tiles, with the colour of each, and the glyph between the second and third.
constexpr std::array<std::pair<const char*, int>, 4> K_TITLE_TILES{{{"QU", 3}, {"OR", 8}, {"VA", 6}, {"NE", 1}}};
constexpr double K_TITLE_SIZE = 30, K_TITLE_GLYPH_SIZE = 25, K_TITLE_GAP = 2;
constexpr double K_BLOCK_PADDING_WIDTH = 7, K_BLOCK_PADDING_HEIGHT = 10;
constexpr const char* K_SAMPLE_BLOCK_TEXT = "AR";
constexpr double K_SAMPLE_GAP = 1;

// The next icon's re-arm timer is filed under a different key from the bubbles' delays, so the
// stop in hide(), which names K_TUTORIAL_KEY alone, does not address it.
constexpr auto K_REARM_KEY = shell::SharedTimerManager::K_SCENE_HOME;
constexpr auto K_TUTORIAL_KEY = shell::SharedTimerManager::K_SCENE_TUTORIAL;

// The aim's distance from the picture pointed at.
constexpr double K_AIM_ROOM = 10;
// Degrees for aimPointer(). The picture is drawn pointing right and y grows downwards, so a
// positive angle turns the finger down and a negative one turns it up.
constexpr double K_POINT_DOWN = 35, K_POINT_UP = -35, K_POINT_UP_RIGHT = -55;

}  // namespace

// animation_ is built from references held in s_, so s_ must stay declared before it in the class:
// members are initialised in declaration order, whatever this list says.
TutorialScene::TutorialScene(Services services) : s_(services), animation_(s_.timers, s_.animations, lifeline()) {}

// Steps and key numbers part ways after step 3, because no key is numbered 4: step 4 reads
// keys[3], which is "tutorial.text.step5", and step 17 reads keys[16], "tutorial.text.step18". A
// step outside 1 to 17 gets an empty key.
const char* TutorialScene::stepTextKey(int step) {
    static constexpr std::array<const char*, K_STEP_COUNT> keys = {
        "tutorial.text.step1.1", "tutorial.text.step2",  "tutorial.text.step3",  "tutorial.text.step5",
        "tutorial.text.step6",   "tutorial.text.step7",  "tutorial.text.step8",  "tutorial.text.step9",
        "tutorial.text.step10",  "tutorial.text.step11", "tutorial.text.step12", "tutorial.text.step13",
        "tutorial.text.step14",  "tutorial.text.step15", "tutorial.text.step16", "tutorial.text.step17",
        "tutorial.text.step18"};
    return step >= 1 && step <= K_STEP_COUNT ? keys[static_cast<size_t>(step - 1)] : "";
}

// The order matters the first time pictures are made: each goes in directly below the step text,
// so a later entry lies above an earlier one. A picture named here must also be placed by the same
// step in placeStep() if its position changes between steps, as the two guides' positions do.
std::vector<TutorialScene::Picture> TutorialScene::picturesOf(int step) {
    switch (step) {
        case 1: return {K_TITLE, K_WELCOME_TEXT, K_WELCOME};
        case 2: return {K_POINTING, K_TRAY};
        case 3: return {K_POINTING, K_SLOTS, K_SAMPLE_BLOCK};
        case 4: return {K_POINTING, K_COIN_COUNTER};
        case 5: return {K_POINTING, K_CLOVER_COUNTER};
        case 6: return {K_WELCOME, K_JOKER_BAR};
        case 7: case 8: case 9: case 10: return {K_POINTING, K_SINGLE_JOKER};
        case 11: return {K_POINTING, K_JOKER_BAR};
        case 12: return {K_POINTING, K_STAR};
        case 13: return {K_POINTING, K_BANNER};
        case 14: return {K_TRAY};
        case 15: return {K_SAMPLE_WORD};
        case 16: case 17: return {K_WELCOME};
        default: return {};
    }
}

// Indexed directly by the enum, so the names must keep the order of Picture. K_PICTURE_COUNT is
// not a valid argument: it would read past the end.
const char* TutorialScene::pictureName(Picture picture) {
    static constexpr std::array<const char*, K_PICTURE_COUNT> names = {
        "tutorialTitle",         "tutorialWelcomeText", "tutorialWelcome",      "tutorialPointing",
        "tutorialTray",          "tutorialSlots",       "tutorialSampleBlock",  "tutorialCoinCounter",
        "tutorialCloverCounter", "tutorialJokerBar",    "tutorialSingleJoker",  "tutorialStar",
        "tutorialBanner",        "tutorialSampleWord"};
    return names[picture];
}

// Falls back to English when no mode has been selected.
std::string TutorialScene::language() const {
    return s_.kit.selection.modeSelected.value_or(shell::SharedSelectionMode::MODE_EN);
}

std::string TutorialScene::text(const std::string& key) const { return s_.kit.texts.getTextWithLanguage(key, language()); }

void TutorialScene::create(const engine::SceneEvent& event) {
    // params_ stays empty when the event carries another type or nothing, and show() then builds
    // nothing.
    if (const auto* params = event.paramsAs<TutorialOverlayParams>()) {
        params_ = *params;
    } else {
        s_.log.info("the tutorial was shown without its parameters");
    }
}

void TutorialScene::show(const engine::SceneEvent& event) {
    // Acts once, after the transition has finished: step_ leaves 0 in runStep(1), so a later show
    // event changes nothing. The params_ test also protects services() and buildCounters(), which
    // dereference it unchecked.
    if (event.phase != engine::ScenePhase::did || step_ != 0 || !params_) return;
    buildFixedElements();
    runStep(1);
    arm();
}

void TutorialScene::hide(const engine::SceneEvent& event) {
    // Cancels bubbles still waiting out their delay when the overlay goes away.
    if (event.phase == engine::ScenePhase::did) s_.timers.stopCurrentTimersForScene(K_TUTORIAL_KEY);
}

// Insertion order is stacking order, so the backdrop must come first. stepText_ then serves as the
// marker below which picture() and showSingleJoker() insert. The text's words and the places of
// the text and both controls are left to placeStep().
void TutorialScene::buildFixedElements() {
    const engine::Display& d = s_.kit.display;
    backdrop_ = view().insert(d.newRect(d.contentWidth(), K_BACKDROP_HEIGHT * d.contentHeight()));
    backdrop_->fill = engine::Color::black();
    backdrop_->alpha = K_BACKDROP_ALPHA;
    backdrop_->x = d.contentCenterX();
    backdrop_->y = d.contentCenterY();
    backdrop_->name = "tutorialBackdrop";

    stepText_ = view().insert(d.newText({.font = gameFont_bold,
                                         .fontSize = K_TEXT_SIZE,
                                         .width = K_TEXT_WIDTH * d.contentWidth(),
                                         .height = K_TEXT_HEIGHT,
                                         .align = engine::TextAlign::center}));
    stepText_->anchorY = 0;  // placed by its top, where its first line starts
    stepText_->x = d.contentCenterX();
    stepText_->name = "tutorialText";

    skip_ = view().insert(d.newText({.text = text("tutorial.text.skip"), .font = gameFont_bold, .fontSize = K_TEXT_SIZE}));
    skip_->name = "tutorialSkip";
    next_ = view().insert(shell::PictureUtils::newPicture(d, K_NEXT_PICTURE, K_NEXT_SIZE, K_NEXT_SIZE));
    next_->name = "tutorialNext";
}

void TutorialScene::arm() {
    // The skip text is never re-armed: it closes the tutorial.
    s_.securedListeners.applySecuredListener(skip_, "tap", false, [this](const engine::TapEvent&) {
        // The completion sets the scale back to exactly 1, whatever the bounce left behind.
        s_.animations.performAnimation(shell::AnimationProvider::K_BOUNCING,
                                       {.displayObject = skip_, .lifeline = lifeline()},
                                       [this] { skip_->xScale = skip_->yScale = 1; });
        close();
    });
    // Every event of a touch on the next icon counts while it is armed; it re-arms 300 ms after
    // the last one it took, so a touch held on it moves on once more each time it re-arms.
    s_.securedListeners.applySecuredListener(next_, "touch", false, [this](const engine::TouchEvent&) {
        s_.animations.performAnimation(shell::AnimationProvider::K_BOUNCING,
                                       {.displayObject = next_, .lifeline = lifeline()},
                                       [this] { next_->xScale = next_->yScale = 1; });
        // This one-shot timer is what unlocks the icon again; without it the icon would take a
        // single touch and the tutorial could not go past step 2 by touch.
        s_.timers.performWithDelay(K_REARM_KEY, K_REARM_DELAY,
                                   [this](const engine::TimerEvent&) { s_.securedListeners.unlockManually(next_); }, 1,
                                   lifeline());
        didPressNext();
    });
}

// Needs show() to have run, since runStep() uses stepText_ and the controls. Steps only go up, one
// at a time, and the drops in runStep() count on that.
void TutorialScene::didPressNext() {
    if (step_ >= K_STEP_COUNT) {
        close();
        return;
    }
    runStep(step_ + 1);
}

void TutorialScene::close() {
    // The icon can re-arm 300 ms after the touch that closed the tutorial, and the fade also lasts
    // 300 ms; the skip text may be tapped meanwhile too. The flag keeps a second call from writing
    // the setting and hiding the overlay again.
    if (closing_) return;
    closing_ = true;
    s_.config.doSetProp(shell::GameConfigHelper::K_PROPERTY_TUTORIAL, 0);
    s_.scenes.hideOverlay({.effect = engine::SceneEffect::fade, .time = K_CLOSE_TIME});
}

void TutorialScene::runStep(int step) {
    step_ = step;
    // The coin counter is used by step 4 alone and the clover counter by step 5 alone, so each is
    // destroyed as the next step begins. Steps 8 to 10 each discard the previous step's joker
    // button; step 7 finds that slot empty.
    if (step == 5) drop(K_COIN_COUNTER);
    if (step == 6) drop(K_CLOVER_COUNTER);
    if (step >= 8 && step <= 10) drop(K_SINGLE_JOKER);
    // Everything made so far is hidden first, so a picture shared by two steps, such as the
    // pointing guide in 2 and 3, is simply shown again below. Slots not yet filled are null.
    for (const auto& shown : pictures_)
        if (shown) shown->isVisible = false;
    for (Picture which : picturesOf(step)) {
        // This one skips picture(), because its button depends on the step and build() would
        // return an empty group for it.
        if (which == K_SINGLE_JOKER) {
            showSingleJoker(step);
            continue;
        }
        picture(which)->isVisible = true;
    }
    // Placement comes after the pictures exist, because the layouts measure their bounds to aim
    // the guide.
    placeStep(step);

    // The bubbles go to child(0) because the group itself is never moved: its child carries the
    // position.
    if (step == 3) animation_.performBubble(picture(K_SAMPLE_BLOCK)->child(0));
    if (step == 6 || step == 11) animation_.animateGroupJokers(picture(K_JOKER_BAR));
    if (step >= 7 && step <= 10) animation_.performBubble(picture(K_SINGLE_JOKER)->child(0));
}

// build() may call back here for another picture, as the welcome text does for the title. The slot
// reference stays valid through that, since pictures_ is a fixed array that never reallocates.
const std::shared_ptr<engine::Group>& TutorialScene::picture(Picture which) {
    auto& slot = pictures_[which];
    if (!slot) {
        slot = build(which);
        slot->name = pictureName(which);
        // Above the backdrop, below the step text and the two controls.
        view().insert(view().indexOf(*stepText_), slot);
    }
    return slot;
}

// Emptying the slot as well as destroying the group lets picture() make the picture afresh if it
// is asked for again. An empty slot is left alone.
void TutorialScene::drop(Picture which) {
    if (auto& slot = pictures_[which]) {
        slot->destroy();
        slot = nullptr;
    }
}

std::shared_ptr<engine::Group> TutorialScene::build(Picture which) {
    const engine::Display& d = s_.kit.display;
    switch (which) {
        case K_TITLE: return buildTitle();
        case K_WELCOME_TEXT: {
            auto group = d.newGroup();
            auto welcome = group->insert(d.newText({.text = text("tutorial.text.step1"), .font = gameFont_bold, .fontSize = K_TEXT_SIZE}));
            // Measures the title, building it if needed, and leaves 10 units between its bottom
            // edge and the top of this text.
            const engine::Bounds title = picture(K_TITLE)->contentBounds();
            welcome->x = d.contentCenterX();
            welcome->y = title.yMax + welcome->height() / 2 + K_AIM_ROOM;
            return group;
        }
        // The centre is only a starting place for both guides: placeWelcome() and aimPointer()
        // move them at each step that shows them. The star below keeps the place it is given.
        case K_WELCOME: return pictureGroup(K_WELCOME_PICTURE, K_WELCOME_WIDTH, K_WELCOME_HEIGHT, {d.contentCenterX(), d.contentCenterY()});
        case K_POINTING: return pictureGroup(K_POINTING_PICTURE, K_POINTING_WIDTH, K_POINTING_HEIGHT, {d.contentCenterX(), d.contentCenterY()});
        case K_TRAY: return buildTray();
        case K_SLOTS: return buildSlots();
        case K_SAMPLE_BLOCK: return buildSampleBlock();
        case K_COIN_COUNTER: return buildCounters(true);
        case K_CLOVER_COUNTER: return buildCounters(false);
        case K_JOKER_BAR: return buildJokerBar();
        case K_STAR: return pictureGroup(K_STAR_PICTURE, K_STAR_WIDTH, K_STAR_HEIGHT, {d.contentCenterX(), K_STAR_Y});
        case K_BANNER: {
            auto group = d.newGroup();
            auto banner = group->insert(PlayGroundViews(s_.kit).getCategoryView(services()));
            banner->x = d.contentCenterX();
            banner->y = K_BANNER_Y;
            return group;
        }
        case K_SAMPLE_WORD: return buildSampleWord();
        // An empty group, with no child(0) for placeStep() to use, so showSingleJoker() must have
        // filled this slot before anyone asks picture() for it.
        case K_SINGLE_JOKER:
        case K_PICTURE_COUNT: break;
    }
    return d.newGroup();
}

std::shared_ptr<engine::Group> TutorialScene::pictureGroup(const char* file, double width, double height, engine::Point at) {
    auto group = s_.kit.display.newGroup();
    auto image = group->insert(shell::PictureUtils::newPicture(s_.kit.display, file, width, height));
    image->x = at.x;
    image->y = at.y;
    return group;
}

// Sums the widths and the gaps between items to find the left edge that centres the row. On a
// screen 320 wide, items of 40, 50 and 30 with a gap of 2 total 124, so the row starts at 98. An
// empty list inserts nothing.
void TutorialScene::layRow(engine::Group& row, const std::vector<std::shared_ptr<engine::DisplayObject>>& items,
                           double gap, double y) const {
    double total = 0;
    for (const auto& item : items) total += item->contentWidth();
    if (!items.empty()) total += gap * static_cast<double>(items.size() - 1);
    double left = (s_.kit.display.contentWidth() - total) / 2;
    for (const auto& item : items) {
        const engine::Bounds box = item->localBounds();
        // Subtracting xMin puts the item's left edge at left wherever its origin lies: with xMin
        // at -20, x becomes left + 20.
        item->x = left - box.xMin;
        item->y = y;
        left += box.width() + gap;
        row.insert(item);
    }
}

std::shared_ptr<engine::Group> TutorialScene::buildTitle() {
    const engine::Display& d = s_.kit.display;
    const menus::LetterBlockViewBuilder blocks(d, s_.kit.blockColors);
    std::vector<std::shared_ptr<engine::DisplayObject>> items;
    for (size_t i = 0; i < K_TITLE_TILES.size(); ++i) {
        // The glyph goes in ahead of the third tile, so the row holds five items and four gaps:
        // QU, OR, the glyph, VA, NE.
        if (i == 2) {
            auto glyph = d.newText({.text = " - ", .font = gameFont_bold, .fontSize = K_TITLE_GLYPH_SIZE});
            glyph->fill = s_.kit.color(ThemeManager::K_GAME_PLAYGROUND_MIDIUM_GREY);
            items.push_back(glyph);
        }
        items.push_back(blocks.initLetterBlock({.text = K_TITLE_TILES[i].first,
                                                .font = gameFont_bold,
                                                .fontSize = K_TITLE_SIZE,
                                                .paddingWidth = K_BLOCK_PADDING_WIDTH,
                                                .paddingHeight = K_BLOCK_PADDING_HEIGHT,
                                                .blockColor = K_TITLE_TILES[i].second}));
    }
    auto title = d.newGroup();
    layRow(*title, items, K_TITLE_GAP, 0.2 * d.contentHeight());
    return title;
}

// Made on first call and kept, so the tray, the slots and the banner all describe the same word.
// It is handed pointers into params_, which must therefore be set before the call; params_ is
// declared ahead of own_ and so is destroyed after it.
const core::PlayGroundServices& TutorialScene::services() {
    if (!own_) own_.emplace(&params_->gameState, &params_->gameStates, params_->categoryName, s_.kit.texts, language());
    return *own_;
}

std::shared_ptr<engine::Group> TutorialScene::buildTray() {
    auto group = s_.kit.display.newGroup();
    for (auto& block : PlayGroundViews(s_.kit).getLettersBlocksView(services())) group->insert(block);
    return group;
}

std::shared_ptr<engine::Group> TutorialScene::buildSlots() {
    auto group = s_.kit.display.newGroup();
    auto slots = PlayGroundViews(s_.kit).getDocksView(services());
    for (auto& dock : slots.docks) group->insert(dock)->alpha = 1;  // the builder makes them transparent
    // There may be no separator, and a null one must not reach the group.
    if (slots.separator) group->insert(slots.separator);
    return group;
}

std::shared_ptr<engine::Group> TutorialScene::buildSampleBlock() {
    const engine::Display& d = s_.kit.display;
    auto group = d.newGroup();
    auto block = group->insert(menus::LetterBlockViewBuilder(d, s_.kit.blockColors)
                                   .initLetterBlock({.text = K_SAMPLE_BLOCK_TEXT,
                                                     .font = gameFont_bold,
                                                     .fontSize = K_TEXT_SIZE,
                                                     .paddingWidth = K_BLOCK_PADDING_WIDTH,
                                                     .paddingHeight = K_BLOCK_PADDING_HEIGHT,
                                                     .blockColor = 1}));
    // The block is laid over the dock with index 1, so the slots are built first if they are not
    // there yet. Both groups stay unmoved, which lets the dock's x and y be copied as they are.
    // The separator shares the group, hence the cast; with no such dock the block keeps its
    // default place.
    const auto& slots = picture(K_SLOTS);
    for (const auto& child : slots->children()) {
        if (auto dock = std::dynamic_pointer_cast<DockView>(child); dock && dock->index == 1) {
            block->x = dock->x;
            block->y = dock->y;
        }
    }
    return group;
}

// The counter must be the group's first child, because placeStep() measures child(0) to aim the
// guide.
std::shared_ptr<engine::Group> TutorialScene::buildCounters(bool coins) {
    auto group = s_.kit.display.newGroup();
    const PlayGroundViews views(s_.kit);
    // Whatever the stored values, the numbers stay hidden: the picture shows the counter itself.
    if (coins) {
        auto counter = group->insert(views.getPlayerCreditView(params_->objectGameService));
        counter->scoreText->alpha = 0;
    } else {
        auto counter = group->insert(views.getChanceView(params_->objectGameService));
        counter->move->alpha = 0;
    }
    return group;
}

std::shared_ptr<engine::Group> TutorialScene::buildJokerBar() {
    const engine::Display& d = s_.kit.display;
    auto bar = d.newGroup();
    const double height = d.contentHeight() / 12;
    // The strip has to stay the first child: animateGroupJokers() skips index 0 and swells the
    // others. On a content height of 480 it is 40 high and centred at y 460, flush with the bottom
    // edge.
    auto strip = bar->insert(d.newRect(d.contentWidth(), height));
    strip->x = d.contentCenterX();
    strip->y = d.contentHeight() - height / 2;
    const JokerViewBuilder jokers(s_.kit);
    bar->insert(jokers.initbuttonHint());
    bar->insert(jokers.initbuttonRemoveBlock());
    bar->insert(jokers.initbuttonShowBlock());
    bar->insert(jokers.initbuttonSkip());
    return bar;
}

void TutorialScene::showSingleJoker(int step) {
    const JokerViewBuilder jokers(s_.kit);
    std::shared_ptr<engine::Group> button;
    switch (step) {
        case 7: button = jokers.initbuttonShowBlock(); break;
        case 8: button = jokers.initbuttonRemoveBlock(); break;
        case 9: button = jokers.initbuttonHint(); break;
        // Step 10 is the one that lands here, as runStep() calls this for steps 7 to 10 only.
        default: button = jokers.initbuttonSkip(); break;
    }
    auto group = s_.kit.display.newGroup();
    group->insert(button);
    group->name = pictureName(K_SINGLE_JOKER);
    // Overwrites the slot without destroying what it held, so runStep() has to drop the previous
    // button first.
    pictures_[K_SINGLE_JOKER] = group;
    view().insert(view().indexOf(*stepText_), group);
}

std::shared_ptr<engine::Group> TutorialScene::buildSampleWord() {
    const engine::Display& d = s_.kit.display;
    auto group = d.newGroup();
    const auto word = s_.words.generateBadWord(language());
    // With no word, or one that cannot be cut, the group returned is empty and step 15 shows its
    // text alone.
    if (!word) {
        s_.log.info("the tutorial found no word to cut");
        return group;
    }
    core::GoodLettersBlock cut;
    try {
        cut = s_.blocks.initGoodLettersBlock(core::StringUtils::upperAscii(*word));
    } catch (const core::BlockCutError& error) {
        s_.log.info(std::string("the tutorial cannot cut its sample word: ") + error.what());
        return group;
    }
    const menus::LetterBlockViewBuilder blocks(d, s_.kit.blockColors);
    std::vector<std::shared_ptr<engine::DisplayObject>> items;
    for (size_t i = 0; i < cut.blocks.size(); ++i) {
        const int number = static_cast<int>(i + 1);
        // separatorIndex counts from 1 and names the block the separator precedes: with three
        // blocks and an index of 3, the row is block 1, block 2, separator, block 3. An index of 1
        // adds nothing, as the separator would open the row.
        if (number == cut.separatorIndex && number > 1) {
            items.push_back(d.newText(
                {.text = cut.separatorType == "-" ? " - " : "  ", .font = gameFont_bold, .fontSize = K_TEXT_SIZE}));
        }
        items.push_back(blocks.initLetterBlock({.text = cut.blocks[i],
                                                .font = gameFont_bold,
                                                .fontSize = K_TEXT_SIZE,
                                                .paddingWidth = K_BLOCK_PADDING_WIDTH,
                                                .paddingHeight = K_BLOCK_PADDING_HEIGHT,
                                                .blockColor = number}));
    }
    double rowHeight = 0;
    for (const auto& item : items) rowHeight = std::max(rowHeight, item->contentHeight());
    // Raising the row by its full height keeps it clear of the step text, which starts at 0.55 of
    // the screen's height. With a height of 480 and tiles 30 high, the row is centred at y 210 and
    // ends near 225, while the text starts at 264.
    layRow(*group, items, K_SAMPLE_GAP, d.contentCenterY() - rowHeight);

    if (cut.separatorType == "-") {
        // The glyph the answer slots of such a word would show; the slots themselves stay hidden.
        const core::DocksModel model{static_cast<core::Number>(cut.blocks.size()), cut.separatorIndex, cut.separatorType};
        if (auto glyph = DocksViewBuilder(s_.kit).buildView(model).separator) {
            glyph->isVisible = true;
            glyph->name = "tutorialSampleGlyph";
            group->insert(glyph);
        }
    }
    return group;
}

// Layouts. The step text stands in the upper or the lower half, away from the step's picture;
// the guide points at the picture from beside it, and the next icon sits under the step text.
void TutorialScene::placeStep(int step) {
    const engine::Display& d = s_.kit.display;
    const double h = d.contentHeight(), cx = d.contentCenterX();
    // Set at every step, so the skip text returns to the right once the two counter steps are
    // over.
    placeSkip(step == 4 || step == 5);
    switch (step) {
        case 1:
            placeWelcome(0.47 * h);
            setStepText(step, 0.64 * h);
            break;
        case 2:
        case 14: {
            setStepText(step, 0.14 * h);
            // Step 14 shows the tray without the guide, which runStep() has already hidden.
            if (step == 2) {
                const engine::Bounds tray = shownBounds(K_TRAY);
                aimPointer({cx, tray.yMin - 2 * K_AIM_ROOM}, K_POINT_DOWN, false);
            }
            break;
        }
        case 3: {
            // The text may take three lines above the slots: the next icon goes beside the guide.
            setStepText(step, 0.12 * h);
            const engine::Bounds slots = shownBounds(K_SLOTS);
            aimPointer({slots.center().x, slots.yMax + K_AIM_ROOM}, K_POINT_UP, false);
            const auto& guide = picture(K_POINTING)->child(0);
            // Sits 102.75 to the right of the guide's centre and 37 below it. The return that
            // follows keeps placeNextUnderText() from moving it back under the text.
            next_->x = guide->x + K_POINTING_WIDTH * 0.75;
            next_->y = guide->y + K_NEXT_SIZE;
            return;
        }
        case 4:
        case 5: {
            setStepText(step, 0.45 * h);
            const auto& counter = picture(step == 4 ? K_COIN_COUNTER : K_CLOVER_COUNTER);
            const engine::Bounds box = counter->child(0)->contentBounds();
            // Aims 30% of the width in from the counter's right edge: a box from x 100 to 200 is
            // pointed at x 170, 10 below its bottom.
            aimPointer({box.xMax - 0.3 * box.width(), box.yMax + K_AIM_ROOM}, K_POINT_UP_RIGHT, false);
            break;
        }
        case 6:
        case 16:
        case 17:
            setStepText(step, 0.14 * h);
            placeWelcome(0.55 * h);
            break;
        case 7:
        case 8:
        case 9:
        case 10: {
            setStepText(step, 0.12 * h);
            const auto& button = picture(K_SINGLE_JOKER)->child(0);
            const engine::Bounds box = button->localBounds();
            // Moves the button so that the middle of its box, not its origin, lands 60 left of the
            // screen's centre. The bounds for the aim are read only after this move, or the guide
            // would point at the old place.
            button->x = cx - 60 - box.center().x;
            button->y = 0.55 * h - box.center().y;
            const engine::Bounds placed = button->contentBounds();
            aimPointer({placed.xMax + K_AIM_ROOM, placed.center().y}, 0, true);
            break;
        }
        case 11: {
            setStepText(step, 0.14 * h);
            const engine::Bounds bar = shownBounds(K_JOKER_BAR);
            aimPointer({cx, bar.yMin - 3 * K_AIM_ROOM}, K_POINT_DOWN, false);
            break;
        }
        case 12:
        case 13: {
            setStepText(step, 0.62 * h);
            // Both targets lie above the step text, so the guide stands under them and points up.
            const engine::Bounds target = shownBounds(step == 12 ? K_STAR : K_BANNER);
            aimPointer({target.center().x, target.yMax + K_AIM_ROOM}, K_POINT_UP, false);
            break;
        }
        case 15: setStepText(step, 0.55 * h); break;
        default: break;
    }
    placeNextUnderText();
}

// Must run before placeNextUnderText(), which reads the height of the text set here.
void TutorialScene::setStepText(int step, double top) {
    stepText_->setText(text(stepTextKey(step)));
    stepText_->y = top;
}

void TutorialScene::placeNextUnderText() {
    next_->x = stepText_->x;
    // Uses the height the text really takes, not its 95-unit box, so a short text keeps the icon
    // close. For a top of 67 and a text 48 high, the icon's centre is at 67 + 48 + 8 + 18.5 =
    // 141.5.
    next_->y = stepText_->y + stepText_->layout().height + K_NEXT_GAP + K_NEXT_SIZE / 2;
}

void TutorialScene::placeSkip(bool left) {
    const engine::Display& d = s_.kit.display;
    // On a screen 320 wide this gives x 64 on the left and 256 on the right.
    skip_->x = left ? K_SKIP_ACROSS * d.contentWidth() : (1 - K_SKIP_ACROSS) * d.contentWidth();
    skip_->y = K_SKIP_DOWN * d.contentHeight();
}

// One picture serves steps 1, 6, 16 and 17 at different heights, so each of them has to place it
// again.
void TutorialScene::placeWelcome(double y) {
    auto guide = picture(K_WELCOME)->child(0);
    guide->x = s_.kit.display.contentCenterX();
    guide->y = y;
}

// Places the guide so that its fingertip, not its centre, lands on aim: the finger's offset is
// mirrored if asked, rotated, then subtracted. For aim (160, 380) at 35 degrees, (65, -8) turns
// into about (57.8, 30.7), which puts the centre at (102.2, 349.3), up and left of the target.
// Mirrored at 0 degrees, the centre is 65 right of the aim and 8 below it.
void TutorialScene::aimPointer(engine::Point aim, double rotation, bool mirrored) {
    auto guide = picture(K_POINTING)->child(0);
    const double turn = rotation * std::numbers::pi / 180;
    const double fx = mirrored ? -K_FINGER.x : K_FINGER.x, fy = K_FINGER.y;
    guide->rotation = rotation;
    guide->xScale = mirrored ? -1 : 1;
    guide->x = aim.x - (fx * std::cos(turn) - fy * std::sin(turn));
    guide->y = aim.y - (fx * std::sin(turn) + fy * std::cos(turn));
}

// Goes through picture(), so asking for the bounds of a picture not made yet builds it and adds it
// to the view.
engine::Bounds TutorialScene::shownBounds(Picture which) { return picture(which)->contentBounds(); }

}  // namespace play
