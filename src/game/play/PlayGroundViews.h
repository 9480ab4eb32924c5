#pragma once
// The views of a PlayGroundServices factory: each operation hands one of its view models to
// that model's builder and returns a new view, every time it is called. The play screen, the
// tutorial and the next-word set-up's factories all go through here; asking for a view whose
// model the factory was not given (say, a tray of a factory made without a word state) is a
// mistake of the caller and throws std::logic_error.
//
//   core::PlayGroundServices services(&categoryState, &languageState, displayName, texts, language);
//   play::PlayGroundViews views(kit);
//   auto banner = views.getCategoryView(services);
//   auto [docks, separator] = views.getDocksView(services);
//   auto tray = views.getLettersBlocksView(services);
#include "game/core/PlayGroundServices.h"
#include "game/menus/PlayerCreditViewBuilder.h"
#include "game/play/CategoryViewBuilder.h"
#include "game/play/ChanceViewBuilder.h"
#include "game/play/DocksViewBuilder.h"
#include "game/play/LettersBlocksViewBuilder.h"
#include "game/play/PlayViewKit.h"
#include "game/play/TotalWordAndLevelViewBuilder.h"

#include <memory>
#include <vector>

namespace play {

class PlayGroundViews {
public:
    explicit PlayGroundViews(const PlayViewKit& kit)
        : category_(kit), docks_(kit), lettersBlocks_(kit), totalWordAndLevel_(kit),
          playerCredit_(kit.display, kit.theme), chance_(kit) {}

    std::shared_ptr<engine::Group> getCategoryView(const core::PlayGroundServices& services) const;
    DocksViews getDocksView(const core::PlayGroundServices& services) const;
    std::vector<std::shared_ptr<TrayBlockView>> getLettersBlocksView(const core::PlayGroundServices& services) const;
    std::shared_ptr<engine::Group> getTotalWordAndLevelView(const core::PlayGroundServices& services) const;
    std::shared_ptr<menus::PlayerCreditView> getPlayerCreditView(const core::PlayGroundServices& services) const;
    std::shared_ptr<ChanceView> getChanceView(const core::PlayGroundServices& services) const;

private:
    CategoryViewBuilder category_;
    DocksViewBuilder docks_;
    LettersBlocksViewBuilder lettersBlocks_;
    TotalWordAndLevelViewBuilder totalWordAndLevel_;
    menus::PlayerCreditViewBuilder playerCredit_;
    ChanceViewBuilder chance_;
};

}  // namespace play
