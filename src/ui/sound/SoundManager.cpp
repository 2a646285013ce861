/*
 * Turns a kind and a name into a cached clip and plays it, either on the one music source or on a
 * pooled effect player. An effect request passes the switch and the lookup, then StartEffect takes
 * back ended players, picks one and hands it a release action. That action is the way back to the
 * pool, and it runs only when StopSound is called on the player, so a clip that ends by itself
 * holds its player until the next collection. The two switches are copies of the stored
 * preferences and must be read again after those change.
 */
#include "ui/sound/SoundManager.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "engine/base/Format.h"
#include "engine/base/Immortal.h"
#include "engine/base/Logging.h"
#include "engine/base/Time.h"
#include "engine/host/Host.h"
#include "foundation/PrefsManager.h"
#include "foundation/resources/ResourcesManager.h"
#include "ui/sound/SoundController.h"

namespace {

// A sixth overlapping start of one clip takes over one of its five players.
constexpr size_t kPlayersPerClip = 5;
constexpr double kRepeatGuardSeconds = 0.1;
constexpr float kEffectVolume = 1;

// Loaded at start-up where they exist.
constexpr std::string_view kPreloadedMusic[] = {"bgm_main",  "bgm_ingame", "bgm_speed",
                                                "bgm_title", "intro",      "bgm_timeattack"};
constexpr std::string_view kPreloadedEffects[] = {"btn_main", "bgm_title", "swim_basic"};

std::string ClipKey(SoundType soundType, std::string_view name) {
    return Format("{0}/{1}", soundType, name);
}

}  // namespace

SoundManager& SoundManager::instance() {
    SoundManager& manager = Immortal<SoundManager>();
    manager.init();
    return manager;
}

void SoundManager::Renew() {
    // Goes round instance(), which would run init() first. The object is rebuilt at the same
    // address, and the next instance() call loads it afresh.
    SoundManager& manager = Immortal<SoundManager>();
    std::destroy_at(&manager);
    std::construct_at(&manager);
}

void SoundManager::init() {
    if (std::exchange(m_isInited, true)) return;
    RefreshStatus();
    LoadSound();
}

void SoundManager::PlayBgm(SoundType soundType, std::string_view name, float volume) {
    if (name != m_prevBgm) {
        m_prevBgm = name;
        auto clip = GetAudioClip(soundType, name);
        if (!clip) return;
        StopBgm();
        mBgmClip = std::move(clip);
        // The clip is already kept at this point, so ChangeVolum() can start it once music is
        // switched on.
        if (!m_bgmOn) return;
        m_bgmVolume = volume;
    }
    if (PrefsManager::IsOnMusic()) PlayBgm();
}

void SoundManager::PlayBgm() {
    bgmSource.PlaySound(mBgmClip, nullptr, m_bgmVolume, /*isLoop=*/true);
}

void SoundManager::PlaySound(SoundType soundType, std::string_view name, bool isLoop) {
    const auto clip = m_effectOn ? GetAudioClip(soundType, name) : nullptr;
    if (!clip) return;
    const auto info = m_activeSoundInfo.find(clip);
    // With a start at 10.00 s, a request for the same clip at 10.05 s is dropped and one at 10.20
    // s plays.
    if (info != m_activeSoundInfo.end() && Time::RealNow() < info->second.lastPlayTime + kRepeatGuardSeconds) return;

    std::vector<std::string>& tracked = SoundController::Instance().ActiveEffect;
    // The action owns a copy of the name, because the caller's view may be gone by the time the
    // sound ends.
    StartEffect(clip, isLoop, [&tracked, name = std::string(name)] { std::erase(tracked, name); });
    // Added after StartEffect, whose collection may end an older player of this name and erase the
    // entry. A name is listed once, however many players share it.
    if (std::ranges::find(tracked, name) == tracked.end()) tracked.emplace_back(name);
}

void SoundManager::PlayUISound(SoundType soundType, std::string_view name, bool isLoop) {
    if (const auto clip = m_effectOn ? GetAudioClip(soundType, name) : nullptr) StartEffect(clip, isLoop, nullptr);
}

