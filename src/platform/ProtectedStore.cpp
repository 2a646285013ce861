/*
 * Keeps each credential in a file of its own, which all three functions find through FileOf.
 */
#include "platform/ProtectedStore.h"

#include <fmt/core.h>

#include "engine/base/Assets.h"
#include "engine/base/Logging.h"
#include "platform/Crypto.h"
#include "platform/Files.h"
#include "platform/UserFolders.h"

namespace {

// In hexadecimal, no name can lead out of the folder.
std::filesystem::path FileOf(std::string_view name) {
    // "DeviceId" becomes "4465766963654964".
    return UserFolders::Data() / "credentials" / Crypto::ToHex(name);
}

}  // namespace

std::string ProtectedStore::Get(std::string_view name) {
    return ReadFile(FileOf(name)).value_or("");
}

bool ProtectedStore::Set(std::string_view name, std::string_view secret) {
    if (WriteFileAtomically(FileOf(name), secret, FileAccess::OwnerOnly)) return true;
    // Names the credential but leaves the secret out of the log.
    LogError(fmt::format("The credential {} could not be stored.", name));
    return false;
}

bool ProtectedStore::Delete(std::string_view name) {
    std::error_code error;
    std::filesystem::remove(FileOf(name), error);
    // Removing a file that does not exist is no error, so deleting an unknown name gives true.
    return !error;
}
