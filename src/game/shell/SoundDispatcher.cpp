/*
 * Plays effects by key from a list that is replaced whole whenever sound is switched on or off.
 * init loads and enables the effects without reading the switch file; that file is written by
 * enableSound and disableSound.
 */
#include "game/shell/SoundDispatcher.h"

#include <stdexcept>

namespace shell {

SoundDispatcher::EffectList SoundDispatcher::freshList(bool disabled) const {
    EffectList list;
    for (const Effect& effect : K_EFFECTS) {
        auto sound = std::make_unique<SoundClass>(audio_, files_, effect.file);
        sound->disable = disabled;
        list.emplace(effect.key, std::move(sound));
    }
    return list;
}

void SoundDispatcher::init() {
    EffectList list = freshList(false);
    // An effect that fails to load stays in the list with stream 0, so dispatching its key is
    // silent and does not throw.
    for (auto& [key, sound] : list) {
        // Without a sound device nothing loads, and that is no error: the game runs silently.
        if (!sound->loadSound() && audio_.isAvailable()) {
            log_.print("Could not load the sound " + sound->title);
        }
    }
    effects_ = std::move(list);  // the list before, if any, releases its sounds here
    initialized_ = true;
}

void SoundDispatcher::enableSound() {
    switchFile_.write(true);
    init();
}

void SoundDispatcher::disableSound() {
    switchFile_.write(false);
    if (effects_) {
        for (auto& [key, sound] : *effects_) sound->removeSound();
    }
    // Every key stays present, so a later dispatch finds its effect and play returns at once.
    effects_ = freshList(true);
}

void SoundDispatcher::dispatchSoundWithKey(const std::string& key) {
    // Only init sets this flag, after filling effects_, so the dereference below is valid.
    // disableSound alone does not count as initialization.
    if (!initialized_) throw std::logic_error(K_UNINITIALIZED_MESSAGE);
    const auto found = effects_->find(key);
    if (found == effects_->end()) throw std::invalid_argument("No sound effect has the key \"" + key + "\"");
    found->second->play();
}

const SoundClass* SoundDispatcher::effect(const std::string& key) const {
    if (!effects_) return nullptr;
    const auto found = effects_->find(key);
    return found == effects_->end() ? nullptr : found->second.get();
}

}  // namespace shell
