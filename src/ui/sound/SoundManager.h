#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/EnumNames.h"
#include "ui/sound/SoundObject.h"

enum class AssetBundleType;

// Each name is also the folder of the clips of that kind.
enum class SoundType { bgm, character, effect, Intro, enemy, ingame, outofindex };
ENUM_NAMES(SoundType, "bgm", "character", "effect", "Intro", "enemy", "ingame", "outofindex");

// Plays the music and a pool of effects, as far as the device's two switches allow. It outlives every scene.
class SoundManager {
public:
    static SoundManager& instance();
    // Reads the switches and preloads the clips, the first time only.
    void init();
    // Forgets the clips, the voices and the switches, for a run that follows another in this process.
    static void Renew();

    // The name of the current music starts it again.
    void PlayBgm(SoundType soundType, std::string_view name, float volume);
    void PlayBgm();
    void StopBgm() { bgmSource.StopSound(); }
    const std::string& GetPreBgmName() const { return m_prevBgm; }

    // Dropped when the clip has only just started, so that a burst does not stack. A closing popup stops it.
    void PlaySound(SoundType soundType, std::string_view name, bool isLoop = false);
    // Always plays, and plays to its end.
    void PlayUISound(SoundType soundType, std::string_view name, bool isLoop = false);
    // Stops the player of that clip that started last.
    void StopSound(SoundType soundType, std::string_view name);
    float GetSoundLength(SoundType soundType, std::string_view name);
    // Puts the players whose clips have ended back into the pool. Every request does this first, so no frame has to.
    void CollectEndedSounds();

    // Reads the switches again, and stops or starts the music to match.
    void ChangeVolum();
    // Only reads them.
    void RefreshStatus();
    void SoundClear() { m_sounds.clear(); }

private:
    struct ActiveSoundInfo {
        // The position of the player that started last.
        size_t index = 0;
        double lastPlayTime = 0;
        std::vector<SoundObject*> activeSoundObjList;
    };

    void LoadSound();
    std::shared_ptr<AudioClip> FindAudioClip(SoundType soundType, std::string_view name, AssetBundleType group);
    // Reports a clip that is missing.
    std::shared_ptr<AudioClip> GetAudioClip(SoundType soundType, std::string_view name);
    SoundObject& ChoosePlayer(ActiveSoundInfo& info);
    void StartEffect(const std::shared_ptr<AudioClip>& clip, bool isLoop, Action onEnd);

    std::map<std::string, std::shared_ptr<AudioClip>> m_sounds;
    std::map<std::shared_ptr<AudioClip>, ActiveSoundInfo> m_activeSoundInfo;
    // Owns every player; the other lists point into it.
    std::deque<SoundObject> soundSourcePool;
    std::deque<SoundObject*> m_soundObjectPool;

    SoundObject bgmSource;
    std::shared_ptr<AudioClip> mBgmClip;
    float m_bgmVolume = 1;
    std::string m_prevBgm;

    bool m_isInited = false;
    bool m_bgmOn = false;
    bool m_effectOn = false;
};
