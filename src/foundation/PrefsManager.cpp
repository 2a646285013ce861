/*
 * Reads and writes the device's settings under fixed keys. Numbers and texts go to Prefs, flags
 * pass through Stored, and the cookie and the access token go to ProtectedStore. Nothing is cached
 * here, so each getter asks its store again. RemovePrefsData lists the keys to reset by hand and
 * has to be kept in step with the constants.
 */
#include "foundation/PrefsManager.h"

#include "engine/base/Prefs.h"
#include "foundation/Config.h"
#include "foundation/Stored.h"
#include "platform/Device.h"
#include "platform/ProtectedStore.h"
#include "ui/sound/SoundManager.h"

namespace {

// Saved values are found by these texts, so a changed text would orphan what a device has already
// stored.
constexpr std::string_view kLanguage = "LangType";
constexpr std::string_view kMusic = "MusicOn";
constexpr std::string_view kEffects = "SFXOn";
constexpr std::string_view kPush = "serverPushOn";
constexpr std::string_view kUnitsUnzipped = "isUnzipUnitAsset";
constexpr std::string_view kPlayCount = "PlayCount";
constexpr std::string_view kAdTime = "showTimeForAD";
constexpr std::string_view kCrmTime = "showTimeForCRM";
constexpr std::string_view kReviewShown = "isShowReviewPopup";
constexpr std::string_view kGameVersion = "gameVersion";
constexpr std::string_view kLoggedIn = "AlreadyLogin";
constexpr std::string_view kOrbreyLogin = "IsOrbreyLogin";
constexpr std::string_view kOrbreyId = "OrbreyId";
// Has no getter or setter in this namespace; RemovePrefsData deletes it.
constexpr std::string_view kSelectedSlot = "selectSlotNum";

constexpr std::string_view kCookie = "Cookie";
constexpr std::string_view kAccessToken = "OrbreyAT";

// Reads what ToCompactString wrote. A text that does not parse gives a fixed time in 1970, long
// past, so callers get a usable time without a special case.
DateTime GetShowTime(std::string_view key) {
    return DateTime::ParseCompact(Prefs::GetString(key)).value_or(*DateTime::From(1970, 1, 1, 12));
}

}  // namespace

namespace PrefsManager {

LangType GetLang() {
    // The fallback is -1 because 0 is a real language, KOR.
    const int stored = Prefs::GetInt(kLanguage, -1);
    // Rejects OutOfIndex too, since its number equals kLanguageCount.
    if (stored >= 0 && stored < kLanguageCount) return static_cast<LangType>(stored);
    const LangType language = Device::SystemLanguage() == "ko" ? LangType::KOR : LangType::ENG;
    // Once stored, the choice no longer follows the system's language.
    SetLangType(language);
    return language;
}

void SetLangType(LangType lang) {
    Prefs::SetInt(kLanguage, static_cast<int>(lang));
}

bool IsLangDefault() {
    // Compares the stored number directly, without GetLang's range check and without storing a
    // default.
    return Prefs::GetInt(kLanguage) == static_cast<int>(LangType::KOR);
}

bool IsOnMusic() {
    return Stored::GetFlag(kMusic, true);
}

void SetMusicOn(bool on) {
    Stored::SetFlag(kMusic, on);
}

bool IsOnSFX() {
    return Stored::GetFlag(kEffects, true);
}

void SetSFXOn(bool on) {
    Stored::SetFlag(kEffects, on);
}

bool IsOnServerPush() {
    return Stored::GetFlag(kPush, true);
}

void SetServerPush(bool on) {
    Stored::SetFlag(kPush, on);
}

void ToggleMusic() {
    SetMusicOn(!IsOnMusic());
    // The flag is stored first, because ChangeVolum is not handed the new value.
    SoundManager::instance().ChangeVolum();
}

void ToggleSound() {
    SetSFXOn(!IsOnSFX());
    SoundManager::instance().ChangeVolum();
}

bool IsUnzipUnitAsset() {
    return Stored::GetFlag(kUnitsUnzipped);
}

void SetIsUnzipUnitAsset(bool unzipped) {
    Stored::SetFlag(kUnitsUnzipped, unzipped);
}

int playCount() {
    return Prefs::GetInt(kPlayCount);
}

void SetPlayCount(int count) {
    Prefs::SetInt(kPlayCount, count);
}

bool IsShowReviewPopup() {
    return Stored::GetFlag(kReviewShown);
}

// Sets the flag that IsShowReviewPopup reads; it opens no popup itself.
void ShowReviewPopup() {
    Stored::SetFlag(kReviewShown, true);
}

std::string GameVersion() {
    return Prefs::GetString(kGameVersion);
}

// Records the running build's version, so GameVersion gives the one from the last call and not
// necessarily the current one.
void SaveGameVersion() {
    Prefs::SetString(kGameVersion, std::string(Config::CURRENT_GAME_VERSION));
}

DateTime GetShowTimeForAD() {
    return GetShowTime(kAdTime);
}

void SetShowTimeForAD(DateTime time) {
    Prefs::SetString(kAdTime, time.ToCompactString());
}

DateTime GetShowTimeForCRM() {
    return GetShowTime(kCrmTime);
}

void SetShowTimeForCRM(DateTime time) {
    Prefs::SetString(kCrmTime, time.ToCompactString());
}

bool IsAlreadyLogin() {
    return Stored::GetFlag(kLoggedIn);
}

void SetAlreadyLogin() {
    Stored::SetFlag(kLoggedIn, true);
}

void ResetAlreadyLogin() {
    Stored::SetFlag(kLoggedIn, false);
}

bool IsOrbreyLogin() {
    return Stored::GetFlag(kOrbreyLogin);
}

// The argument records only the kind of login; with false the player still counts as logged in.
// ResetAlreadyLogin leaves the kind as it was.
void LoginSuccess(bool orbreyLogin) {
    Stored::SetFlag(kOrbreyLogin, orbreyLogin);
    SetAlreadyLogin();
}

std::string GetOrbreyId() {
    return Prefs::GetString(kOrbreyId);
}

void SetOrbreyId(std::string id) {
    Prefs::SetString(kOrbreyId, std::move(id));
}

std::string GetOrbreyAT() {
    return ProtectedStore::Get(kAccessToken);
}

void SetOrbreyAT(std::string_view token) {
    ProtectedStore::Set(kAccessToken, token);
}

std::string GetCookieInfo() {
    return ProtectedStore::Get(kCookie);
}

void SetCookieInfo(std::string_view cookie) {
    ProtectedStore::Set(kCookie, cookie);
}

// Tests only that a cookie is stored, not what it contains.
bool isValidCookieInfo() {
    return !GetCookieInfo().empty();
}

std::string GetUniqueID() {
    return Device::UniqueId();
}

void RemovePrefsData() {
    // Deleting the keys, instead of writing values, lets the getters fall back again: the next
    // GetLang chooses by the system's language. A new setting must be added here, or it outlives
    // the reset.
    for (std::string_view key : {kLanguage, kMusic, kEffects, kPush, kUnitsUnzipped, kPlayCount, kAdTime, kCrmTime,
                                 kReviewShown, kGameVersion, kLoggedIn, kOrbreyLogin, kSelectedSlot}) {
        Prefs::DeleteKey(key);
    }
    // The cookie lives in the other store, which the loop over Prefs does not reach.
    ProtectedStore::Delete(kCookie);
}

void RemoveData() {
    RemovePrefsData();
}

}  // namespace PrefsManager
