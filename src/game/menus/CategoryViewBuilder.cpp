/*
 * Builds the row for one category: a coloured tile with the name, the solved count, and either a
 * ribbon for a new challenge or the medals. forDevice picks the sizes, and buildView passes that
 * layout on to the helpers that draw the tile, ribbon and medals. Parts are placed from the tile's
 * centre, so a caller can position the finished row through its x and y alone. The row also
 * carries its entry, which the tap handling reads later.
 */
#include "game/menus/CategoryViewBuilder.h"

#include "game/core/BlockColorType.h"
#include "game/core/StringUtils.h"
#include "game/shell/FontUtils.h"

namespace menus {

using shell::FontUtils::gameFont_bold;
using shell::FontUtils::gameFont_light;
using shell::ThemeManager;

// Only the exact text "iPad" gets the compact layout; any other model gets the large one. The list
// builder calls this with the same model and width as buildView, so the spacing of the column
// matches the height of the tiles.
CategoryRowLayout CategoryRowLayout::forDevice(const std::string& model, double contentWidth) {
    const double width = 0.999 * contentWidth;
    if (model == "iPad") {
        return {.rowWidth = width, .rowHeight = 50, .nameLimit = 60, .nameSize = 10, .nameBoxHeight = 15,
                .countSize = 8, .firstRowY = 30, .ribbonX = 90, .medalsX = -70, .medalsY = 17,
                .firstMedalX = -2.5 * CategoryViewBuilder::K_MEDAL_WIDTH, .medalScale = 0.5};
    }
    return {.rowWidth = width, .rowHeight = 100, .nameLimit = 24, .nameSize = 18, .nameBoxHeight = 24,
            .countSize = 15, .firstRowY = 55, .ribbonX = 80, .medalsX = 0, .medalsY = 25,
            .firstMedalX = -4 * CategoryViewBuilder::K_MEDAL_WIDTH, .medalScale = 1};
}

namespace CategoryViewBuilder {

namespace {

constexpr const char* kPictures = "assets/ui/menus2/";
constexpr double kTextInset = 8;  // from the row's left edge to its texts

std::string wordsText(const CategoryViewServices& s) {
    return s.localization.getTextWithLanguage("category.words",
                                              s.selection.modeSelected.value_or(shell::SharedSelectionMode::MODE_EN));
}

// The result can be null; callers test it and leave the picture out, so the texts still appear.
std::shared_ptr<engine::Image> picture(const CategoryViewServices& s, const std::string& file, double w, double h) {
    return s.display.newImage(kPictures + file, w, h);
}

// The tile: the body in the row's colour, a 2-unit upper border and a faint 1-unit lower one,
// both inside the body's height.
std::shared_ptr<engine::Group> frame(const CategoryViewServices& s, const CategoryRowLayout& l, core::Number colour) {
    auto group = s.display.newGroup();
    auto body = group->insert(s.display.newRect(l.rowWidth, l.rowHeight));
    // A colour number for which there is no body colour gives a white tile; the upper border falls
    // back in the same way.
    body->fill = s.blockColors.initBodyColor(static_cast<int>(colour)).value_or(engine::Color::white());
    auto upper = group->insert(s.display.newRect(l.rowWidth, 2));
    // Moved in by half the strip's thickness: on a tile 100 high the upper strip is centred at -49
    // and covers -50 to -48, and the lower one is centred at 49.5 and covers 49 to 50.
    upper->y = -l.rowHeight / 2 + 1;
    upper->fill = s.blockColors.initUpperBorderColor(static_cast<int>(colour)).value_or(engine::Color::white());
    auto lower = group->insert(s.display.newRect(l.rowWidth, 1));
    lower->y = l.rowHeight / 2 - 0.5;
    lower->fill = s.blockColors.initLowerBorderColor().withAlpha(0.1f);
    return group;
}

std::shared_ptr<engine::Group> ribbon(const CategoryViewServices& s, const CategoryRowLayout& l) {
    constexpr double width = 145, height = 25;
    const engine::Color tint = s.theme.getColor(ThemeManager::K_GAME_CATEGORY_UNLOCKED);
    auto group = s.display.newGroup();
    group->name = "ribbon";
    auto band = group->insert(s.display.newRect(width, height));
    band->fill = tint.withAlpha(0.1f);
    auto line = group->insert(s.display.newRect(width, 2));
    // Half the band's height plus half the line's, 12.5 + 1 = 13.5, so the line lies directly
    // under the band.
    line->y = height / 2 + 1;
    line->fill = engine::Color::black().withAlpha(0.2f);
    // Where the text begins without an icon: -72.5 + 4 = -68.5. With one, the icon is centred at
    // -62.5 and the text moves to -62.5 + 6 + 4 = -52.5, keeping the same 4-unit gap.
    double textLeft = -width / 2 + 4;
    if (auto icon = picture(s, "quorvane-plus-theme.png", 12, 12)) {
        icon->x = -width / 2 + 4 + 6;
        group->insert(icon);
        textLeft = icon->x + 6 + 4;
    }
    auto text = group->insert(s.display.newText({.text = K_RIBBON_TEXT, .font = gameFont_bold, .fontSize = 9}));
    text->anchorX = 0;
    text->x = textLeft;
    text->fill = tint.withAlpha(0.4f);
    group->x = l.ribbonX;
    return group;
}

// One medal with its goal and the word "words" on its face.
std::shared_ptr<engine::Group> medal(const CategoryViewServices& s, int goal, bool earned, const std::string& words) {
    auto group = s.display.newGroup();
    group->name = earned ? "medalEarned" : "medalNext";
    if (auto image = picture(s, earned ? "plonkett-medal-on.png" : "plonkett-medal-off.png", K_MEDAL_WIDTH,
                             K_MEDAL_HEIGHT)) {
        group->insert(image);
    }
    const engine::Color tint =
        s.theme.getColor(earned ? ThemeManager::K_GAME_PROGRESSION_UNLOCK : ThemeManager::K_GAME_PROGRESSION_LOCK);
    // The face's centre lies a little below the picture's, under the ribbon's ends.
    auto number = group->insert(s.display.newText({.text = std::to_string(goal), .font = gameFont_bold, .fontSize = 8}));
    number->y = -2;
    number->fill = tint;
    auto label = group->insert(s.display.newText({.text = words, .font = gameFont_bold, .fontSize = 7}));
    label->y = 5.5;
    label->fill = tint;
    return group;
}

// Shows the medals already earned and, after them, the next one to reach. At level 3 the first two
// are earned and the third is the next goal; at level 0 the group stays empty.
std::shared_ptr<engine::Group> medals(const CategoryViewServices& s, const CategoryRowLayout& l, core::Number solved) {
    auto group = s.display.newGroup();
    group->name = "medals";
    const int level = medalLevel(solved);
    const std::string words = wordsText(s);
    // With every goal reached, level is one more than the number of goals, so the second test
    // keeps the index inside the table.
    for (int i = 1; i <= level && i <= static_cast<int>(K_MEDAL_GOALS.size()); ++i) {
        auto one = group->insert(medal(s, K_MEDAL_GOALS[static_cast<size_t>(i - 1)], i < level, words));
        one->x = l.firstMedalX + (i - 1) * K_MEDAL_WIDTH;
    }
    group->x = l.medalsX;
    group->y = l.medalsY;
    // The scale also shrinks the distances inside the group: at 0.5, a first medal at -2.5 widths
    // ends up 1.25 widths left of medalsX.
    group->xScale = group->yScale = l.medalScale;
    return group;
}

}  // namespace

// Gives 0 when no word is solved, otherwise one more than the number of goals reached, so two
// goals reached give 3. medals relies on that extra one to show the goal ahead.
int medalLevel(core::Number wordAchieved) {
    if (wordAchieved <= 0) return 0;
    int level = 1;
    for (int goal : K_MEDAL_GOALS) {
        if (wordAchieved >= goal) ++level;
    }
    return level;
}

// The limit counts bytes, not letters, and the three dots come on top of it. With a limit of 24, a
// name of 24 bytes is shown whole and one of 25 is cut.
std::string shownName(const std::string& name, size_t limit) {
    if (name.size() <= limit) return name;
    return std::string(core::StringUtils::cutAtLetter(name, limit)) + "...";
}

std::shared_ptr<CategoryRow> buildView(const CategoryViewServices& s, const core::CategoryListEntry& entry) {
    const auto l = CategoryRowLayout::forDevice(s.device.model, s.display.contentWidth());
    const engine::Color ink =
        entry.themeType == core::BlockColorType::K_TYPE_LIGHT_GREY ? engine::Color::black() : engine::Color::white();
    auto row = CategoryRow::create();
    row->data = entry;
    row->name = "category:" + entry.categoryIndex;
    row->insert(frame(s, l, entry.themeType));

    // Shared by both texts, whose anchors are at their left edge. At a content width of 320 the
    // tile is 319.68 wide and the texts begin at -151.84.
    const double left = -l.rowWidth / 2 + kTextInset;
    auto name = row->insert(s.display.newText({.text = shownName(entry.categoryName, l.nameLimit),
                                               .font = gameFont_bold,
                                               .fontSize = l.nameSize,
                                               .width = l.rowWidth - 10,
                                               .height = l.nameBoxHeight,
                                               .align = engine::TextAlign::left}));
    name->anchorX = 0;
    name->anchorY = 0;
    name->x = left;
    // The name's top lies 8% of the tile's height below its upper edge: -50 + 8 = -42 on a tile
    // 100 high, -25 + 4 = -21 on one 50 high.
    name->y = -l.rowHeight / 2 + l.rowHeight * 0.08;
    name->fill = ink;

    auto count = row->insert(s.display.newText(
        {.text = std::to_string(entry.wordAchieved) + "/" + std::to_string(entry.totalWord) + " " + wordsText(s),
         .font = gameFont_light,
         .fontSize = l.countSize}));
    count->anchorX = 0;
    count->anchorY = 0;
    count->x = left;
    // Uses the fixed height of the name's box, so the count keeps its place however long the name
    // is: -42 + 24 = -18 on the large layout.
    count->y = name->y + l.nameBoxHeight;
    count->fill = ink;

    // Without a ribbon an empty group takes its place, so the row has a child here either way. The
    // flag is compared with true and false separately; a value equal to neither would give a row
    // with no ribbon and no medals.
    row->insert(entry.newChallenge == true ? ribbon(s, l) : s.display.newGroup());
    if (entry.newChallenge == false) row->insert(medals(s, l, entry.wordAchieved));
    return row;
}

}  // namespace CategoryViewBuilder
}  // namespace menus
