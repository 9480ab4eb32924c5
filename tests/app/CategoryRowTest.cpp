// One row of the category list from its entry: medals and ribbon by progress, the name's cut,
// the texts' colour, and the row's parts staying inside it on each device class.
#include "app/support/GameHarness.h"
#include "app/support/PictureProfiles.h"
#include "game/core/BlockColorType.h"
#include "game/menus/CategoryListModel.h"
#include "game/menus/CategoryListViewBuilder.h"
#include "game/menus/CategoryViewBuilder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

namespace {

using core::CategoryListEntry;
using menus::CategoryRow;
namespace Builder = menus::CategoryViewBuilder;

// Builds category rows with the game's own view builder in a headless game and reads their parts
// back by position: child 0 is the frame, 1 the name, 2 the count, 3 the ribbon's group and 4,
// where present, the medals' group. Rows owns the game for one device, entry() makes the data of a
// row and medalsOf() turns the drawn medals into plain values to compare. The first tests look at
// single rows, the last one at two rows laid out by CategoryListModel. A new order of a row's
// children has to be followed in the indices here.
struct Rows {
    explicit Rows(const char* device = "iphone-tall") : game({.device = device}) {
        game.startOnBlank();
    }

    menus::CategoryViewServices views() {
        auto& app = game.app;
        return {app.engine.display(), app.theme, app.blockColors, app.localization, app.selection, app.platform.device};
    }
    std::shared_ptr<CategoryRow> build(const CategoryListEntry& entry) { return Builder::buildView(views(), entry); }

