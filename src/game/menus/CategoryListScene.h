#pragma once
// The category list: every category of the content language as one scrolling column of rows,
// the language's points at the top right and a back arrow at the top left. Each time it is
// made it opens every category of the language in the stored state. A tap on a row creates
// the category's state the first time and opens the category on the play screen; a complete
// category shows the confirmation instead and the player stays. Back leads home.
//
// Entered from the home screen's play block and from the play screen; it removes the screen
// it came from as it is made, before it starts any timer (they share the home screen's key).
#include "engine/display/Display.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/core/CategoryListHelper.h"
#include "game/core/DirectoryHelper.h"
#include "game/core/ErrorStateTrackingHelper.h"
#include "game/core/FileUtils.h"
#include "game/core/GameStateHelper.h"
#include "game/core/GameStates.h"
#include "game/core/WordBlockGameLogic.h"
#include "game/menus/CategoryListServices.h"
#include "game/menus/PlayerCreditViewBuilder.h"
#include "game/menus/PopUpMenu.h"
#include "game/shell/AnimationProvider.h"
#include "game/shell/BackNavigationUtils.h"
#include "game/shell/EventListenerUtils.h"
#include "game/shell/SharedTimerManager.h"
#include "game/shell/SharedTransitionManager.h"
#include "game/shell/SoundDispatcher.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace menus {

class CategoryListScene : public engine::Scene {
public:
    struct Services {
        engine::SceneManager& scenes;
        CategoryViewServices views;
        core::CategoryListHelper& categoryLists;
        core::GameStateHelper& gameStates;
        core::DirectoryHelper& directories;
        core::FileUtils& fileUtils;
        core::WordBlockGameLogic& wordLogic;
        core::ErrorStateTrackingHelper& errorState;
        shell::SharedTimerManager& timers;
        shell::SharedTransitionManager& transitions;
        shell::EventListenerUtils& securedListeners;
        shell::BackNavigationUtils& backNavigation;
        shell::AnimationProvider& animations;
        shell::SoundDispatcher& sound;
        PopUpMenu& popUps;
    };

    static constexpr double K_TOP_BAND = 30;

    explicit CategoryListScene(Services services) : s_(std::move(services)) {}

    void create(const engine::SceneEvent& event) override;
    void show(const engine::SceneEvent& event) override;
    void destroy(const engine::SceneEvent& event) override;

    // The rows in list order, each carrying its entry.
    const std::vector<std::shared_ptr<CategoryRow>>& rows() const { return rows_; }
    const std::shared_ptr<engine::ScrollView>& scrollView() const { return scrollView_; }
    // The coin counter with the language's points.
    const std::shared_ptr<PlayerCreditView>& pointsCounter() const { return points_; }

private:
    std::string language() const;
    void buildList();
    void buildTopBar();
    void armRows();
    void slideIn();
    void onRowTap(const std::shared_ptr<CategoryRow>& row);
    void afterRowBubble(const std::shared_ptr<CategoryRow>& row);
    // Creates the category's folder, and its state with the first word when it has none.
    // False when the category has no word left to set up (nothing is written then).
    bool ensureCategoryState(const std::string& code);
    void enterCategory(const core::CategoryListEntry& entry);
    void showComplete();
    void backAction();
    void onBackKey();

    Services s_;
    std::string previousScene_;
    bool entered_ = false;
    bool busy_ = false;
    std::optional<CategoryListServices> list_;
    std::vector<std::shared_ptr<CategoryRow>> rows_;
    std::shared_ptr<engine::ScrollView> scrollView_;
    std::shared_ptr<engine::Image> back_;
    std::shared_ptr<engine::Rect> backArea_;
    std::shared_ptr<PlayerCreditView> points_;
};

}  // namespace menus
