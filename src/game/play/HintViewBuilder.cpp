/*
 * Builds one badge per answer slot. For each dock, buildView has letterCount look up the block
 * that belongs in the slot, passes the count to buildBadge for the circle, number, caption and
 * dots, then places the finished group by the dock's own position. The side of the slot is decided
 * once per dock and drives both the badge's place and its inner layout, so the dots point at the
 * slot in either case.
 */
#include "game/play/HintViewBuilder.h"

#include "game/core/NormalizationModel.h"
#include "game/core/NormalizedReferenceFr.h"
#include "game/play/PlayLayout.h"
#include "game/shell/FontUtils.h"
#include "game/shell/PictureUtils.h"

namespace play {

namespace {

constexpr double K_CIRCLE_SIZE = 26;
constexpr double K_COUNT_SIZE = 18;
constexpr double K_COUNT_DROP = 1;     // the number sits a unit low on the circle
constexpr double K_CAPTION_SIZE = 10;
constexpr double K_CAPTION_GAP = 4;    // between the circle and its caption
// The dots are the circle picture scaled down: 26 * 0.1 gives 2.6 units across.
constexpr double K_DOT_SCALE = 0.1;
// Measured from centre to centre, so dots of 2.6 units leave gaps of 2.6.
constexpr double K_DOT_SPACING = 5.2;

}  // namespace

// The first block whose goodIndex equals the slot decides the count; blocks with another index are
// passed over.
size_t HintViewBuilder::letterCount(const core::GameState1& state, core::Number slot, const std::string& language) {
    if (!state.blockList) return 0;
    for (const auto& block : *state.blockList) {
        if (block.goodIndex != slot) continue;
        const std::string letters = block.characters.value_or("");
        // A byte count equals a letter count only for plain ASCII. An accented French letter takes
        // more than one byte in UTF-8, hence the normalized length below.
        if (language == "en") return letters.size();
        return core::NormalizationModel::getNormalizedStringLength(letters, core::NormalizedReferenceFr());
    }
    return 0;
}

std::vector<std::shared_ptr<engine::Group>> HintViewBuilder::buildView(
    const core::GameState1& state, const std::vector<std::shared_ptr<DockView>>& docks) const {
    const std::string language = kit_.language();
    const core::Number separator = state.separatorIndex.value_or(0);
    const core::Number shown = state.hintViewed.value_or(0);
    std::vector<std::shared_ptr<engine::Group>> badges;
    for (size_t i = 0; i < docks.size(); ++i) {
        // Slots count from 1 and docks from 0, so dock 0 is compared as slot 1.
        const auto slot = static_cast<core::Number>(i + 1);
        const bool above = PlayLayout::isHintAbove(slot, separator, docks.size());
        auto badge = buildBadge(letterCount(state, slot, language), above, i == 0);
        const double height = badge->contentHeight();
        badge->x = docks[i]->x;
        badge->y = docks[i]->y + (above ? -height : height);
        // With hintViewed at 2, badges 1 and 2 show and the rest stay hidden. The play screen sets
        // them all to 0 again and hands the count to its entry animation.
        badge->alpha = slot <= shown ? 1 : 0;
        badges.push_back(std::move(badge));
    }
    return badges;
}

// The insertion order must match the child positions in the header: circle 0, number 1, caption 2,
// dots from 3.
std::shared_ptr<engine::Group> HintViewBuilder::buildBadge(size_t count, bool above, bool withCaption) const {
    const engine::Display& display = kit_.display;
    auto badge = display.newGroup();
    badge->insert(shell::PictureUtils::newPicture(display, K_CIRCLE_PICTURE, K_CIRCLE_SIZE, K_CIRCLE_SIZE));

    auto number = badge->insert(display.newText(
        {.text = std::to_string(count), .font = shell::FontUtils::gameFont_bold, .fontSize = K_COUNT_SIZE}));
    number->y = K_COUNT_DROP;
    number->fill = K_COUNT_COLOR;

    // The caption stands on the far side of the circle from the slot, the dots on the near side.
    const double away = above ? -1 : 1;
    auto caption = badge->insert(display.newText({.text = kit_.texts.getTextWithLanguage(K_CAPTION_KEY, kit_.language()),
                                                  .font = shell::FontUtils::gameFont_light,
                                                  .fontSize = K_CAPTION_SIZE}));
    caption->y = away * (K_CIRCLE_SIZE / 2 + K_CAPTION_GAP + caption->height() / 2);
    caption->fill = kit_.color(shell::ThemeManager::K_GAME_PLAYGROUN_BLUE);
    // A badge without a visible caption still holds one, so its dots keep the same child
    // positions.
    caption->alpha = withCaption ? 1 : 0;

    const double dotSize = K_CIRCLE_SIZE * K_DOT_SCALE;
    for (size_t k = 0; k < K_DOT_COUNT; ++k) {
        auto dot = badge->insert(shell::PictureUtils::newPicture(display, K_CIRCLE_PICTURE, K_CIRCLE_SIZE, K_CIRCLE_SIZE));
        dot->xScale = dot->yScale = K_DOT_SCALE;
        // The first dot's centre lies 13 + 1.3 = 14.3 units from the circle's centre and the
        // fifth's 14.3 + 4 * 5.2 = 35.1, on the side opposite the caption.
        dot->y = -away * (K_CIRCLE_SIZE / 2 + dotSize / 2 + K_DOT_SPACING * static_cast<double>(k));
    }
    return badge;
}

}  // namespace play
