/*
 * Draws cached entries as banners, going through one private build for both the single banner and
 * the list. build reports a missing picture through its bool reference; the single-banner call
 * drops that report, while the list call acts on it once after its loop, changing the caller's
 * model and the stored copy together. No picture is fetched here.
 */
#include "game/online/MoreGameViewBuilder.h"

#include "game/online/MoreGameBanner.h"
#include "game/shell/FontUtils.h"

namespace online {
namespace {

constexpr double kFrameWidth = 160, kFrameHeight = 60;
constexpr double kPictureWidth = 151, kPictureHeight = 51;
constexpr double kCaptionWidth = 280, kCaptionHeight = 20, kCaptionSize = 13;

// The record must be an object; build gets here only after objectIdOf has accepted it. A missing
// or non-text field gives an empty caption.
std::string textField(const core::Json& record, const char* key) {
    const auto field = record.find(key);
    return field != record.end() && field->is_string() ? field->get<std::string>() : std::string();
}

}  // namespace

std::shared_ptr<MoreGameBannerView> MoreGameViewBuilder::initMoreGameView(const core::Json& record) const {
    bool pictureMissing = false;
    return build(record, pictureMissing);
}

std::shared_ptr<engine::Group> MoreGameViewBuilder::buildView(MoreGameModel& model) const {
    bool pictureMissing = false;
    auto list = s_.display.newGroup();
    for (const core::Json& record : model.moreGame) list->insert(build(record, pictureMissing));
    // build only ever sets the flag, so several missing pictures move the date once per call. The
    // 604800 seconds exceed the five days (432000) a sync waits, so even a list dated now becomes
    // due.
    if (pictureMissing) {
        model.lastUpdatedDate -= K_ONE_WEEK;
        s_.helper.saveMoreGameModel(model.toJson());
    }
    return list;
}

std::shared_ptr<MoreGameBannerView> MoreGameViewBuilder::build(const core::Json& record, bool& pictureMissing) const {
    auto banner = MoreGameBannerView::create();
    const char* language = MoreGameBanner::folderLanguage(s_.selection.modeSelected);
    const auto objectId = MoreGameBanner::objectIdOf(record);
    const auto name = objectId ? MoreGameBanner::fileName(language, *objectId) : std::nullopt;
    // An unacceptable id ends here too, and so counts as a missing picture.
    if (!name || !s_.files.exists(engine::Directory::Caches, *name)) {
        pictureMissing = true;
        return banner;
    }
    auto frame = s_.display.newImage(K_FRAME_PICTURE, kFrameWidth, kFrameHeight);
    if (!frame) frame = engine::Image::create(K_FRAME_PICTURE, kFrameWidth, kFrameHeight);
    banner->insert(frame);
    banner->insert(engine::Image::create(s_.files.pathFor(engine::Directory::Caches, *name), kPictureWidth, kPictureHeight));
    banner->insert(caption(record, language));
    banner->data = record;
    return banner;
}

std::shared_ptr<engine::Text> MoreGameViewBuilder::caption(const core::Json& record, const char* language) const {
    // Compared as string_view, since == on two char pointers would compare addresses.
    const bool french = std::string_view(language) == MoreGameBanner::K_LANGUAGE_FR;
    auto text = s_.display.newText({.text = textField(record, french ? "textBannerFr" : "textBanner"),
                                    .font = shell::FontUtils::gameFont_bold,
                                    .fontSize = kCaptionSize,
                                    .width = kCaptionWidth,
                                    .height = kCaptionHeight,
                                    .align = engine::TextAlign::center});
    text->fill = s_.theme.getColor(shell::ThemeManager::K_GAME_PLAYGROUN_BLACK);
    text->y = kFrameHeight * 2 / 3;  // 40 below the frame's centre
    return text;
}

}  // namespace online
