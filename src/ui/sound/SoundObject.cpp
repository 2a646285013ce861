/*
 * Ties one voice of the host's audio to an end action. The action runs from StopSound alone, so
 * whoever owns the player must call that even after a clip has run out.
 */
#include "ui/sound/SoundObject.h"

#include <utility>

#include "engine/host/Host.h"
#include "foundation/resources/ResourcesManager.h"

bool SoundObject::PlaySound(std::shared_ptr<AudioClip> audioClip, Action endAction, float volum, bool isLoop) {
    Audio* audio = TheHost().audio;
    // Checked before anything changes, so a failed request leaves the current sound and its end
    // action in place.
    if (!audio || !audioClip) return false;
    audio->Stop(mVoice);
    m_endAction = std::move(endAction);
    mVoice = audio->Play(std::move(audioClip), volum, isLoop);
    return true;
}

bool SoundObject::PlaySound(std::string_view soundPath, Action endAction, float volum, bool isLoop) {
    auto clip = ResourcesManager::LoadAsset<AudioClip>(AssetBundleType::None, soundPath);
    return PlaySound(std::move(clip), std::move(endAction), volum, isLoop);
}

void SoundObject::StopSound() {
    if (Audio* audio = TheHost().audio) audio->Stop(mVoice);
    mVoice = 0;
    // The action is taken out before it runs, so it can call back into this player without being
    // run twice.
    Run(std::exchange(m_endAction, nullptr));
}

bool SoundObject::IsPlaying() const {
    return TheHost().audio && TheHost().audio->IsPlaying(mVoice);
}
