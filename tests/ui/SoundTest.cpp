/*
 * Lets the sound code play into a fake loudspeaker and looks at which voices were started and
 * which still sound. The fixture is itself the audio device that the host points to. Voice numbers
 * follow the order of starting and are not reused, so the number in an expectation tells which
 * request produced that voice.
 */
#include <gmock/gmock.h>

#include "engine/base/Logging.h"
#include "engine/base/Time.h"
#include "engine/host/Host.h"
#include "foundation/PrefsManager.h"
#include "foundation/VLUtil.h"
#include "foundation/resources/ResourcesManager.h"
#include "ui/AppLifecycle.h"
#include "ui/sound/SoundController.h"
#include "ui/sound/SoundManager.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

namespace {

// Carries nothing but its name, which is what the loudspeaker records when the clip is played.
struct NamedClip : AudioClip {
    explicit NamedClip(std::string name) : name(std::move(name)) {}
    const std::string& Name() const override { return name; }
    float Seconds() const override { return 1; }

    std::string name;
};

// A loudspeaker whose voices, numbered from 1, sound until they are stopped or the test ends them.
class Sound : public testing::Test, public Audio {
protected:
    // The host is given a pointer to this fixture, so the destructor has to take it back before
    // the object is gone.
    Sound() {
        AppLifecycle::StartAnew();
        TheHost().audio = this;
    }
    ~Sound() override { TheHost().audio = nullptr; }

    std::shared_ptr<AudioClip> Load(const std::filesystem::path&, std::string name) override {
        // Makes a new object on each call, so two equal results from the resource manager mean
        // that the second came from its cache.
        return std::make_shared<NamedClip>(name);
    }
    VoiceId Play(std::shared_ptr<AudioClip> clip, float, bool) override {
        // Counts up before storing, so the first voice is 1 and 0 is never handed out.
        voices[++started] = clip->Name();
        return started;
    }
    void Stop(VoiceId voice) override { voices.erase(voice); }
    void SetPaused(VoiceId, bool) override {}
    void SetVolume(VoiceId, float) override {}
    bool IsPlaying(VoiceId voice) const override { return voices.contains(voice); }

    SoundController& sounds = SoundController::Instance();
    std::map<VoiceId, std::string> voices;
    VoiceId started = 0;
};

}  // namespace

TEST_F(Sound, ABurstOfOneEffectPlaysOnceButEveryButtonPressSounds) {
    sounds.EffectCoin();
    Time::Advance(0.05f);
    sounds.EffectCoin();
    EXPECT_EQ(started, 1u);
    // Now 0.11 seconds after the first coin, so this one sounds, while the one at 0.05 was
    // dropped.
    Time::Advance(0.06f);
    sounds.EffectCoin();
    sounds.EffectMainBTN();
    sounds.EffectMainBTN();
    // The same clip asked for directly is held back as a repeat. Two coins and two button presses
    // make the four.
    SoundManager::instance().PlaySound(SoundType::effect, "btn_main");
    EXPECT_EQ(started, 4u);
}

TEST_F(Sound, TheSixthStartRestartsTheFirstPlayerUnlessOneHasEnded) {
    // Five players are available, so the sixth start takes over the first one and voice 1 stops.
    for (int i = 0; i < 6; ++i) sounds.EffectMainBTN();
    EXPECT_EQ(voices.size(), 5u);
    EXPECT_FALSE(IsPlaying(1));
    // Plays the part of a clip that has ended. The next start uses that free player, so voice 2,
    // now the oldest, keeps sounding.
    voices.erase(4);
    sounds.EffectMainBTN();
    EXPECT_EQ(voices.size(), 5u);
    EXPECT_TRUE(IsPlaying(2));
}

TEST_F(Sound, AClosingPopupStopsEffectsButNotButtonsOrMusic) {
    sounds.BGMPlay_On("");
    sounds.EffectReward();
    sounds.Effect_Stamp();
    sounds.EffectFailBTN();
    // Voices 2 and 3 are the effects and stop here; the music, voice 1, and the button, voice 4,
    // stay.
    sounds.StopEffectSound();
    EXPECT_THAT(voices, ElementsAre(Pair(1, "bgm/bgm_1"), Pair(4, "effect/btn_fail")));
    EXPECT_THAT(sounds.ActiveEffect, IsEmpty());
}

TEST_F(Sound, MusicAskedForWhileOffStartsWithTheSwitch) {
    sounds.BGMPlay_On("bgm_1");
    PrefsManager::ToggleMusic();
    PrefsManager::ToggleSound();
    // Starts nothing while music is off, but the request is remembered and plays when the switch
    // comes back on. Its number 2 shows that no voice was started in between, not even for the
    // button.
    sounds.BGMPlay_On("bgm_2");
    sounds.EffectMainBTN();
    EXPECT_THAT(voices, IsEmpty());
    PrefsManager::ToggleMusic();
    EXPECT_THAT(voices, ElementsAre(Pair(2, "bgm/bgm_2")));
}

TEST_F(Sound, TheSwitchesThatARestoreResetsTakeEffect) {
    PrefsManager::ToggleMusic();
    PrefsManager::ToggleSound();
    // The backup is made with both switches off, yet loading it leaves music and effects on.
    // Without a successful load the rest would prove nothing, hence the assertion.
    ASSERT_TRUE(VLUtil::LoadBackupData(VLUtil::GetDataBackUp()));
    sounds.BGMPlay_On("bgm_2");
    sounds.EffectLogo();
    EXPECT_THAT(voices, ElementsAre(Pair(1, "bgm/bgm_2"), Pair(2, "effect/logo")));
}

TEST_F(Sound, AMissingClipIsSilentAndReported) {
    SoundManager::instance().PlaySound(SoundType::effect, "kazoo");
    EXPECT_THAT(voices, IsEmpty());
    // The report names the clip with the folder that its sound type adds.
    EXPECT_THAT(TakeProblems(), ElementsAre("Missing sound effect/kazoo"));
}

TEST_F(Sound, ClipsStayCachedUntilTheirGroupIsCleaned) {
    const auto load = [](std::string_view path) {
        return ResourcesManager::LoadAsset<AudioClip>(AssetBundleType::Sound, path);
    };
    const auto clip = load("effect/logo");
    // Cleaning another group leaves the clip cached, and a path with a backslash finds the same
    // entry.
    ResourcesManager::CleanCached(AssetBundleType::Prefab);
    EXPECT_EQ(load("effect\\logo"), clip);
    // None stands for all groups here, so the next load makes a new clip.
    ResourcesManager::CleanCached(AssetBundleType::None);
    EXPECT_NE(load("effect/logo"), clip);
}
