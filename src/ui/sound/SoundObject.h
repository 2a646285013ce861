#pragma once

#include <memory>
#include <string_view>

#include "engine/base/Event.h"
#include "engine/host/Audio.h"

// A player of one sound at a time.
class SoundObject {
public:
    // Replaces what it was playing, whose end action is dropped. False without a clip or a loudspeaker.
    bool PlaySound(std::shared_ptr<AudioClip> audioClip, Action endAction, float volum, bool isLoop);
    bool PlaySound(std::string_view soundPath, Action endAction, float volum, bool isLoop);
    // Runs the end action, once.
    void StopSound();
    bool IsPlaying() const;

private:
    VoiceId mVoice = 0;
    Action m_endAction;
};
