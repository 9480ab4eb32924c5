/*
 * Looks up one optional model in the given services and passes it to the builder for that kind of
 * view. The lookup goes through a single checked helper, modelOf, and the getters change no
 * member, so they can be called in any order.
 */
#include "game/play/PlayGroundViews.h"

#include <stdexcept>
#include <string>

namespace play {

namespace {

template <class Model>
const Model& modelOf(const std::optional<Model>& model, const char* name) {
    // Checked before the builder is called, so a missing model leaves no half-built view; name
    // only serves the message.
    if (!model) throw std::logic_error(std::string("PlayGroundServices has no ") + name + " model");
    // The reference points into the caller's services, so it must not be kept beyond them.
    return *model;
}

}  // namespace

std::shared_ptr<engine::Group> PlayGroundViews::getCategoryView(const core::PlayGroundServices& services) const {
    return category_.buildView(modelOf(services.category, "category"));
}

DocksViews PlayGroundViews::getDocksView(const core::PlayGroundServices& services) const {
    return docks_.buildView(modelOf(services.docks, "docks"));
}

std::vector<std::shared_ptr<TrayBlockView>> PlayGroundViews::getLettersBlocksView(
    const core::PlayGroundServices& services) const {
    return lettersBlocks_.buildView(modelOf(services.lettersBlocks, "lettersBlocks"));
}

std::shared_ptr<engine::Group> PlayGroundViews::getTotalWordAndLevelView(const core::PlayGroundServices& services) const {
    return totalWordAndLevel_.buildView(modelOf(services.TotalWordAndLevel, "TotalWordAndLevel"));
}

std::shared_ptr<menus::PlayerCreditView> PlayGroundViews::getPlayerCreditView(
    const core::PlayGroundServices& services) const {
    return playerCredit_.buildView(modelOf(services.PlayerCredit, "PlayerCredit"));
}

std::shared_ptr<ChanceView> PlayGroundViews::getChanceView(const core::PlayGroundServices& services) const {
    return chance_.buildView(modelOf(services.chance, "chance"));
}

}  // namespace play
