/*
 * Turns a colour number into a theme key by arithmetic and looks that key up in the theme. bodyKey
 * makes the range check for the other methods: its empty result passes through upperBorderKey and
 * colorOf, so the theme is not asked about a number out of range.
 */
#include "game/shell/BlockColorHelper.h"

#include "game/core/BlockColorType.h"

namespace shell {

// The theme lists each colour's body and then its upper border, grapefruit first, in the
// order of the colour numbers.
std::optional<int> BlockColorHelper::bodyKey(std::optional<int> colorType) {
    if (!colorType || *colorType < 1 || *colorType > core::BlockColorType::COLOR_COUNT) return std::nullopt;
    // Two keys per colour: number 1 gives the first key, 2 gives it plus 2, 12 gives it plus 22.
    return ThemeManager::K_GAME_PLAYGROUND_GRAPEFRUIT + 2 * (*colorType - 1);
}

std::optional<int> BlockColorHelper::upperBorderKey(std::optional<int> colorType) {
    const auto body = bodyKey(colorType);
    return body ? std::optional(*body + 1) : std::nullopt;
}

std::optional<engine::Color> BlockColorHelper::colorOf(std::optional<int> key) const {
    return key ? std::optional(theme_.getColor(*key)) : std::nullopt;
}

std::optional<engine::Color> BlockColorHelper::initBodyColor(std::optional<int> colorType) const {
    return colorOf(bodyKey(colorType));
}

std::optional<engine::Color> BlockColorHelper::initUpperBorderColor(std::optional<int> colorType) const {
    return colorOf(upperBorderKey(colorType));
}

engine::Color BlockColorHelper::initLowerBorderColor() const {
    return theme_.getColor(ThemeManager::K_GAME_PLAYGROUN_LOWER_BORDER);
}

}  // namespace shell
