/*
 * Answers from three sources: the settings for the platform, the environment for the language, and
 * the protected store for an identifier that is made on first request.
 */
#include "platform/Device.h"

#include <cstdlib>

#include "platform/Crypto.h"
#include "platform/ProtectedStore.h"
#include "platform/Settings.h"

PlatformKind Device::Kind() {
    return EnumFromName<PlatformKind>(Settings::GetString("platform_kind")).value_or(PlatformKind::IOS);
}

std::string Device::SystemLanguage() {
    // The first variable that is set and not empty decides; later ones are not consulted.
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (!value || !*value) continue;
        const std::string_view locale = value;
        // Cuts off country, encoding and further choices: "ko_KR.UTF-8" gives "ko", and the list
        // "de:en" gives "de".
        const std::string language = ToLower(locale.substr(0, locale.find_first_of("_-.@:")));
        return language == "c" || language == "posix" ? "en" : language;
    }
    return "en";
}

std::string Device::UniqueId() {
    constexpr std::string_view kName = "DeviceId";
    std::string id = ProtectedStore::Get(kName);
    if (id.empty()) {
        id = Crypto::ToHex(Crypto::RandomBytes(16));
        ProtectedStore::Set(kName, id);
    }
    return id;
}
