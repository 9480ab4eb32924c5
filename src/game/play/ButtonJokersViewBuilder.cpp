/*
 * Builds bottom-edge buttons from one shared recipe. The four public builders make an icon and
 * pass it to button with a width fraction and a lift; button stacks body, strip and icon around
 * the body's centre, measures the result and then moves the whole group into place.
 */
#include "game/play/ButtonJokersViewBuilder.h"

#include "game/shell/FontUtils.h"
#include "game/shell/PictureUtils.h"

namespace play {

namespace {

constexpr double K_BODY_WIDTH = 45;
constexpr double K_BODY_HEIGHT = 12;
constexpr double K_STRIP_HEIGHT = 2;
constexpr double K_CIRCLE_SIZE = 26;
constexpr double K_CIRCLE_SINK = 4;  // the hint circle's lower edge below the body's centre line
constexpr double K_MARK_SIZE = 18;
constexpr double K_ARROW_SIZE = 18;

}  // namespace

std::shared_ptr<engine::Group> ButtonJokersViewBuilder::button(std::shared_ptr<engine::DisplayObject> icon,
                                                               double fraction, double lift) const {
    using shell::ThemeManager;
    const engine::Display& display = kit_.display;
    auto group = display.newGroup();
    auto body = group->insert(shell::PictureUtils::newPicture(display, K_BODY_PICTURE, K_BODY_WIDTH, K_BODY_HEIGHT));
    body->fill = kit_.color(ThemeManager::K_GAME_PLAYGROUN_JOKER_BODY);
    auto strip = group->insert(display.newRect(K_BODY_WIDTH, K_STRIP_HEIGHT));
    // Flush under the body: 12 / 2 + 2 / 2 = 7 is the strip's centre, so it spans 6 to 8.
    strip->y = K_BODY_HEIGHT / 2 + K_STRIP_HEIGHT / 2;
    strip->fill = kit_.color(ThemeManager::K_GAME_PLAYGROUND_JOKER_LOWER);
    // The icon goes in third, at the index K_ICON names; another order would break code that picks
    // the child by it.
    group->insert(std::move(icon));

    // The icon rises above the body, so the box's centre is not the group's origin. Subtracting it
    // puts the box, not the origin, at the fraction, and its lower edge exactly lift above the
    // bottom.
    const engine::Bounds box = group->localBounds();
    group->x = display.contentWidth() * fraction - box.center().x;
    group->y = display.contentHeight() - box.height() / 2 - lift - box.center().y;
    group->alpha = 0;
    return group;
}

std::shared_ptr<engine::DisplayObject> ButtonJokersViewBuilder::arrow(const char* picture, double drop) const {
    auto image = shell::PictureUtils::newPicture(kit_.display, picture, K_ARROW_SIZE, K_ARROW_SIZE);
    image->y = -K_ARROW_SIZE / 2 + drop;  // its lower edge on the body's centre line, then drop lower
    return image;
}

std::shared_ptr<engine::Group> ButtonJokersViewBuilder::initButtonHint() const {
    const engine::Display& display = kit_.display;
    auto icon = display.newGroup();
    icon->insert(shell::PictureUtils::newPicture(display, K_HINT_PICTURE, K_CIRCLE_SIZE, K_CIRCLE_SIZE));
    auto mark = icon->insert(display.newText({.text = "?", .font = shell::FontUtils::gameFont_bold, .fontSize = K_MARK_SIZE}));
    mark->fill = K_HINT_MARK_COLOR;
    // 4 - 26 / 2 = -9: the circle's centre stands 9 above the body's centre line and its lower
    // edge 4 below it.
    icon->y = K_CIRCLE_SINK - K_CIRCLE_SIZE / 2;
    return button(icon, 1.0 / 5, 3);
}

std::shared_ptr<engine::Group> ButtonJokersViewBuilder::initButtonRemoveBlock() const {
    return button(arrow(K_REMOVE_PICTURE, 0), 2.0 / 5, 5);
}

std::shared_ptr<engine::Group> ButtonJokersViewBuilder::initButtonShowBlock() const {
    return button(arrow(K_SHOW_PICTURE, 0), 3.0 / 5, 5);
}

std::shared_ptr<engine::Group> ButtonJokersViewBuilder::initButtonSkip() const {
    return button(arrow(K_SKIP_PICTURE, 2), 4.0 / 5, 6);
}

}  // namespace play
