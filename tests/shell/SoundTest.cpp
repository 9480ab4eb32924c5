// Effects and music on the audio fake: the switch files, the start-up of the splash scene, the
// settings' switches, and silence without a sound device.
#include "engine/testing/fakes/FakeAudio.h"
#include "game/shell/SoundDispatcher.h"
#include "game/shell/SoundUtils.h"
#include "shell/support/ShellWorld.h"

#include <gtest/gtest.h>

namespace {

using shell::SoundDispatcher;
using shell::SoundUtils;

// Exercises the effects and the music together on one fake audio device and one fake world of
// files. Each of the two keeps its on/off state in a document of its own, "soundfile" and
// "backgroundsound", holding a JSON array whose first element is read. The tests write such a
// document first, run startUp() or single calls, and then compare the document, the fake's
// channels and its list of calls. The effects and the music share the audio and its volume, but
// switching one off must not touch the other.
class Sound : public ::testing::Test {
protected:
    // The fixture is built with a device by default; SoundWithoutDevice passes false to run the
    // same members without one.
    explicit Sound(bool deviceAvailable = true) : audio(deviceAvailable) {}

    shelltest::ShellWorld world;
    engine::FakeAudio audio;
    SoundDispatcher effects{audio, world.files, world.store, world.fileUtils, world.log};
    SoundUtils music{audio, world.files, world.store, world.fileUtils, world.log};

    // What the splash scene does once it has asked for the home screen.
    void startUp() {
        // The switch file has to exist before isBgSoundPlaying() reads it on the next line.
        music.initIfNecessary();
        if (music.isBgSoundPlaying()) music.playBgSound();
        effects.initIfNecessary();
        effects.init();
        // The effects are loaded whatever the switch says and released again here when it is off.
        // That is why a silent start still shows seven loads and seven disposals.
        if (!effects.isSoundEnable()) effects.disableSound();
    }

    static std::string resource(const std::string& name) { return "/fake/resource/" + name; }

