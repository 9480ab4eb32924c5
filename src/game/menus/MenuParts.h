#pragma once
// What the menu screens (more games, settings, credits) are built from: the game's own
// pictures, and the back arrow in the top-left corner that each of them shows.
#include "engine/display/Display.h"
#include "game/shell/ThemeManager.h"

#include <memory>
#include <string_view>

namespace menus {

// The back arrow over its enlarged hit area; taps are taken on the hit area, the arrow is what
// bubbles. The group sits at the content area's top-left corner.
struct BackButton {
    std::shared_ptr<engine::Group> group;
    std::shared_ptr<engine::Rect> hitArea;  // named "backButton"
    std::shared_ptr<engine::Image> image;
};

namespace MenuParts {

inline constexpr const char* K_BACK_IMAGE = "assets/ui/menus2/plonkett-back.png";

// Whether a cross-promotion list (banner views, as MoreGameServices::getAllMoreGame gives) has
// a first banner with content, that is whether the first entry's picture is cached.
bool firstBannerHasContent(const engine::Group& list);

// A picture shipped with the game. Throws std::runtime_error when its file is missing, which
// only a broken installation can cause.
std::shared_ptr<engine::Image> picture(const engine::Display& display, std::string_view path, double width,
                                       double height);

// "plonkett-back.png" 18 x 18 tinted K_GAME_PLAYGROUN_BUTTON_BACK, in front of a hit area 1.8
// times its size in the theme's K_BG colour at alpha 0.01.
BackButton backButton(const engine::Display& display, const shell::ThemeManager& theme);

}  // namespace MenuParts
}  // namespace menus
