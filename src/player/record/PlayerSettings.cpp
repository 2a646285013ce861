/*
 * Keeps the switches in memory and mirrors them to stored flags, each under its own key. The loads
 * fill the members, whose initial values differ from some of the fallbacks used here.
 */
#include "player/record/PlayerSettings.h"

#include "foundation/Config.h"
#include "foundation/Stored.h"

namespace {

bool LoadOrStoreFlag(std::string_view key, bool fallback) {
    // A missing key is written with the fallback, so that the flag exists in the store after its
    // first load.
    if (!Prefs::HasKey(key)) Stored::SetFlag(key, fallback);
    return Stored::GetFlag(key, fallback);
}

}  // namespace

void PlayerSettings::SaveSleepMode() const {
    Stored::SetFlag(Config::SAVE_SLEEP_MODE_KEY, m_SleepMode);
}

void PlayerSettings::LoadSleepModeEnabled() {
    m_SleepMode = LoadOrStoreFlag(Config::SAVE_SLEEP_MODE_KEY, true);
}

void PlayerSettings::SetReviewPopView(bool seen) {
    m_ReviewPOP = seen;
    Stored::SetFlag(Config::SAVE_REVIEW_POP_VIEW, seen);
}

void PlayerSettings::SetReviewWebView(bool seen) {
    m_ReviewWebView = seen;
    Stored::SetFlag(Config::SAVE_REVIEW_WEB_VIEW, seen);
}

void PlayerSettings::LoadReviewPOPView() {
    m_ReviewWebView = LoadOrStoreFlag(Config::SAVE_REVIEW_WEB_VIEW, false);
    m_ReviewPOP = LoadOrStoreFlag(Config::SAVE_REVIEW_POP_VIEW, false);
}

void PlayerSettings::SetEffectEnabled(bool enabled) {
    m_effectEnabled = enabled;
    Stored::SetFlag(Config::SAVE_EFFECT_ENABLED_KEY, enabled);
}

void PlayerSettings::LoadEffectEnabled() {
    // Only reads: a missing key gives true and stays missing until `SetEffectEnabled` runs.
    m_effectEnabled = Stored::GetFlag(Config::SAVE_EFFECT_ENABLED_KEY, true);
}