void SoundManager::StopSound(SoundType soundType, std::string_view name) {
    CollectEndedSounds();
    // A clip that can't be loaded gives null, which is never a key here, so nothing is stopped.
    const auto found = m_activeSoundInfo.find(FindAudioClip(soundType, name, AssetBundleType::Sound));
    if (found == m_activeSoundInfo.end()) return;
    const ActiveSoundInfo& info = found->second;
    if (info.index < info.activeSoundObjList.size()) info.activeSoundObjList[info.index]->StopSound();
}

float SoundManager::GetSoundLength(SoundType soundType, std::string_view name) {
    if (const auto clip = GetAudioClip(soundType, name)) return clip->Seconds();
    LogInfo("sound Length 0");
    return 0;
}

void SoundManager::CollectEndedSounds() {
    for (SoundObject& player : soundSourcePool) {
        // Release actions change the pointer lists but not soundSourcePool, so this loop stays
        // valid while they run.
        if (!player.IsPlaying()) player.StopSound();
    }
}

void SoundManager::ChangeVolum() {
    RefreshStatus();
    if (!m_bgmOn) return StopBgm();
    // Music that is already playing goes on from where it is.
    if (!bgmSource.IsPlaying()) PlayBgm();
}

void SoundManager::RefreshStatus() {
    m_bgmOn = PrefsManager::IsOnMusic();
    m_effectOn = PrefsManager::IsOnSFX();
}

void SoundManager::LoadSound() {
    SoundClear();
    // The results are dropped, since the aim is to fill the cache. The key leaves out the bundle,
    // so later requests through GetAudioClip find these clips too.
    for (std::string_view name : kPreloadedMusic) FindAudioClip(SoundType::bgm, name, AssetBundleType::None);
    for (std::string_view name : kPreloadedEffects) FindAudioClip(SoundType::effect, name, AssetBundleType::None);
}

std::shared_ptr<AudioClip> SoundManager::FindAudioClip(SoundType soundType, std::string_view name,
                                                       AssetBundleType group) {
    const std::string key = ClipKey(soundType, name);
    if (const auto cached = m_sounds.find(key); cached != m_sounds.end()) return cached->second;
    auto clip = ResourcesManager::LoadAsset<AudioClip>(group, key);
    // A failed load is not remembered, so the next request tries again.
    if (clip) m_sounds.emplace(key, clip);
    return clip;
}

std::shared_ptr<AudioClip> SoundManager::GetAudioClip(SoundType soundType, std::string_view name) {
    auto clip = FindAudioClip(soundType, name, AssetBundleType::Sound);
    if (!clip && TheHost().audio) ReportProblem("Missing sound " + ClipKey(soundType, name));
    return clip;
}

SoundObject& SoundManager::ChoosePlayer(ActiveSoundInfo& info) {
    std::vector<SoundObject*>& players = info.activeSoundObjList;
    if (players.size() == kPlayersPerClip) {
        // Takes the players in turn: after index 4 comes 0. The chosen one stays in the list and
        // its old release action is dropped, so it does not enter the free pool while in use.
        info.index = (info.index + 1) % kPlayersPerClip;
    } else {
        // Growing a deque at its end leaves pointers to its elements valid, which the other lists
        // rely on.
        if (m_soundObjectPool.empty()) m_soundObjectPool.push_back(&soundSourcePool.emplace_back());
        info.index = players.size();
        players.push_back(m_soundObjectPool.front());
        m_soundObjectPool.pop_front();
    }
    return *players[info.index];
}

void SoundManager::StartEffect(const std::shared_ptr<AudioClip>& clip, bool isLoop, Action onEnd) {
    CollectEndedSounds();
    ActiveSoundInfo& info = m_activeSoundInfo[clip];
    SoundObject& player = ChoosePlayer(info);
    info.lastPlayTime = Time::RealNow();
    // Holding a reference to the entry works because map entries do not move and none is erased
    // singly.
    auto release = [this, &info, &player, onEnd = std::move(onEnd)] {
        std::erase(info.activeSoundObjList, &player);
        m_soundObjectPool.push_back(&player);
        Run(onEnd);
    };
    player.PlaySound(clip, std::move(release), kEffectVolume, isLoop);
}
