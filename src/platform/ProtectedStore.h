#pragma once

#include <string>
#include <string_view>

// Credentials, in files that only their owner can read, apart from the preferences, the backup and the log.
namespace ProtectedStore {

// Empty when nothing is stored under the name.
std::string Get(std::string_view name);
// Both give false when the disk refused.
bool Set(std::string_view name, std::string_view secret);
bool Delete(std::string_view name);

}  // namespace ProtectedStore
