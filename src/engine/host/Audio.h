#pragma once

#include <filesystem>
#include <memory>
#include <string>

// A sound that is ready to play.
class AudioClip {
public:
    virtual ~AudioClip() = default;
    virtual const std::string& Name() const = 0;
    virtual float Seconds() const = 0;
};

// One playing of a clip. 0 is none, and a voice that has ended is ignored.
using VoiceId = uint64_t;

// The loudspeaker. Without a device it is silent but otherwise behaves the same: voices end as frames pass.
class Audio {
public:
    virtual ~Audio() = default;

    // Null when the file is no sound.
    virtual std::shared_ptr<AudioClip> Load(const std::filesystem::path& file, std::string name) = 0;
    virtual VoiceId Play(std::shared_ptr<AudioClip> clip, float volume, bool loop) = 0;
    virtual void Stop(VoiceId voice) = 0;
    virtual void SetPaused(VoiceId voice, bool paused) = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;
    virtual bool IsPlaying(VoiceId voice) const = 0;
};
