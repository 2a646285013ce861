/*
 * Plays one short clip on a speaker opened with a chosen SDL driver. The name none yields a
 * SilentSpeaker, whose voices are timed by Advance; dummy yields another kind, used to test how
 * voices are displaced.
 */
#include <gtest/gtest.h>

#include "engine/base/Assets.h"
#include "platform/devices/SilentSpeaker.h"
#include "tests/support/Environment.h"

namespace {

std::unique_ptr<Speaker> OpenWithDriver(const char* driver) {
    // Must be set before Open picks its driver; it lasts until the speaker has been returned.
    const EnvironmentVariable chosen("SDL_AUDIODRIVER", driver);
    return Speaker::Open();
}

std::shared_ptr<AudioClip> LoadLogo(Speaker& speaker) {
    return speaker.Load(Assets::Find("audio/effect/logo.ogg").value(), "logo");
}

}  // namespace

TEST(Speaker, WithoutADeviceVoicesLastAsLongAsTheyWouldSound) {
    const auto speaker = OpenWithDriver("none");
    ASSERT_TRUE(dynamic_cast<SilentSpeaker*>(speaker.get()));
    // Even a silent speaker has to look into the file: what is not sound gives no clip.
    EXPECT_FALSE(speaker->Load(Assets::Find("settings.json").value(), "no sound"));

    const float seconds = LoadLogo(*speaker)->Seconds();
    EXPECT_GT(seconds, 0.3f);
    EXPECT_LT(seconds, 10);
    const VoiceId once = speaker->Play(LoadLogo(*speaker), 1, false);
    const VoiceId looped = speaker->Play(LoadLogo(*speaker), 1, true);
    const VoiceId paused = speaker->Play(LoadLogo(*speaker), 1, false);
    speaker->SetPaused(paused, true);
    // The two steps add up to 0.01 seconds past the clip's end, and the paused voice misses both.
    speaker->Advance(seconds - 0.01f);
    EXPECT_TRUE(speaker->IsPlaying(once));
    speaker->Advance(0.02f);
    speaker->SetPaused(paused, false);
    EXPECT_FALSE(speaker->IsPlaying(once));
    EXPECT_TRUE(speaker->IsPlaying(looped));
    EXPECT_TRUE(speaker->IsPlaying(paused));
}

TEST(Speaker, AFloodOfEffectsDisplacesTheOldestButNeverTheMusic) {
    const auto speaker = OpenWithDriver("dummy");
    ASSERT_FALSE(dynamic_cast<SilentSpeaker*>(speaker.get()));
    speaker->SetSuspended(true);
    const auto clip = LoadLogo(*speaker);
    const VoiceId music = speaker->Play(clip, 1, true);
    std::vector<VoiceId> effects;
    for (int i = 0; i < 200; ++i) effects.push_back(speaker->Play(clip, 1, false));

    // This effect may have been displaced already; stopping it must not hit a newer voice.
    speaker->Stop(effects.front());
    EXPECT_FALSE(speaker->IsPlaying(effects.front()));
    EXPECT_TRUE(speaker->IsPlaying(music));
    for (int i = 150; i < 200; ++i) EXPECT_TRUE(speaker->IsPlaying(effects[i]));
}
