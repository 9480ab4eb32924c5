// The play screen's input and progression: touches on blocks and taps on the jokers become
// moves, the word check after each, the win overlay, crediting a solved word, the next word,
// the skip and the category's end.
#include "game/core/BlockType.h"
#include "game/core/JokerType.h"
#include "game/core/RankingHelper.h"
#include "game/play/PlayGroundScene2.h"
#include "game/play/TotalWordAndLevelViewBuilder.h"
#include "game/shell/SceneNames.h"

#include <cmath>

namespace play {

namespace {

using shell::SharedTimerManager;
using shell::SharedTransitionManager;
using shell::SoundDispatcher;

// Compared with the shift since the previous touch event, per axis: going from x 10 to x 13 gives
// 3 and marks a drag, while 10 to 12 gives 2 and does not. Once marked, the touch stays a drag
// until it ends.
constexpr double K_DRAG_THRESHOLD = 2;  // content units an event must move a block to make a drag
constexpr int64_t K_HINT_BUBBLE_MS = 500;
constexpr int64_t K_JOKER_BUBBLE_MS = 400;
constexpr int64_t K_COIN_BUBBLE_MS = 500;
constexpr int64_t K_HINT_FADE_MS = 300;
constexpr int64_t K_THROW_STEP_MS = 10;
constexpr int64_t K_OVERLAY_DELAY_MS = 1000;
constexpr int64_t K_SOLVED_FADE_MS = 100;
constexpr int64_t K_OVERLAY_FADE_MS = 200;
// Used in reloadWord() as a second release of the input beside the one at the end of the tray
// animation.
constexpr int64_t K_NEXT_WORD_HOLD_MS = 1500;
constexpr int64_t K_COMPLETE_DELAY_MS = 500;

}  // namespace

// ---- Blocks ----

std::optional<size_t> PlayGroundScene2::indexOf(const TrayBlockView& block) const {
    // Compares addresses, not contents, so a view that rebuildWordViews() has replaced is no
    // longer found and onBlockTouch() ignores its late touches.
    for (size_t i = 0; i < blocks_.size(); ++i)
        if (blocks_[i].get() == &block) return i;
    return std::nullopt;
}

// Turns one finger's touch into at most one move. began takes the focus, moved shifts only the
// view, and the category state is not touched until endBlockTouch() turns the whole gesture into a
// tap or a drop.
void PlayGroundScene2::onBlockTouch(const std::shared_ptr<TrayBlockView>& block, const engine::TouchEvent& event) {
    auto& stage = s_.views.display.stage();
    // While a skip changes the word, the old blocks fall and the new ones rise: none is the
    // player's to move until the new tray has landed.
    if (!wordChanging_ && indexOf(*block)) {
        switch (event.phase) {
            case engine::TouchPhase::began:
                block->toFront();
                // Paired with setFocus(nullptr) in endBlockTouch(); both ended and cancelled must
                // reach it, or the stage would keep this block as its focus.
                stage.setFocus(block.get());
                touchPoint_ = {event.x, event.y};
                s_.sound.dispatchSoundWithKey(SoundDispatcher::SOUND_MOVING_LETTER);
                block->isFocus = true;
                break;
            case engine::TouchPhase::moved:
                // A moved event without a began of its own has no valid touchPoint_ to measure
                // from, so it is ignored.
                if (!block->isFocus) break;
                {
                    const double dx = event.x - touchPoint_.x, dy = event.y - touchPoint_.y;
                    // Updated even when the block may not move, so that a block freed in mid-touch
                    // goes on from the finger's present place instead of jumping by the whole
                    // distance missed.
                    touchPoint_ = {event.x, event.y};
                    // A block of the show joker's type stays where it is, and no block follows the
                    // finger while a solved word waits for its overlay. Neither gets isMoved, so a
                    // touch on it can end only as a tap.
                    if (block->blockType != core::BlockType::K_TYPE_BLOCK_JOKER_SHOW && inputEnabled_) {
                        // An animation still running on the block would go on writing its position
                        // against the finger.
                        animation_.stopMoving(*block);
                        block->x += dx;
                        block->y += dy;
                        if (std::abs(dx) > K_DRAG_THRESHOLD || std::abs(dy) > K_DRAG_THRESHOLD) block->isMoved = true;
                    }
                }
                break;
            case engine::TouchPhase::ended:
                if (block->isFocus) endBlockTouch(block, false);
                break;
            case engine::TouchPhase::cancelled:
                // The platform took the touch away: no move, the block goes back to its place.
                if (block->isFocus) endBlockTouch(block, true);
                break;
        }
    }
    // Reached on every path, including ignored touches and blocks no longer in the tray; the
    // secured listener would otherwise stay locked after this event and the block would not answer
    // the next one.
    s_.securedListeners.unlockManually(block);
}

// Ends the gesture: clears the focus and both flags first, so that every exit leaves the block
// ready for a new touch, then chooses between putting it back, a drop and a tap.
void PlayGroundScene2::endBlockTouch(const std::shared_ptr<TrayBlockView>& block, bool cancelled) {
    s_.views.display.stage().setFocus(nullptr);
    const bool moved = block->isMoved;
    block->isFocus = block->isMoved = false;
    // The input can be switched off while the finger is still down. The view may have been dragged
    // by then although the state never changed, so only the view has to be returned.
    if (cancelled || !inputEnabled_) {
        if (moved) putBack(block);
        return;
    }
    // Dereferenced without a test because onBlockTouch() has already found this block in blocks_;
    // a new caller must check that first.
    const size_t index = *indexOf(*block);
    const core::PlayMove move = moved ? core::PlayMove(core::DropBlock{index, PlayGroundSceneAnimation::slotsUnder(*block, docks_)})
                                      : core::PlayMove(core::TapBlock{index});
    // A refused drop leaves the block lying where the finger let go, so it is sent back. A refused
    // tap moved nothing, and an accepted move has been animated by showChanges().
    if (!play(move) && moved) putBack(block);
    syncPlayState();
}

// Returns the view to where the state says the block is. areaIndex counts slots from 1, with 0 for
// none: 3 leads to docks_[2], while 0 or a number above the slot count leads to the block's home
// position.
void PlayGroundScene2::putBack(const std::shared_ptr<TrayBlockView>& block) {
    const size_t index = *indexOf(*block);
    if (block->areaIndex > 0 && block->areaIndex <= static_cast<core::Number>(docks_.size()))
        animation_.moveBlockToDockArea(block, *docks_[static_cast<size_t>(block->areaIndex - 1)], false);
    else
        animation_.moveBlockToOriginalPlace(block, homePositions_.at(index));
}

// The way moves enter the category state in this part of the scene. A refused move leaves the
// records, the perfect bonus and the views as they were.
bool PlayGroundScene2::play(const core::PlayMove& move) {
    core::MoveResult result = core::PlayMoves::applyMove(records_.category, move);
    if (!result.accepted) return false;
    // Must come before showChanges(), which reads the new records from records_.category;
    // result.state has been moved from by then, and only the change list and the hint number are
    // still used.
    records_.category = std::move(result.state);
    // Clearing this flag costs the player the doubled points in creditSolvedWord().
    if (result.perfectCleared) s_.chances.perfectBonus = false;
    showChanges(result);
    return true;
}

// Brings the views in line with the state in two passes: first the fields of every block and slot,
// then an animation for just the blocks that changed.
void PlayGroundScene2::showChanges(const core::MoveResult& result) {
    const auto& records = *records_.category.blockList;
    // Views and records are matched by position, so blocks_ must keep the order of blockList. The
    // double bound covers lists of different length.
    for (size_t i = 0; i < blocks_.size() && i < records.size(); ++i) {
        blocks_[i]->areaIndex = records[i].areaIndex.value_or(0);
        blocks_[i]->areaPosition = records[i].areaPosition.value_or(core::AreaPositionType::K_TYPE_DOCK);
        blocks_[i]->blockType = records[i].blockType.value_or(core::BlockType::K_TYPE_BLOCK_PLAYER1);
    }
    // Worked out from the whole state rather than from the changes, so a slot left by one block
    // and taken by another in the same move ends up right.
    for (const auto& dock : docks_)
        dock->isIdle = !core::PlayMoves::blockInSlot(records_.category, static_cast<int>(dock->index));
    for (const core::BlockChange& change : result.changes) {
        if (change.block >= blocks_.size()) continue;
        const auto& block = blocks_[change.block];
        switch (change.to) {
            case core::BlockChange::To::slot:
                // change.slot counts from 1 and docks_ from 0, hence the subtraction; at() throws
                // on a slot that has no view.
                animation_.moveBlockToDockArea(block, *docks_.at(static_cast<size_t>(change.slot - 1)), change.locked);
                break;
            case core::BlockChange::To::home:
                animation_.moveBlockToOriginalPlace(block, homePositions_.at(change.block));
                break;
            case core::BlockChange::To::thrownOut:
                // The time grows with the block's place in the tray: block 0 gets 10 ms and block
                // 4 gets 50 ms, so the blocks do not all go at once.
                animation_.throwOut(block, K_THROW_STEP_MS * static_cast<int64_t>(change.block + 1));
                break;
        }
    }
    // hintShown counts from 1, so hint 1 is hints_[0]. A number without a view is passed over.
    if (result.hintShown && *result.hintShown >= 1 && *result.hintShown <= static_cast<int>(hints_.size())) {
        const int shown = *result.hintShown;
        s_.transitions.fadeIn(SharedTransitionManager::K_SCENE_GAME, hints_[static_cast<size_t>(shown - 1)],
                              {.time = K_HINT_FADE_MS, .lifeline = lifeline()});
        // The first hint's caption gives way once the second hint appears; the hint itself stays.
        if (shown == 2) hints_[0]->child(HintViewBuilder::K_CAPTION)->alpha = 0;
    }
}

// ---- Jokers ----

void PlayGroundScene2::pressButton(const std::shared_ptr<engine::DisplayObject>& button, int64_t time,
                                   std::function<void()> then) {
    s_.sound.dispatchSoundWithKey(SoundDispatcher::SOUND_TOUCHING_BUTTON);
    s_.animations.performAnimation(shell::AnimationProvider::K_BUBBLES,
                                   {.displayObject = button, .time = time, .lifeline = lifeline()}, std::move(then));
}

void PlayGroundScene2::onHintTapped() {
    // Unlocked before the bubble starts, where the other three jokers unlock only in the bubble's
    // callback.
    s_.securedListeners.unlockManually(jokers_[0]);
    pressButton(jokers_[0], K_HINT_BUBBLE_MS, [this] {
        releaseInput();
        // Tested when the bubble ends, not at the tap, because a skip may have begun changing the
        // word in between. The input is released either way.
        if (!wordChanging_) showNextHint();
    });
}

void PlayGroundScene2::showNextHint() {
    // A missing hintViewed counts as 0. With 4 slots the joker works while 0 to 3 hints have been
    // viewed; at 4 the pop-up says so instead, and no move is made.
    if (records_.category.hintViewed.value_or(0) < core::PlayMoves::slotCount(records_.category)) {
        updateTotalChances(s_.chances.currentTotalChances);
        play(core::HintJoker{});
        shortScreen_.moveAllControlsDown(controls());
        return;
    }
    s_.popUps.showPopUp(menus::PopUpMenu::K_INFORMATION,
                        s_.views.texts.getTextWithLanguage("message.alert", language_),
                        s_.views.texts.getTextWithLanguage("message.hint", language_),
                        engine::whileAlive(lifeline(), [this] { shortScreen_.moveAllControlsDown(controls()); }));
}

void PlayGroundScene2::onRemoveTapped() {
    pressButton(jokers_[1], K_JOKER_BUBBLE_MS, [this] {
        if (!wordChanging_)
            s_.jokerGate.sendMessage(core::JokerType::K_MESSAGE_JOKER_REMOVE, [this] { removeDecoyBlocks(); });
        s_.securedListeners.unlockManually(jokers_[1]);
        releaseInput();
    });
}

void PlayGroundScene2::removeDecoyBlocks() {
    play(core::RemoveJoker{});
    s_.sound.dispatchSoundWithKey(SoundDispatcher::SOUND_USING_JOKER_REMOVAL);
    syncPlayState();
}

void PlayGroundScene2::onShowTapped() {
    pressButton(jokers_[2], K_JOKER_BUBBLE_MS, [this] {
        if (!wordChanging_) placeShowBlock();
        s_.securedListeners.unlockManually(jokers_[2]);
    });
}

void PlayGroundScene2::placeShowBlock() {
    // The chance count is written to the language state only after the move has been accepted.
    if (!play(core::ShowJoker{})) return;  // every word block is in its slot
    updateTotalChances(s_.chances.currentTotalChances);
    syncPlayState();
}

void PlayGroundScene2::onSkipTapped() {
    pressButton(jokers_[3], K_JOKER_BUBBLE_MS, [this] {
        // A word already spelled right is waiting for its overlay and its credit, so it cannot be
        // skipped. A refused skip releases the input here; an accepted one leaves that to
        // skipWord(), once the new tray has landed.
        if (!wordChanging_ && !core::WordBlockGameLogic::isCorrectWord(records_.category)) {
            s_.jokerGate.sendMessage(core::JokerType::K_MESSAGE_JOKER_SKIP, [this] { skipWord(); });
        } else {
            releaseInput();
        }
        s_.securedListeners.unlockManually(jokers_[3]);
    });
}

// Replaces the word without crediting it. The new word is set up first, then the old tray is
// animated away, the views are rebuilt, and the new blocks rise; each stage starts in the callback
// of the one before.
void PlayGroundScene2::skipWord() {
    // The language state is handed to the word setup below, so it first takes over the current
    // points from the mirror.
    records_.language.currentTotalCredits = s_.scoring.currentTotalCredits;
    try {
        // The argument is evaluated before emplace() runs, so when no word is left the exception
        // leaves the old services_ in place, and wordChanging_ has not been set yet.
        services_.emplace(s_.wordLogic.initNewStateBlockListByCategory(records_.category, categoryIndex_,
                                                                       records_.language, language_, s_.views.texts));
    } catch (const core::NoWordLeftError& e) {
        s_.log.print(std::string("play screen: no word to skip to: ") + e.what());
        return;
    }
    updateTotalChances(s_.chances.currentTotalChances);
    // From here until the last callback, touches on blocks and the joker handlers that test this
    // flag do nothing, since the views on screen are about to be replaced.
    wordChanging_ = true;
    animation_.animationReloadWord(blocks_, [this] {
        rebuildWordViews();
        animation_.animateDocks(docks_);
        animation_.animateBlockLetters(blocks_, homePositions_, [this] {
            s_.securedListeners.unlockManually(jokers_[3]);
            releaseInput();
            // The blocks are new objects made by rebuildWordViews(), so they need listeners of
            // their own. They get them only after landing, which keeps a touch from catching a
            // block in flight.
            armBlocks();
            wordChanging_ = false;
            syncPlayState();
        });
    });
}

void PlayGroundScene2::onPlayerCreditsTapped() {
    // A local copy, because coins_ may hold a newer counter by the time the bubble ends. The
    // callback keeps only a weak pointer, so a replaced picture is neither kept alive nor
    // unlocked.
    auto coin = coins_->scoreImage;
    s_.animations.performAnimation(shell::AnimationProvider::K_BUBBLES,
                                   {.displayObject = coin, .time = K_COIN_BUBBLE_MS, .lifeline = lifeline()},
                                   [this, weak = std::weak_ptr<engine::Image>(coin)] {
                                       if (auto tapped = weak.lock()) s_.securedListeners.unlockManually(tapped);
                                       releaseInput();
                                   });
}

// ---- The word's end ----

void PlayGroundScene2::checkWord() {
    // The category's last word stays solved on the screen once credited: a joker that finds
    // it right again must not bring its overlay back and credit it twice.
    if (categoryComplete_) return;
    if (core::WordBlockGameLogic::isCorrectWord(records_.category)) onWordCompleted();
}

void PlayGroundScene2::onWordCompleted() {
    // A joker used while the overlay is awaited finds the word right again: one overlay only.
    if (!inputEnabled_) return;
    // Serves as the once-only guard above as well as stopping drags, drops and taps on blocks;
    // isGameOverSceneHidden() sets it back after the credit.
    inputEnabled_ = false;
    s_.reminders.cancelNotificationsFired();
    s_.timers.performWithDelay(
        SharedTimerManager::K_SCENE_GAME, K_OVERLAY_DELAY_MS,
        [this](const engine::TimerEvent&) {
            for (const auto& block : blocks_)
                if (block->areaPosition == core::AreaPositionType::K_TYPE_MAIN)
                    s_.transitions.fadeOut(SharedTransitionManager::K_SCENE_GAME, block,
                                           {.time = K_SOLVED_FADE_MS, .lifeline = lifeline()});
            const auto& categories = records_.language.categoryList;
            core::Number achieved = 0;
            if (categories && categories->contains(categoryIndex_))
                achieved = categories->at(categoryIndex_).wordAchieved.value_or(0);
            s_.scenes.showOverlay(shell::SceneNames::K_GAME_OVER,
                                  {.isModal = true,
                                   .effect = engine::SceneEffect::fade,
                                   .time = K_OVERLAY_FADE_MS,
                                   .params = WinOverlayParams{coins_, docks_, records_.category,
                                                              static_cast<int>(achieved + 1)}});
        },
        1, lifeline());
}

// The credit must come first: it creates the category list and record if missing, which the lines
// below dereference, and it raises the count they compare. With 10 words in all, reaching 9 loads
// another word and reaching 10 ends the category.
void PlayGroundScene2::isGameOverSceneHidden() {
    if (!loaded_) return;
    creditSolvedWord();
    inputEnabled_ = true;
    const core::CategoryRecord& category = (*records_.language.categoryList)[categoryIndex_];
    if (category.wordAchieved != category.totalWord) reloadWord();
    else completeCategory();
}

// Updates the language state first and then copies the results to the mirrors, the views, the
// solved-word list and the game network, so that all of them see the same new totals.
void PlayGroundScene2::creditSolvedWord() {
    auto& language = records_.language;
    s_.sound.dispatchSoundWithKey(SoundDispatcher::SOUND_PURCHASING_COINS);
    const std::string word = records_.category.wordToGuess ? records_.category.wordToGuess->word.value_or("") : "";
    const auto letters = static_cast<core::Number>(core::WordBlockGameLogic::getTotalCharacter(word));
    // One point per letter, doubled while the perfect bonus still stands: a word of 5 letters adds
    // 5 or 10.
    language.currentTotalCredits = language.currentTotalCredits.value_or(0) + (s_.chances.perfectBonus ? 2 : 1) * letters;

    if (!language.categoryList) language.categoryList.emplace();
    core::CategoryRecord& category = (*language.categoryList)[categoryIndex_];
    category.wordAchieved = category.wordAchieved.value_or(0) + 1;
    language.totalWordGuessed = language.totalWordGuessed.value_or(0) + 1;
    auto rank = header_->childAs<engine::Group>(TotalWordAndLevelViewBuilder::K_RANK_PLATE)
                    ->childAs<engine::Text>(TotalWordAndLevelViewBuilder::K_PLATE_RANK_TITLE);
    rank->setText(core::RankingHelper(s_.views.texts).getRanking(*language.totalWordGuessed, language_));

    // Here the language state is the source and the mirrors follow, the reverse of skipWord().
    // updatePlayerCreditValue() reads the mirror, so it has to come after.
    s_.scoring.currentTotalCredits = *language.currentTotalCredits;
    s_.chances.currentTotalChances = language.currentTotalChances.value_or(0);
    updatePlayerCreditValue(s_.scoring.currentTotalCredits);
    // Done before reloadWord() asks for another word, because the solved-word list decides whether
    // one is left.
    s_.words.saveWordByCategory(categoryIndex_, word, language_);

    const auto& words = language.totalWordGuessed;
    const auto& points = language.currentTotalCredits;
    dispatchGuarded("dispatchAchivementForWords", words.has_value(),
                    [&] { s_.achievements.dispatchAchivementForWords(*words); });
    dispatchGuarded("pushRankingToLeaderboard", words && points,
                    [&] { s_.achievements.pushRankingToLeaderboard(*words, *points); });
    dispatchGuarded("dispatchAchievementWithCoins", points.has_value(),
                    [&] { s_.achievements.dispatchAchievementWithCoins(*points); });
    // Comes after the three guarded calls so that a step recorded by any of them is included.
    // errorFunction holds one name, so the last call skipped is the one saved.
    files_.saveStuckStep(s_.errorState.errorFunction);
}

// Runs the dispatch if its values are present; otherwise logs an event and notes the call's name
// in the error state, and the crediting carries on with the next step.
void PlayGroundScene2::dispatchGuarded(const char* call, bool present, const std::function<void()>& dispatch) {
    if (present) {
        dispatch();
        return;
    }
    s_.analytics.logEvent(std::string("Error:isGameOverSceneHidden, ") + call + " ");
    s_.errorState.errorFunction = call;
}

void PlayGroundScene2::updateHeaderCount() {
    // The rank is left empty because only the count and its label are refreshed here;
    // creditSolvedWord() sets the rank plate.
    const core::TotalWordAndLevelModel model{
        .value = records_.language.totalWordGuessed.value_or(0),
        .description = s_.views.texts.getTextWithLanguage(core::PlayGroundServices::K_WORD_LABEL_KEY, language_),
        .rank = {}};
    header_->childAs<engine::Text>(TotalWordAndLevelViewBuilder::K_COUNT)->setText(std::to_string(model.value));
    header_->childAs<engine::Text>(TotalWordAndLevelViewBuilder::K_LABEL)
        ->setText(TotalWordAndLevelViewBuilder::labelFor(model));
}

// Sets up the next word after a credited one. Unlike a skip it does not animate the old tray away:
// the views are replaced at once and only the new ones are animated.
void PlayGroundScene2::reloadWord() {
    try {
        services_.emplace(s_.wordLogic.initNewStateBlockListByCategory(records_.category, categoryIndex_,
                                                                       records_.language, language_, s_.views.texts));
    } catch (const core::NoWordLeftError& e) {
        // The solved-word list already holds every word: the category is over after all.
        s_.log.print(std::string("play screen: no word left: ") + e.what());
        completeCategory();
        return;
    }
    initPlayerCredits();
    rebuildWordViews();
    updateHeaderCount();
    animation_.animateDocks(docks_);
    s_.jokerGate.isAcitivateRemove = false;
    // Held until the blocks have landed or the timer below fires, whichever comes first, so the
    // input does not depend on the animation's callback alone.
    holdInput();
    animation_.animateBlockLetters(blocks_, homePositions_, [this] { releaseInput(); });
    s_.timers.performWithDelay(
        SharedTimerManager::K_SCENE_GAME, K_NEXT_WORD_HOLD_MS, [this](const engine::TimerEvent&) { releaseInput(); }, 1,
        lifeline());
    armBlocks();
    syncPlayState();
    // initPlayerCredits() above renews the coin counter, so the tap listener has to be attached to
    // the present picture.
    armTap(coins_->scoreImage, &PlayGroundScene2::onPlayerCreditsTapped);
}

void PlayGroundScene2::completeCategory() {
    // Set at once, not in the timer, so that a joker used during the half second before the pop-up
    // already finds checkWord() closed.
    categoryComplete_ = true;
    updateHeaderCount();
    s_.timers.performWithDelay(
        SharedTimerManager::K_SCENE_GAME, K_COMPLETE_DELAY_MS,
        [this](const engine::TimerEvent&) {
            const auto& texts = s_.views.texts;
            auto back = engine::whileAlive(lifeline(), [this] { goBackToCategoryList(); });
            // Both answers of the pop-up get the same callback, so either one leads back to the
            // category list.
            s_.popUps.showPopUp(menus::PopUpMenu::K_CONFIRM, texts.getTextWithLanguage("message.confirm", language_),
                                texts.getTextWithLanguage("message.congrat", language_) + "! " +
                                    texts.getTextWithLanguage("message.complete", language_),
                                back, back);
        },
        1, lifeline());
}

// The old views are taken off the display before the init functions build new ones; otherwise both
// words would be on screen together. Callers must have set up the new word first, and must animate
// and arm the new blocks afterwards.
void PlayGroundScene2::rebuildWordViews() {
    for (const auto& old : blocks_) old->destroy();
    for (const auto& old : hints_) old->destroy();
    dockGroup_->removeAll();
    initDocks();
    initHints();
    initLettersBlocks();
}

}  // namespace play
