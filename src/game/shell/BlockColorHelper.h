#pragma once
// The three colours of a tile of colour number 1 to 12 (core::BlockColorType): its body, its
// upper border and its lower border, from the current theme. Letter blocks are numbered by
// their tray position, category rows by their place in the list; both share the twelve colours.
#include "engine/core/Color.h"
#include "game/shell/ThemeManager.h"

#include <optional>

namespace shell {

class BlockColorHelper {
public:
    explicit BlockColorHelper(const ThemeManager& theme) : theme_(theme) {}

    // No colour for a number outside 1 to 12, or none at all.
    std::optional<engine::Color> initBodyColor(std::optional<int> colorType) const;
    std::optional<engine::Color> initUpperBorderColor(std::optional<int> colorType) const;
    // One lower border for every colour.
    engine::Color initLowerBorderColor() const;

    // The theme keys of a colour number's body and upper border; no value outside 1 to 12.
    static std::optional<int> bodyKey(std::optional<int> colorType);
    static std::optional<int> upperBorderKey(std::optional<int> colorType);

private:
    std::optional<engine::Color> colorOf(std::optional<int> key) const;

    const ThemeManager& theme_;
};

}  // namespace shell
