#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Json.h"

// Helpers for talking to servers and to the device.
namespace Util {

// An id of -1 and null values are left out.
Json::Map CreateEntityReq(std::string_view name, int id, Json fieldNames, Json query);

// Remembers the pairs of "a=1&b=2". Throws `std::invalid_argument` for a repeated name or a piece without '='.
void ParseData(std::string_view param);
std::optional<std::string> GetParseData(std::string_view key);
void ResetParseData();

void SendMail(std::string_view address, std::string_view subject, std::string_view body);
std::string GetDeviceKey();
// With the folders above it. Backslashes separate as slashes do.
void CreateDirectory(std::string_view path);

}  // namespace Util
