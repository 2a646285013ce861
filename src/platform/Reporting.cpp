/*
 * Writes the reports of the analytics, attribution and social services to one local log, and calls
 * the callers' callbacks before returning. Events are also held in memory until TakeEvents.
 * SetDeveloperKey has to come before Start, which compares its key with the stored one.
 */
#include "platform/Reporting.h"

#include <fmt/chrono.h>

#include <fstream>
#include <utility>

#include "platform/UserFolders.h"

namespace {

constexpr uintmax_t kLargestLog = 128 * 1024;
constexpr size_t kMostEventsKept = 1000;

bool gCollecting = true;
std::vector<std::string> gEvents;
std::string gDeveloperKey;
bool gSocialInitialized = false;

// A full log takes the place of the one before it.
bool Record(std::string_view service, std::string_view report) {
    const std::filesystem::path file = UserFolders::Cache() / "reports.log";
    std::error_code error;
    // The size is checked before writing, so the last report may carry a log past the limit. A
    // missing file sets the error and skips the renaming.
    if (const uintmax_t size = file_size(file, error); !error && size >= kLargestLog) {
        rename(file, file.string() + ".1", error);
    }
    std::ofstream log(file, std::ios::app);
    log << fmt::format("{:%FT%TZ} {} {}\n", fmt::gmtime(std::time(nullptr)), service, report) << std::flush;
    return log.good();
}

}  // namespace

void Analytics::CheckDependencies(const std::function<void(Status)>& done) {
    done(Record("analytics", "(started)") ? Status::Available : Status::Unavailable);
}

void Analytics::SetCollectionEnabled(bool enabled) {
    gCollecting = enabled;
}

void Analytics::LogEvent(std::string_view name) {
    // While collection is off, an event is neither kept nor logged.
    if (!gCollecting) return;
    // The 1001st event pushes out the oldest.
    if (gEvents.size() == kMostEventsKept) gEvents.erase(gEvents.begin());
    gEvents.emplace_back(name);
    Record("analytics", name);
}

std::vector<std::string> Analytics::TakeEvents() {
    return std::exchange(gEvents, {});
}

void Attribution::SetDeveloperKey(std::string_view key) {
    gDeveloperKey = key;
}

void Attribution::Start(std::string_view key, Receiver* receiver) {
    // Two empty keys would match, so an empty one is refused first.
    const bool accepted = !key.empty() && key == gDeveloperKey;
    Record("attribution", accepted ? "started" : "refused");
    if (!receiver) return;
    if (accepted) {
        receiver->OnConversionData(R"({"status":"Organic"})");
    } else {
        receiver->OnConversionDataFailed("The developer key is missing or wrong.");
    }
}

bool Social::IsInitialized() {
    return gSocialInitialized;
}

void Social::Initialize(const std::function<void()>& done) {
    gSocialInitialized = true;
    if (done) done();
}

void Social::ActivateApp() {
    Record("social", "activated");
}
