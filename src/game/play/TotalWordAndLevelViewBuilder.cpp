/*
 * Builds the header as one group: an invisible anchor, the count, its label and a nested plate
 * with the rank title. Texts take their colours from the kit's theme, and positions are relative
 * to the group, whose own place is left to the caller. The order of insertion must match the child
 * positions published in the class, since code that rewrites the texts in place finds them by
 * index.
 */
#include "game/play/TotalWordAndLevelViewBuilder.h"

#include "game/shell/FontUtils.h"

namespace play {

namespace {

constexpr double K_COUNT_SIZE = 45;
constexpr double K_COUNT_Y = -10;
constexpr double K_LABEL_SIZE = 17;
constexpr double K_LABEL_Y = 15;
constexpr double K_PLATE_Y = 26;
constexpr double K_BAR_WIDTH = 100;
constexpr double K_BAR_HEIGHT = 1;
constexpr double K_BAR_RADIUS = 1;
constexpr float K_BAR_ALPHA = 0.05f;
constexpr double K_RANK_SIZE = 13;
constexpr double K_RANK_GAP = 1;  // between the bar and the rank title

}  // namespace

// Zero and one both keep the singular, and the plural is a plain "S" added to the description: 1
// gives "WORD", 2 gives "WORDS".
std::string TotalWordAndLevelViewBuilder::labelFor(const core::TotalWordAndLevelModel& model) {
    return model.value > 1 ? model.description + "S" : model.description;
}

std::shared_ptr<engine::Group> TotalWordAndLevelViewBuilder::buildView(const core::TotalWordAndLevelModel& model) const {
    using shell::ThemeManager;
    const engine::Display& display = kit_.display;
    auto header = display.newGroup();
    // Fully transparent, yet it must stay: it fills child position 0, and without it the count,
    // label and plate would each slip down by one index.
    header->insert(display.newRect(1, 1))->alpha = 0;

    auto count = header->insert(display.newText(
        {.text = std::to_string(model.value), .font = shell::FontUtils::gameFont_bold, .fontSize = K_COUNT_SIZE}));
    count->y = K_COUNT_Y;
    count->fill = kit_.color(ThemeManager::K_GAME_PLAYGROUN_WORD_NUMBER);

    auto label = header->insert(
        display.newText({.text = labelFor(model), .font = shell::FontUtils::gameFont_light, .fontSize = K_LABEL_SIZE}));
    label->y = K_LABEL_Y;
    label->fill = kit_.color(ThemeManager::K_GAME_PLAYGROUN_MOTS);

    header->insert(buildRankPlate(model.rank))->y = K_PLATE_Y;
    return header;
}

std::shared_ptr<engine::Group> TotalWordAndLevelViewBuilder::buildRankPlate(const std::string& rank) const {
    using shell::ThemeManager;
    const engine::Display& display = kit_.display;
    auto plate = display.newGroup();
    plate->insert(display.newRoundedRect(K_BAR_WIDTH, K_BAR_HEIGHT, K_BAR_RADIUS))->fill =
        kit_.color(ThemeManager::K_GAME_PLAYGROUN_POINTS_BORDER).withAlpha(K_BAR_ALPHA);
    auto title = plate->insert(
        display.newText({.text = rank, .font = shell::FontUtils::gameFont_light, .fontSize = K_RANK_SIZE}));
    // Half the bar, the gap and half the title's own height put the title's top edge 1 unit under
    // the bar: a title 16 high gets 0.5 + 1 + 8 = 9.5. The height is read from the built text, so
    // the title must exist first.
    title->y = K_BAR_HEIGHT / 2 + K_RANK_GAP + title->height() / 2;
    title->fill = kit_.color(ThemeManager::K_GAME_PLAYGROUN_CATEGORY);
    return plate;
}

}  // namespace play
