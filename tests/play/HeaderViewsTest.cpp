// The play screen's fixed furniture: the banner, the words-and-rank header, the coin and
// clover counters and the four joker buttons.
#include "game/play/ButtonJokersViewBuilder.h"
#include "game/play/CategoryViewBuilder.h"
#include "game/play/ChanceViewBuilder.h"
#include "game/play/StringFormatForNumber.h"
#include "game/play/TotalWordAndLevelViewBuilder.h"
#include "game/menus/PlayerCreditViewBuilder.h"
#include "game/shell/FontUtils.h"
#include "play/support/PlayWorld.h"

#include <gtest/gtest.h>

namespace {

using shell::ThemeManager;

// The texts anywhere under a group, in drawing order.
std::vector<std::string> textsIn(const engine::Group& group) {
    // Walks the tree depth first and adds a nested group's texts at the point where that group
    // stands among its siblings, which keeps the drawing order.
    std::vector<std::string> out;
    for (const auto& child : group.children()) {
        // A child that is neither a text nor a group fails both casts and adds nothing, so images
        // and rectangles are passed over.
        if (auto text = std::dynamic_pointer_cast<engine::Text>(child)) out.push_back(text->text());
        if (auto inner = std::dynamic_pointer_cast<engine::Group>(child)) {
            auto more = textsIn(*inner);
            out.insert(out.end(), more.begin(), more.end());
        }
    }
    return out;
}

// Builds the banner on three devices and measures its parts against the name's own width, so the
// test holds whatever the font makes of the text.
TEST(Banner, IsThirtyWiderThanTheNameAndAsHighAsTheDeviceSays) {
    struct Case {
        const char* device;
        double height, fontSize;
    };
    for (const Case& c : {Case{"iphone-sd", 32, 19}, Case{"iphone-tall", 32, 19}, Case{"ipad", 30, 17}}) {
        SCOPED_TRACE(c.device);
        playtest::PlayWorld world({.device = c.device});
        auto banner = play::CategoryViewBuilder(world.kit).buildView({"Fruits and berries"});
        // The order matters to the casts below: the band comes first, then the two lines, and the
        // name last, so that it is drawn over the band.
        ASSERT_EQ(banner->numChildren(), 4u);
        auto band = banner->childAs<engine::Rect>(0);
        auto top = banner->childAs<engine::Line>(1);
        auto bottom = banner->childAs<engine::Line>(2);
        auto name = banner->childAs<engine::Text>(3);
        ASSERT_TRUE(band && top && bottom && name);
        EXPECT_EQ(name->text(), "Fruits and berries");
        EXPECT_EQ(name->font(), shell::FontUtils::gameFont_light);
        EXPECT_EQ(name->fontSize(), c.fontSize);
        // The 30 is the total of both sides, which leaves 15 at each end of a centred name.
        EXPECT_DOUBLE_EQ(band->width, name->width() + 30);
        EXPECT_EQ(band->height, c.height);
        EXPECT_EQ(band->fill, world.color(ThemeManager::K_GAME_PLAYGROUN_CATEGORY_BG));
        EXPECT_EQ(name->fill, world.color(ThemeManager::K_GAME_PLAYGROUN_CATEGORY));
        EXPECT_EQ(top->stroke, world.color(ThemeManager::K_GAME_PLAYGROUN_CATEGORY_UPPER));
        EXPECT_EQ(bottom->stroke, world.color(ThemeManager::K_GAME_PLAYGROUN_CATEGORY_LOWER));
        // The lines run along the band's edges, measured from its middle: a height of 32 puts them
        // at -16 and 16, a height of 30 at -15 and 15.
        for (const auto& p : top->points) EXPECT_EQ(p.y, -c.height / 2);
        for (const auto& p : bottom->points) EXPECT_EQ(p.y, c.height / 2);
        for (const auto* line : {top.get(), bottom.get()}) {
            // The loops over the points above would pass on a line without points; this count
            // rules that out and makes the two indexes below valid.
            ASSERT_EQ(line->points.size(), 2u);
            EXPECT_EQ(line->points[0].x, -band->width / 2);
            EXPECT_EQ(line->points[1].x, band->width / 2);
        }
    }
}

// The builder receives the label in the singular and forms the plural itself, so the same "WORD"
// goes in for each count.
TEST(Header, ShowsTheCountItsLabelPluralFromTwoAndTheRank) {
    playtest::PlayWorld world;
    using play::TotalWordAndLevelViewBuilder;
    struct Case {
        core::Number value;
        const char* label;
    };
    // Zero takes the singular like one, and the plural starts at 2. The 1500 also shows that the
    // count is written without a thousands separator.
    for (const Case& c : {Case{0, "WORD"}, Case{1, "WORD"}, Case{2, "WORDS"}, Case{1500, "WORDS"}}) {
        auto header = TotalWordAndLevelViewBuilder(world.kit).buildView({c.value, "WORD", "Beginner"});
        ASSERT_EQ(header->numChildren(), 4u);
        // The children are fetched by the builder's own index constants, so a reordering there
        // must move the constants along with the children.
        auto anchor = header->childAs<engine::Rect>(TotalWordAndLevelViewBuilder::K_ANCHOR);
        auto count = header->childAs<engine::Text>(TotalWordAndLevelViewBuilder::K_COUNT);
        auto label = header->childAs<engine::Text>(TotalWordAndLevelViewBuilder::K_LABEL);
        auto plate = header->childAs<engine::Group>(TotalWordAndLevelViewBuilder::K_RANK_PLATE);
        ASSERT_TRUE(anchor && count && label && plate);
        // The anchor is a rectangle that is present among the children but fully transparent.
        EXPECT_EQ(anchor->alpha, 0);
        EXPECT_EQ(count->text(), std::to_string(c.value));
        EXPECT_EQ(count->fontSize(), 45);
        EXPECT_EQ(count->y, -10);
        EXPECT_EQ(count->fill, world.color(ThemeManager::K_GAME_PLAYGROUN_WORD_NUMBER));
        EXPECT_EQ(label->text(), c.label) << c.value;
        EXPECT_EQ(label->y, 15);
        EXPECT_EQ(label->fill, world.color(ThemeManager::K_GAME_PLAYGROUN_MOTS));
        EXPECT_EQ(plate->y, 26);
        // The bar and the rank title are children of the plate, not of the header, so their bounds
        // are compared with each other inside the plate.
        auto bar = plate->childAs<engine::RoundedRect>(0);
        auto rank = plate->childAs<engine::Text>(TotalWordAndLevelViewBuilder::K_PLATE_RANK_TITLE);
        ASSERT_TRUE(bar && rank);
        EXPECT_EQ(bar->width, 100);
        EXPECT_EQ(bar->height, 1);
        EXPECT_EQ(rank->text(), "Beginner");
        EXPECT_EQ(rank->fontSize(), 13);
        // Heights grow downward, so the title's top must not lie above the bar's bottom edge.
        // Taking off 1e-9 lets the two touch despite rounding.
        EXPECT_GT(rank->contentBounds().yMin, bar->contentBounds().yMax - 1e-9) << "just below the bar";
    }
}

// Places are checked through the bounds in content coordinates, first the background against the
// screen, then the coin and the number against that background.
TEST(CoinCounter, ReadsThePointsPlainlyEndingBesideItsCoinInTheTopRightCorner) {
    for (const char* device : {"iphone-sd", "iphone-tall", "ipad"}) {
        SCOPED_TRACE(device);
        playtest::PlayWorld world({.device = device});
        auto view = menus::PlayerCreditViewBuilder(world.kit.display, world.kit.theme).buildView({200});
        ASSERT_EQ(view->numChildren(), 3u);
        // The named members must be the very objects in the group, in this drawing order, so that
        // code holding a member changes what is on the screen.
        EXPECT_EQ(view->child(0), view->background);
        EXPECT_EQ(view->child(1), view->scoreText);
        EXPECT_EQ(view->child(2), view->scoreImage);
        EXPECT_EQ(view->x, 0);
        EXPECT_EQ(view->scoreText->text(), "200");
        EXPECT_EQ(view->scoreText->fill, world.color(ThemeManager::K_GAME_PLAYGROUN_POINTS));
        const auto bg = view->background->contentBounds();
        // The background is transparent, yet it is the frame from which the places of the coin and
        // the number are measured.
        EXPECT_EQ(view->background->alpha, 0);
        // On a content 320 wide the frame ends at 316.8 and is 64 wide, so it starts at 252.8.
        EXPECT_NEAR(bg.xMax, world.width() * 0.99, 1e-9);
        EXPECT_NEAR(bg.yMin, world.height() * 0.013, 1e-9);
        EXPECT_NEAR(bg.width(), world.width() * 0.2, 1e-9);
        const auto coin = view->scoreImage->contentBounds();
        EXPECT_NEAR(coin.xMax, bg.xMax, 1e-9);
        EXPECT_NEAR(coin.center().y, bg.center().y, 1e-9);
        const auto number = view->scoreText->contentBounds();
        EXPECT_LT(number.xMax, coin.xMin);
        // Together with the line before, this keeps the gap between number and coin above 0 and
        // below 4, without fixing it to one value.
        EXPECT_GT(number.xMax, coin.xMin - 4) << "just left of the coin";
        EXPECT_NEAR(number.center().y, bg.center().y, 1e-9);
    }
}

// The font size depends on the number of digits: 19 up to three, 17 from four on.
TEST(CloverCounter, ReadsThreeDigitsAndShrinksFromFour) {
    playtest::PlayWorld world;
    struct Case {
        core::Number move;
        const char* text;
        double size;
    };
    // 999 and 1000 stand on either side of the change in size; 7 and 42 show one and two leading
    // zeros.
    for (const Case& c : {Case{7, "007", 19}, Case{42, "042", 19}, Case{999, "999", 19}, Case{1000, "1000", 17}}) {
        auto view = play::ChanceViewBuilder(world.kit).buildView({c.move});
        ASSERT_EQ(view->numChildren(), 3u);
        EXPECT_EQ(view->child(0), view->bg);
        EXPECT_EQ(view->child(1), view->image);
        EXPECT_EQ(view->child(2), view->move);
        EXPECT_EQ(view->move->text(), c.text);
        EXPECT_EQ(view->move->fontSize(), c.size);
        EXPECT_EQ(view->move->fill, world.color(ThemeManager::K_CLOVER_GREEN));
        const auto bg = view->bg->contentBounds();
        EXPECT_NEAR(bg.xMax, world.width(), 1e-9);
        EXPECT_NEAR(bg.yMin, world.height() * 0.07, 1e-9);
        // The image is placed from the right edge of the frame, 0.23 of the frame's width inward,
        // so it moves along with the frame.
        EXPECT_NEAR(view->image->x, bg.xMax - 0.23 * bg.width(), 1e-9);
        EXPECT_NEAR(view->image->contentBounds().width(), 46 * 0.6, 1e-9);
        // The drawn image is 46 * 0.6 = 27.6 wide, and 27.6 / 2.4 = 11.5, so the number ends 11.5
        // to the left of the image's x. Fixing its right end lets a longer number grow to the
        // left.
        EXPECT_NEAR(view->move->contentBounds().xMax, view->image->x - 46 * 0.6 / 2.4, 1e-9);
    }
}

TEST(CloverCounter, PadsTheChanceCountToThreeDigits) {
    using play::StringFormatForNumber::K_TYPE_LUCK;
    using play::StringFormatForNumber::stringFitFormat;
    // Padding adds zeros up to three digits but does not cut a longer number, so 12345 stays
    // whole. The last row passes another kind and gets the plain number.
    const std::vector<std::tuple<int, core::Number, std::string>> cases = {
        {K_TYPE_LUCK, 0, "000"}, {K_TYPE_LUCK, 7, "007"}, {K_TYPE_LUCK, 42, "042"},
        {K_TYPE_LUCK, 999, "999"}, {K_TYPE_LUCK, 12345, "12345"}, {1, 7, "7"}};
    for (const auto& [kind, n, text] : cases) EXPECT_EQ(stringFitFormat(kind, n), text) << kind << " " << n;
}

// Builds the four buttons one by one and checks each by its position in the list, because place,
// lift and text all depend on that position.
TEST(JokerButtons, StandHintRemoveShowSkipAlongTheBottomEdgeWithTheHintAlonePlusText) {
    for (const char* device : {"iphone-sd", "iphone-tall", "ipad"}) {
        SCOPED_TRACE(device);
        playtest::PlayWorld world({.device = device});
        const play::ButtonJokersViewBuilder builder(world.kit);
        // The order here is the order on the screen from left to right; the index i below relies
        // on it.
        const std::vector<std::shared_ptr<engine::Group>> buttons = {
            builder.initButtonHint(), builder.initButtonRemoveBlock(), builder.initButtonShowBlock(),
            builder.initButtonSkip()};
        // How far each button's lowest edge stays above the bottom of the screen, in the order of
        // the list.
        const double lifts[] = {3, 5, 5, 6};
        for (size_t i = 0; i < buttons.size(); ++i) {
            const auto& button = *buttons[i];
            // Body, strip and symbol, in that order; the symbol at index 2 is what the checks
            // after the loop measure.
            ASSERT_EQ(button.numChildren(), 3u);
            EXPECT_EQ(button.alpha, 0);
            auto body = button.childAs<engine::Image>(0);
            auto strip = button.childAs<engine::Rect>(1);
            ASSERT_TRUE(body && strip);
            EXPECT_EQ(body->width, 45);
            EXPECT_EQ(body->height, 12);
            EXPECT_EQ(body->fill, world.color(ThemeManager::K_GAME_PLAYGROUN_JOKER_BODY));
            EXPECT_EQ(strip->width, 45);
            EXPECT_EQ(strip->height, 2);
            EXPECT_EQ(strip->fill, world.color(ThemeManager::K_GAME_PLAYGROUND_JOKER_LOWER));
            EXPECT_NEAR(strip->contentBounds().yMin, body->contentBounds().yMax, 1e-9) << "directly under";
            const auto box = button.contentBounds();
            // The four stand on the inner fifths of the width: at 64, 128, 192 and 256 on a
            // content 320 wide.
            EXPECT_NEAR(box.center().x, world.width() * static_cast<double>(i + 1) / 5, 1e-9) << i;
            EXPECT_NEAR(box.yMax, world.height() - lifts[i], 1e-9) << i;
            // The empty list for the other three shows that their symbols contain no text at any
            // depth.
            EXPECT_EQ(textsIn(button), i == 0 ? std::vector<std::string>{"?"} : std::vector<std::string>{}) << i;
        }
        // The hint's circle sinks 4 below the body's centre line; the arrows stand on it.
        EXPECT_NEAR(buttons[0]->child(2)->contentBounds().yMax, buttons[0]->child(0)->contentBounds().center().y + 4, 1e-9);
        EXPECT_NEAR(buttons[1]->child(2)->contentBounds().yMax, buttons[1]->child(0)->contentBounds().center().y, 1e-9);
        // The skip button's symbol reaches 2 below the centre line, where that of the remove
        // button ends on the line itself.
        EXPECT_NEAR(buttons[3]->child(2)->contentBounds().yMax, buttons[3]->child(0)->contentBounds().center().y + 2, 1e-9);
    }
}

}  // namespace
