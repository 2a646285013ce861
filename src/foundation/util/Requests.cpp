/*
 * Builds request objects, keeps the parameters of one parsed query string, and wraps a few device
 * services. ParseData fills a map shared by the whole process, GetParseData reads from it, and
 * each new parse replaces what the last one left.
 */
#include "foundation/util/Requests.h"

#include <filesystem>
#include <map>

#include "engine/base/DateTime.h"
#include "foundation/Util.h"
#include "platform/Desktop.h"

namespace {

// The transparent comparison lets a string_view be looked up without making a string of it.
std::map<std::string, std::string, std::less<>> sResponseData;

}  // namespace

namespace Util {

Json::Map CreateEntityReq(std::string_view name, int id, Json fieldNames, Json query) {
    Json::Map request{{"name", name}};
    if (id != INVALID_INT) request.push_back({"id", id});
    if (!query.IsNull()) request.push_back({"query", std::move(query)});
    if (!fieldNames.IsNull()) request.push_back({"fields", std::move(fieldNames)});
    return request;
}

void ParseData(std::string_view param) {
    // Clearing comes first, so a parse that throws has lost the earlier pairs and keeps those
    // before the bad one: "a=1&b" throws with a still stored.
    ResetParseData();
    for (std::string_view pair : Split(param, '&')) {
        const auto pieces = Split(pair, '=');
        if (pieces.size() < 2) throw std::invalid_argument("A parameter has no value");
        if (!sResponseData.emplace(pieces[0], pieces[1]).second) throw std::invalid_argument("A parameter is repeated");
    }
}

std::optional<std::string> GetParseData(std::string_view key) {
    const auto entry = sResponseData.find(key);
    return entry == sResponseData.end() ? std::nullopt : std::optional(entry->second);
}

void ResetParseData() {
    sResponseData.clear();
}

void SendMail(std::string_view address, std::string_view subject, std::string_view body) {
    Desktop::ComposeMail(address, subject, body);
}

std::string GetDeviceKey() {
    return std::to_string(WallClock::Now().Ticks());
}

void CreateDirectory(std::string_view path) {
    // Folders that exist already are no error; a real failure throws
    // std::filesystem::filesystem_error.
    std::filesystem::create_directories(Replace(path, "\\", "/"));
}

}  // namespace Util
