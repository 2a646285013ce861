#pragma once

#include <string>

#include "engine/base/DateTime.h"
#include "foundation/LangType.h"

// The settings that belong to the device and not to the player's progress. The cloud backup leaves them out.
namespace PrefsManager {

// Always one of the eight languages. Without a sound stored one, it stores the default for the system's language.
LangType GetLang();
void SetLangType(LangType lang);
bool IsLangDefault();

bool IsOnMusic();
void SetMusicOn(bool on);
bool IsOnSFX();
void SetSFXOn(bool on);
bool IsOnServerPush();
void SetServerPush(bool on);
// These two also apply the switch to what is playing.
void ToggleMusic();
void ToggleSound();

bool IsUnzipUnitAsset();
void SetIsUnzipUnitAsset(bool unzipped);
int playCount();
void SetPlayCount(int count);
bool IsShowReviewPopup();
void ShowReviewPopup();
std::string GameVersion();
void SaveGameVersion();
DateTime GetShowTimeForAD();
void SetShowTimeForAD(DateTime time);
DateTime GetShowTimeForCRM();
void SetShowTimeForCRM(DateTime time);

bool IsAlreadyLogin();
void SetAlreadyLogin();
void ResetAlreadyLogin();
bool IsOrbreyLogin();
void LoginSuccess(bool orbreyLogin);
std::string GetOrbreyId();
void SetOrbreyId(std::string id);

// The token and the cookie are credentials, and live in the protected store.
std::string GetOrbreyAT();
void SetOrbreyAT(std::string_view token);
std::string GetCookieInfo();
void SetCookieInfo(std::string_view cookie);
bool isValidCookieInfo();

std::string GetUniqueID();

// Puts everything but the account's id and token back to its default.
void RemovePrefsData();
void RemoveData();

}  // namespace PrefsManager
