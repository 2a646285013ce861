#pragma once

#include <map>
#include <vector>

#include "platform/devices/Speaker.h"

// Plays nothing, but keeps each voice for as long as its clip lasts and remembers what was played.
class SilentSpeaker final : public Speaker {
public:
    std::shared_ptr<AudioClip> Load(const std::filesystem::path& file, std::string name) override;
    VoiceId Play(std::shared_ptr<AudioClip> clip, float volume, bool loop) override;
    void Stop(VoiceId voice) override { mVoices.erase(voice); }
    void SetPaused(VoiceId voice, bool paused) override;
    void SetVolume(VoiceId, float) override {}
    bool IsPlaying(VoiceId voice) const override;
    void Advance(float realSeconds) override;
    void SetSuspended(bool) override {}

    // The names of the latest clips started since the last call, oldest first.
    std::vector<std::string> TakePlayed();

private:
    struct Voice {
        float secondsLeft;
        bool paused = false;
    };

    std::map<VoiceId, Voice> mVoices;
    VoiceId mLastVoice = 0;
    std::vector<std::string> mPlayed;
};
