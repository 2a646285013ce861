/*
 * Turns the game's sound requests into SoundManager calls by clip name. The story's current music
 * and effect are remembered here, so that they can be stopped later without the caller naming
 * them.
 */
#include "ui/sound/SoundController.h"

#include <utility>

#include "ui/sound/SoundManager.h"

void SoundController::BGMPlay_On(std::string_view music) {
    SoundManager::instance().PlayBgm(SoundType::bgm, music.empty() ? "bgm_1" : music, 1);
}

void SoundController::BGMPlay_Off() {
    SoundManager::instance().StopBgm();
}

void SoundController::StopEffectSound() {
    SoundManager& sounds = SoundManager::instance();
    sounds.CollectEndedSounds();
    // The list is emptied first and the loop runs over what was taken out, so changes to
    // ActiveEffect during StopSound can't disturb it.
    for (const std::string& name : std::exchange(ActiveEffect, {})) sounds.StopSound(SoundType::effect, name);
}

void SoundController::Intro_BGMSound(std::string_view bgm) {
    if (bgm.empty() || bgm == introbgm) return;
    introbgm = bgm;
    SoundManager::instance().PlaySound(SoundType::Intro, bgm);
}

void SoundController::Intro_BGMStop(std::string_view sound) {
    // Returning here leaves the story effect sounding as well, not just the music.
    if (!sound.empty() && sound == introbgm) return;
    if (!introbgm.empty()) SoundManager::instance().StopSound(SoundType::Intro, introbgm);
    Intro_EffectStop();
}

void SoundController::Intro_EffectSound(std::string_view effect) {
    if (effect.empty()) return;
    // Only the latest name is kept, and that is the one Intro_EffectStop stops.
    introEffect = effect;
    SoundManager::instance().PlaySound(SoundType::Intro, effect);
}

void SoundController::Intro_EffectStop() {
    if (!introEffect.empty()) SoundManager::instance().StopSound(SoundType::Intro, introEffect);
}

void SoundController::Effect_MyOfficeDavid_Animation(int index) {
    // Any other index plays nothing.
    if (index == 1) Play("david_happy");
    if (index == 2) Play("david_hmm");
}

void SoundController::Play(std::string_view clip) {
    SoundManager::instance().PlaySound(SoundType::effect, clip);
}

void SoundController::PlayUI(std::string_view clip) {
    SoundManager::instance().PlayUISound(SoundType::effect, clip);
}
