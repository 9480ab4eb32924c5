#pragma once
// The game's sound effects, played by key. The on/off switch is the file "soundfile" in the
// documents directory: ["playing"] for on, ["stop"] for off. Switching off releases the loaded
// effects at once (one still playing, such as the switch's own click, is cut short) and leaves
// a list of disabled, unloaded effects, so that every later dispatch stays silent.
#include "engine/platform/Audio.h"
#include "engine/platform/Files.h"
#include "game/core/FileUtils.h"
#include "game/core/loadsave.h"
#include "game/shell/SoundClass.h"
#include "game/shell/SoundSwitch.h"
#include "game/shell/VRKLog.h"

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace shell {

class SoundDispatcher {
public:
    static constexpr const char* SOUND_TOUCHING_BUTTON = "sound_touching_button";
    static constexpr const char* SOUND_MOVING_LETTER = "sound_moving_letter";
    static constexpr const char* SOUND_USING_JOKER_REMOVAL = "sound_using_joker_removal";
    static constexpr const char* SOUND_USING_JOKER_HINT = "sound_using_joker_hint";
    static constexpr const char* SOUND_PURCHASING_COINS = "sound_purchasing_coins";
    static constexpr const char* SOUND_WINNING_SCREEN = "sound_winning_screen";
    static constexpr const char* SOUND_DISPLAYING_BADGE = "sound_displaying_badge";

    static constexpr const char* K_SWITCH_FILE = "soundfile";
    static constexpr const char* K_UNINITIALIZED_MESSAGE =
        "Sound DIspatcher uninitalized. You must call SoundDispatcher.init() before calling "
        "dispatchSoundWithKeyMethod";

    struct Effect {
        const char* key;
        const char* file;
    };
    static constexpr std::array<Effect, 7> K_EFFECTS = {{
        {SOUND_TOUCHING_BUTTON, "sound_touching_button.wav"},
        {SOUND_MOVING_LETTER, "sound_moving_letter.wav"},
        {SOUND_USING_JOKER_REMOVAL, "sound_using_joker_removal.wav"},
        {SOUND_USING_JOKER_HINT, "sound_using_joker_hint.wav"},
        {SOUND_PURCHASING_COINS, "sound_purchasing_coins.wav"},
        {SOUND_WINNING_SCREEN, "sound_winning_screen.mp3"},
        {SOUND_DISPLAYING_BADGE, "sound_displaying_badge.wav"},
    }};

    SoundDispatcher(engine::Audio& audio, const engine::Files& files, core::loadsave& store,
                    core::FileUtils& fileUtils, VRKLog& log)
        : audio_(audio), files_(files), log_(log), switchFile_(K_SWITCH_FILE, store, fileUtils) {}

    // A fresh list of the seven effects, every one loaded and enabled.
    void init();
    // Writes ["playing"] to "soundfile" when the file does not exist yet.
    void initIfNecessary() { switchFile_.initIfNecessary(); }
    // True exactly when the first element of "soundfile" is "playing".
    bool isSoundEnable() { return switchFile_.readsPlaying(); }
    // Writes ["playing"] and runs init.
    void enableSound();
    // Writes ["stop"], releases the loaded effects and leaves a list of disabled, unloaded ones.
    void disableSound();
    // Plays the key's effect (silent when disabled). Throws std::logic_error before init and
    // std::invalid_argument for a key outside the seven.
    void dispatchSoundWithKey(const std::string& key);

    bool isInitialized() const { return initialized_; }
    // The key's effect in the current list, or null (also before init).
    const SoundClass* effect(const std::string& key) const;

private:
    using EffectList = std::map<std::string, std::unique_ptr<SoundClass>>;
    EffectList freshList(bool disabled) const;

    engine::Audio& audio_;
    const engine::Files& files_;
    VRKLog& log_;
    SoundSwitch switchFile_;
    bool initialized_ = false;
    std::optional<EffectList> effects_;
};

}  // namespace shell
