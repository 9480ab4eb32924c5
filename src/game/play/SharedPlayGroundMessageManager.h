#pragma once
// The joker gate. The play screen runs its jokers through it; it holds the one rule the
// jokers share: the remove joker acts once per word, and asked again on the same word it
// shows the remove notice instead (500 ms later). A skip clears that; so do the next word and
// each entry to the play screen, which sets the flag again when the stored word has decoys
// already thrown out. The gate lives for the whole run.
#include "game/menus/PopUpMenu.h"
#include "game/shell/SharedTimerManager.h"

#include <functional>

namespace play {

class SharedPlayGroundMessageManager {
public:
    struct Services {
        shell::SharedTimerManager& timers;
        menus::PopUpMenu& popUps;
    };

    explicit SharedPlayGroundMessageManager(Services services) : s_(services) {}

    // kind is a core::JokerType; another kind does nothing.
    void sendMessage(int kind, const std::function<void()>& action);

    // True once the remove joker has been asked for on the current word.
    bool isAcitivateRemove = false;

private:
    Services s_;
};

}  // namespace play