    apptest::GameHarness game;
};

// The newChallenge value has three states: false gives a medals group, true the ribbon, and an
// absent value neither. The total is fixed at 300, which is why the count reads "5/300 words"
// further down.
CategoryListEntry entry(core::Number solved, std::optional<bool> newChallenge, std::string name = "WILD ANIMALS") {
    return {.categoryName = std::move(name), .categoryIndex = "cat0075", .wordAchieved = solved, .totalWord = 300,
            .newChallenge = newChallenge, .themeType = core::BlockColorType::K_TYPE_MINT};
}

// The goals on the medals of a row, and whether each is earned.
struct Medal {
    std::string goal;
    bool earned;
    // Lets whole lists of medals be compared in one EXPECT_EQ, order included.
    bool operator==(const Medal&) const = default;
};
std::vector<Medal> medalsOf(const CategoryRow& row) {
    std::vector<Medal> medals;
    // Rows with a ribbon, or with no challenge value, stop at four children, so index 4 exists
    // only past this check.
    if (row.numChildren() < 5) return medals;
    for (const auto& child : row.childAs<engine::Group>(4)->children()) {
        auto medal = std::dynamic_pointer_cast<engine::Group>(child);
        // The goal comes from the drawn text, while earned or not shows only in the name of the
        // medal's group.
        medals.push_back({medal->childAs<engine::Text>(1)->text(), medal->name == "medalEarned"});
    }
    return medals;
}

TEST(CategoryRow, MedalsAndRibbonFollowTheProgress) {
    Rows rows;
    struct Case {
        core::Number solved;
        std::optional<bool> newChallenge;
        bool ribbon;
        std::vector<Medal> medals;
    };
    const std::vector<Medal> allEarned = {{"20", true}, {"30", true}, {"50", true}, {"100", true}, {"150", true}, {"200", true}};
    // A row shows the goals reached and the next one still open: 20 solved gives 20 earned and 30
    // open, 19 gives just 20 open. With nothing solved there is no medal, and from 200 on no open
    // goal is left.
    const std::vector<Case> cases = {
        {0, false, false, {}},
        {19, false, false, {{"20", false}}},
        {20, false, false, {{"20", true}, {"30", false}}},
        {199, false, false, {{"20", true}, {"30", true}, {"50", true}, {"100", true}, {"150", true}, {"200", false}}},
        {200, false, false, allEarned},
        {280, false, false, allEarned},
        {0, true, true, {}},
        {19, true, true, {}},
        {200, true, true, {}},
        {20, std::nullopt, false, {}},
        {200, std::nullopt, false, {}},
    };
    for (const Case& c : cases) {
        const auto row = rows.build(entry(c.solved, c.newChallenge));
        const std::string label = std::to_string(c.solved) + " solved, challenge " +
                                  (c.newChallenge ? (*c.newChallenge ? "true" : "false") : "absent");
        // An absent optional does not equal false, so only a real false expects five children. The
        // medals group is there even at 0 solved, just empty.
        EXPECT_EQ(row->numChildren(), c.newChallenge == false ? 5u : 4u) << label;
        // The ribbon's group keeps index 3 in every case and is merely empty without a ribbon, so
        // the medals can stay at index 4.
        EXPECT_EQ(row->childAs<engine::Group>(3)->numChildren() > 0, c.ribbon) << label;
        EXPECT_EQ(medalsOf(*row), c.medals) << label;
        EXPECT_EQ(row->data, entry(c.solved, c.newChallenge)) << label;
    }
    const auto ribbon = rows.build(entry(0, true))->childAs<engine::Group>(3);
    bool hasText = false;
    for (const auto& part : ribbon->children()) {
        if (auto text = std::dynamic_pointer_cast<engine::Text>(part)) hasText = text->text() == "NEW CHALLENGING WORDS";
    }
    EXPECT_TRUE(hasText);
}

TEST(CategoryRow, MedalLevelsStepAtEachGoal) {
    // For a positive count the level is one more than the number of goals reached: 100 reaches 20,
    // 30, 50 and 100, so level 5. Zero and negative counts give 0, and 7 is the top.
    const std::vector<std::pair<core::Number, int>> cases = {{-3, 0}, {0, 0},   {1, 1},   {19, 1},  {20, 2},
                                                             {29, 2}, {30, 3},  {49, 3},  {50, 4},  {99, 4},
                                                             {100, 5}, {149, 5}, {150, 6}, {199, 6}, {200, 7}, {5000, 7}};
    for (const auto& [solved, level] : cases) EXPECT_EQ(Builder::medalLevel(solved), level) << solved;
}

TEST(CategoryRow, LongNamesAreCutAtWholeLettersByDeviceClass) {
    struct Case {
        const char* device;
        std::string name;
        std::string shown;
    };
    const std::string x24(24, 'X'), x60(60, 'X');
    // The limit is 24 bytes on the phones and 60 on the iPad, the dots not counted. É takes two
    // bytes: 22 letters and É make exactly 24 and stay, while 23 letters and É make 25, so the cut
    // falls back to before the É.
    const std::vector<Case> cases = {
        {"iphone-tall", x24, x24},
        {"iphone-tall", x24 + "Y", x24 + "..."},
        {"iphone-sd", std::string(23, 'A') + "ÉB", std::string(23, 'A') + "..."},  // É spans bytes 24 and 25
        {"iphone-sd", std::string(22, 'A') + "ÉB", std::string(22, 'A') + "É..."},
        {"ipad", x24 + "Y", x24 + "Y"},
        {"ipad", x60, x60},
        {"ipad", x60 + "Y", x60 + "..."},
        {"ipad", std::string(59, 'A') + "ÈS", std::string(59, 'A') + "..."},
    };
    for (const Case& c : cases) {
        // The device is fixed when the game is made, so each case needs a game of its own.
        Rows rows(c.device);
        const auto row = rows.build(entry(0, false, c.name));
        const auto name = row->childAs<engine::Text>(1)->text();
        EXPECT_EQ(name, c.shown) << c.device << " " << c.name;
        EXPECT_EQ(row->data.categoryName, c.name) << "the entry keeps the whole name";
    }
}

TEST(CategoryRow, TextsAreBlackOnLightGreyRowsOnly) {
    Rows rows;
    for (int colour = 1; colour <= 12; ++colour) {
        CategoryListEntry e = entry(5, false);
        e.themeType = colour;
        const auto row = rows.build(e);
        const engine::Color ink =
            colour == core::BlockColorType::K_TYPE_LIGHT_GREY ? engine::Color::black() : engine::Color::white();
        EXPECT_EQ(row->childAs<engine::Text>(1)->fill, ink) << colour;
        EXPECT_EQ(row->childAs<engine::Text>(2)->fill, ink) << colour;
        EXPECT_EQ(row->childAs<engine::Text>(2)->text(), "5/300 words") << colour;
        const auto frame = row->childAs<engine::Group>(0);
        // Expected colours are asked of the same blockColors object the builder is given, so a new
        // palette needs no change here.
        EXPECT_EQ(frame->childAs<engine::Rect>(0)->fill, rows.game.app.blockColors.initBodyColor(colour)) << colour;
        EXPECT_EQ(frame->childAs<engine::Rect>(1)->fill, rows.game.app.blockColors.initUpperBorderColor(colour)) << colour;
    }
}

// Every part of a row stays inside the row, the texts do not run into the medals or the
// ribbon, and rows stand their height plus 3 apart, on each device class.
struct RowLayout : ::testing::TestWithParam<const char*> {};

TEST_P(RowLayout, PartsStayInsideTheirRowAndRowsDoNotOverlap) {
    Rows rows(GetParam());
    // Two crowded rows: 199 solved draws six medals, five earned and the 200 still open, and the
    // other row has the ribbon beside a long name.
    const std::vector<CategoryListEntry> entries = {entry(199, false, "INSECTES ET PETITES BETES"),
                                                    entry(30, true, "ECOLOGIE ET ENVIRONNEMENT")};
    const auto views = rows.views();
    const menus::CategoryListModel model(entries, views);
    const auto built = model.getView();
    ASSERT_EQ(built.size(), 2u);
    auto& stage = rows.game.app.engine.display().stage();
    // The rows go on the stage before they are measured, because their bounds are compared with
    // the screen from 0 to its width.
    for (const auto& row : built) stage.insert(row);
    const double width = rows.game.app.engine.display().contentWidth();
    const auto layout = menus::CategoryRowLayout::forDevice(rows.game.app.platform.device.model, width);
    EXPECT_DOUBLE_EQ(built[0]->y, layout.firstRowY);
    EXPECT_DOUBLE_EQ(built[1]->y - built[0]->y, layout.rowHeight + 3);
    for (const auto& row : built) {
        EXPECT_DOUBLE_EQ(row->x, width / 2);
        // The frame alone is the measure. The bounds of the whole row would grow with a part that
        // sticks out and so hide it.
        const engine::Bounds box = row->childAs<engine::Group>(0)->contentBounds();
        EXPECT_NEAR(box.height(), layout.rowHeight, 1e-9);
        EXPECT_GE(box.xMin, 0);
        EXPECT_LE(box.xMax, width);
        for (size_t part = 1; part < row->numChildren(); ++part) {
            const engine::Bounds b = row->child(part)->contentBounds();
            // A ribbon group without a ribbon has nothing to measure.
            if (b.isEmpty()) continue;
            EXPECT_GE(b.yMin, box.yMin - 0.5) << GetParam() << " part " << part;
            EXPECT_LE(b.yMax, box.yMax + 0.5) << GetParam() << " part " << part;
            EXPECT_GE(b.xMin, box.xMin) << GetParam() << " part " << part;
            EXPECT_LE(b.xMax, box.xMax) << GetParam() << " part " << part;
        }
        for (size_t part = 3; part < row->numChildren(); ++part) {
            const engine::Bounds b = row->child(part)->contentBounds();
            if (b.isEmpty()) continue;
            const auto name = std::dynamic_pointer_cast<engine::Text>(row->child(1));
            const auto count = std::dynamic_pointer_cast<engine::Text>(row->child(2));
            for (const auto& text : {name, count}) {
                // A text's box is wider than its letters: compare with the line it draws.
                const engine::Bounds t = text->contentBounds();
                const double inkRight = t.xMin + text->layout().width;
                // One of three is enough: the part lies below the text, with an overlap of 1
                // allowed, to the right of its letters, or above it.
                const bool apart = b.yMin >= t.yMax - 1 || b.xMin >= inkRight || b.yMax <= t.yMin;
                EXPECT_TRUE(apart) << GetParam() << " part " << part << " meets " << text->text();
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Profiles, RowLayout, apptest::pictureProfiles(), apptest::profileTestName);

}  // namespace