    // rfind with position 0 can match only at the very beginning, so this is a starts-with test.
    // The prefix "play" counts the music as well as the effects, which is why tests compare the
    // count before and after.
    int callsStartingWith(const std::string& prefix) const {
        int n = 0;
        for (const auto& call : audio.calls()) n += call.rfind(prefix, 0) == 0 ? 1 : 0;
        return n;
    }
    // Returns null when no music occupies its channel. The pointer leads into the fake's own map,
    // so fetch it again after any call that starts or stops the music.
    const engine::FakeAudio::Channel* musicChannel() const {
        const auto found = audio.channels().find(SoundUtils::K_MUSIC_CHANNEL);
        return found == audio.channels().end() ? nullptr : &found->second;
    }
};

TEST_F(Sound, FirstStartCreatesBothSwitchesAndStartsEverything) {
    startUp();
    EXPECT_EQ(world.documentJson("soundfile"), core::Json::parse(R"(["playing"])"));
    EXPECT_EQ(world.documentJson("backgroundsound"), core::Json::parse(R"(["playing"])"));
    ASSERT_TRUE(musicChannel());
    EXPECT_EQ(audio.pathOf(musicChannel()->sound), resource("assets/sounds/test.mp3"));
    EXPECT_TRUE(audio.isStream(musicChannel()->sound));
    // The music repeats without end at -1, whereas an effect is played with loops=0, that is,
    // once.
    EXPECT_EQ(musicChannel()->loops, -1);
    EXPECT_EQ(musicChannel()->fadeInMs, 5000);
    EXPECT_FLOAT_EQ(audio.volume(), 0.3f);
    EXPECT_TRUE(music.isLoaded);
    for (const auto& effect : SoundDispatcher::K_EFFECTS) {
        const shell::SoundClass* sound = effects.effect(effect.key);
        ASSERT_TRUE(sound) << effect.key;
        EXPECT_EQ(sound->title, std::string("assets/sounds/") + effect.file);
        EXPECT_EQ(audio.pathOf(sound->stream), resource(sound->title));
        EXPECT_FALSE(audio.isStream(sound->stream));
        EXPECT_FALSE(sound->disable);
    }
    // Reaching the end of the list means that no line begins with "Could not", so no file failed
    // to load.
    EXPECT_TRUE(world.logLines.lines.end() ==
                std::find_if(world.logLines.lines.begin(), world.logLines.lines.end(),
                             [](const std::string& l) { return l.rfind("Could not", 0) == 0; }));
}

TEST_F(Sound, EachKeyPlaysItsOwnEffectOnce) {
    startUp();
    for (const auto& effect : SoundDispatcher::K_EFFECTS) {
        // Exactly one new call may appear, and it must name the stream of this very effect; two
        // keys sharing one sound would otherwise go unnoticed.
        const size_t before = audio.calls().size();
        effects.dispatchSoundWithKey(effect.key);
        ASSERT_EQ(audio.calls().size(), before + 1) << effect.key;
        EXPECT_EQ(audio.calls().back(), "play " + std::to_string(effects.effect(effect.key)->stream) +
                                             " channel=0 loops=0 fade=0");
    }
}

TEST_F(Sound, EffectsSwitchedOffAtStartStaySilentWithoutError) {
    world.writeDocument("soundfile", R"(["stop"])");
    startUp();
    EXPECT_EQ(callsStartingWith("loadSound"), 7);  // loaded by init, then released
    EXPECT_EQ(callsStartingWith("dispose"), 7);
    // The music has its own switch, still on here, and has already added a play call, so the count
    // does not start from 0.
    const int playsBefore = callsStartingWith("play");
    for (const auto& effect : SoundDispatcher::K_EFFECTS) {
        EXPECT_NO_THROW(effects.dispatchSoundWithKey(effect.key));
        EXPECT_TRUE(effects.effect(effect.key)->disable);
        EXPECT_EQ(effects.effect(effect.key)->stream, 0u);
    }
    EXPECT_EQ(callsStartingWith("play"), playsBefore);
    EXPECT_EQ(world.documentJson("soundfile"), core::Json::parse(R"(["stop"])"));
}

TEST_F(Sound, TurningTheEffectsBackOnLoadsAFreshList) {
    world.writeDocument("soundfile", R"(["stop"])");
    startUp();
    effects.enableSound();
    EXPECT_EQ(world.documentJson("soundfile"), core::Json::parse(R"(["playing"])"));
    EXPECT_TRUE(effects.isSoundEnable());
    // After the silent start every stream was 0. One more play call shows that enableSound() has
    // loaded sounds again and not merely rewritten the switch.
    const int playsBefore = callsStartingWith("play");
    effects.dispatchSoundWithKey(SoundDispatcher::SOUND_TOUCHING_BUTTON);
    EXPECT_EQ(callsStartingWith("play"), playsBefore + 1);
}

TEST_F(Sound, SwitchingTheEffectsOffCutsAPlayingEffectShort) {
    startUp();
    effects.dispatchSoundWithKey(SoundDispatcher::SOUND_TOUCHING_BUTTON);
    // The id must be taken now: disableSound() sets the effect's stream back to 0, and the fake
    // could no longer be asked about the released sound.
    const engine::SoundId click = effects.effect(SoundDispatcher::SOUND_TOUCHING_BUTTON)->stream;
    auto playing = [&] {
        for (const auto& [channel, state] : audio.channels())
            if (state.sound == click) return true;
        return false;
    };
    ASSERT_TRUE(playing());
    effects.disableSound();
    EXPECT_FALSE(playing());
    // The fake has no path for a sound that has been disposed of, so an empty path stands for a
    // released one.
    EXPECT_TRUE(audio.pathOf(click).empty());
    ASSERT_TRUE(musicChannel());  // the music is not an effect
}

TEST_F(Sound, MusicSwitchedOffAtStartLeavesTheVolumeAlone) {
    world.writeDocument("backgroundsound", R"(["stop"])");
    startUp();
    EXPECT_FALSE(musicChannel());
    EXPECT_FALSE(music.isLoaded);
    // The volume drops to 0.3 only when the music is started, so a start without music leaves the
    // device at 1.0.
    EXPECT_FLOAT_EQ(audio.volume(), 1.0f);
    EXPECT_EQ(callsStartingWith("loadStream"), 0);
    music.playBgSound();  // the settings switch, with nothing loaded
    ASSERT_TRUE(musicChannel());
    EXPECT_EQ(musicChannel()->fadeInMs, 5000);
    EXPECT_FLOAT_EQ(audio.volume(), 0.3f);
    EXPECT_EQ(world.documentJson("backgroundsound"), core::Json::parse(R"(["playing"])"));
}

TEST_F(Sound, MusicOffAndOnAgainStartsTheFileFromItsBeginning) {
    startUp();
    const engine::SoundId first = musicChannel()->sound;
    music.stopBgSound();
    EXPECT_FALSE(musicChannel());
    EXPECT_FALSE(music.isLoaded);
    EXPECT_TRUE(audio.pathOf(first).empty());  // released
    EXPECT_EQ(world.documentJson("backgroundsound"), core::Json::parse(R"(["stop"])"));
    EXPECT_FLOAT_EQ(audio.volume(), 0.3f);  // stays where the first start put it
    music.playBgSound();
    ASSERT_TRUE(musicChannel());
    EXPECT_NE(musicChannel()->sound, first);  // a new stream: from the beginning, with the fade-in
    EXPECT_EQ(callsStartingWith("loadStream"), 2);
    EXPECT_EQ(callsStartingWith("resume"), 0);
}

TEST_F(Sound, ResumingPlaysOnWhereTheMusicWas) {
    startUp();
    audio.pause(SoundUtils::K_MUSIC_CHANNEL);
    // The switch is set to "stop" behind the running music, so that the "playing" found at the end
    // can only have been written by resumeBgSound().
    world.writeDocument("backgroundsound", R"(["stop"])");
    music.resumeBgSound();
    EXPECT_TRUE(audio.isPlaying(SoundUtils::K_MUSIC_CHANNEL));
    // Still the one load of the start: resuming continues the paused channel and opens no second
    // stream.
    EXPECT_EQ(callsStartingWith("loadStream"), 1);
    EXPECT_EQ(world.documentJson("backgroundsound"), core::Json::parse(R"(["playing"])"));
}

TEST_F(Sound, StartingTheMusicTwiceKeepsOneStream) {
    startUp();
    const engine::SoundId first = musicChannel()->sound;
    music.playBgSound();
    // The second start releases the first stream before the new one takes over the channel;
    // otherwise each call would leave an open stream behind.
    EXPECT_TRUE(audio.pathOf(first).empty());
    EXPECT_EQ(audio.channels().size(), 1u);
}

TEST_F(Sound, DispatchingBeforeInitOrWithAnUnknownKeyFails) {
    try {
        effects.dispatchSoundWithKey(SoundDispatcher::SOUND_TOUCHING_BUTTON);
        FAIL() << "no exception";
    } catch (const std::logic_error& e) {
        // std::invalid_argument is itself a std::logic_error, so the message is what tells a
        // missing init() from an unknown key.
        EXPECT_STREQ(e.what(), "Sound DIspatcher uninitalized. You must call SoundDispatcher.init() before calling "
                               "dispatchSoundWithKeyMethod");
    }
    effects.init();
    EXPECT_THROW(effects.dispatchSoundWithKey("sound_exploding"), std::invalid_argument);
    EXPECT_THROW(effects.dispatchSoundWithKey(""), std::invalid_argument);
}

TEST_F(Sound, SwitchFilesReadAsOnOnlyWhenTheyBeginWithPlaying) {
    struct Case {
        const char* text;
        bool on;
        bool setAside;  // no array (or no JSON at all): set aside, and on as a new switch is
    };
    // Only the first element counts, and its case matters: ["playing", "stop"] is on and
    // ["Playing"] is off. An empty array or [1] is still an array, so it stays in place and reads
    // as off. Anything that is not an array is moved away and the switch starts afresh as on.
    const std::vector<Case> cases = {
        {R"(["playing"])", true, false},  {R"(["playing", "stop"])", true, false}, {R"(["stop"])", false, false},
        {R"(["Playing"])", false, false}, {R"([])", false, false},                {R"([1])", false, false},
        {R"("playing")", true, true},     {R"({"0": "stop"})", true, true},        {R"(1)", true, true},
        {"[\"sto", true, true},           {"", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Each case gets its own world, so that a file set aside by one text cannot be found by
        // the next.
        shelltest::ShellWorld fresh;
        engine::FakeAudio silent;
        SoundDispatcher dispatcher{silent, fresh.files, fresh.store, fresh.fileUtils, fresh.log};
        SoundUtils utils{silent, fresh.files, fresh.store, fresh.fileUtils, fresh.log};
        fresh.writeDocument("soundfile", c.text);
        fresh.writeDocument("backgroundsound", c.text);
        EXPECT_EQ(dispatcher.isSoundEnable(), c.on);
        EXPECT_EQ(utils.isBgSoundPlaying(), c.on);
        for (const char* name : {"soundfile", "backgroundsound"}) {
            EXPECT_EQ(fresh.document(std::string(name) + ".unreadable"),
                      c.setAside ? std::optional<std::string>(c.text) : std::nullopt);
        }
    }
}

TEST_F(Sound, ASwitchThatCannotBeReadIsOnAndLeftAsItIs) {
    world.writeDocument("soundfile", R"(["stop"])");
    // The file exists but reading it fails. It must not be taken for a missing switch, or
    // initIfNecessary() would write "playing" over the player's "stop".
    world.files.failReading(engine::Directory::Documents, "soundfile");
    effects.initIfNecessary();
    EXPECT_TRUE(effects.isSoundEnable());
    effects.disableSound();
    EXPECT_EQ(world.document("soundfile"), R"(["stop"])");
    EXPECT_FALSE(world.document("soundfile.unreadable"));
}

TEST_F(Sound, AFolderInPlaceOfASwitchIsSetAsideAndTheSwitchMade) {
    ASSERT_TRUE(world.files.createDirectory(engine::Directory::Documents, "backgroundsound"));
    music.initIfNecessary();
    EXPECT_EQ(world.documentJson("backgroundsound"), core::Json::parse(R"(["playing"])"));
    // The folder is renamed and not deleted, so whatever it contains is kept under the new name.
    EXPECT_EQ(world.files.entry(engine::Directory::Documents, "backgroundsound.unreadable"), engine::FileEntry::NotAFile);
    EXPECT_TRUE(music.isBgSoundPlaying());
}

TEST_F(Sound, AnExistingSwitchIsLeftAsItIs) {
    world.writeDocument("soundfile", R"(["stop"])");
    world.writeDocument("backgroundsound", R"(["stop"])");
    effects.initIfNecessary();
    music.initIfNecessary();
    EXPECT_EQ(world.document("soundfile"), R"(["stop"])");
    EXPECT_EQ(world.document("backgroundsound"), R"(["stop"])");
}

TEST_F(Sound, AnEffectThatCannotBeLoadedIsLoggedAndStaysSilent) {
    // Only this one path fails. The start must still go through, with the failure visible in the
    // log and the key dispatched without an exception.
    audio.failLoading(resource("assets/sounds/sound_moving_letter.wav"));
    startUp();
    EXPECT_TRUE(world.logLines.saw("Could not load the sound assets/sounds/sound_moving_letter.wav"));
    const int playsBefore = callsStartingWith("play");
    EXPECT_NO_THROW(effects.dispatchSoundWithKey(SoundDispatcher::SOUND_MOVING_LETTER));
    EXPECT_EQ(callsStartingWith("play"), playsBefore);
}

class SoundWithoutDevice : public Sound {
protected:
    SoundWithoutDevice() : Sound(false) {}
};

TEST_F(SoundWithoutDevice, EverythingRunsSilentlyWithoutErrors) {
    // The calls run through start, effects off and on, and music off, on and resumed, so that each
    // path meets a device that gives it nothing.
    EXPECT_NO_THROW({
        startUp();
        for (const auto& effect : SoundDispatcher::K_EFFECTS) effects.dispatchSoundWithKey(effect.key);
        effects.disableSound();
        effects.enableSound();
        music.stopBgSound();
        music.playBgSound();
        music.resumeBgSound();
    });
    EXPECT_TRUE(audio.channels().empty());
    EXPECT_FALSE(world.logLines.sawContaining("Could not"));
    // The switches work without a device too: the last call for the effects was enableSound(), and
    // its choice is stored.
    EXPECT_EQ(world.documentJson("soundfile"), core::Json::parse(R"(["playing"])"));
}

}  // namespace
