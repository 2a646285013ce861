/*
 * Two gates lead to standard error. The three log functions go through Shows, which weighs the
 * shared level and switch, while ReportProblem heeds neither and checks its message against the
 * list of problems held so far. TakeProblems empties that list, after which an old problem counts
 * as new.
 */
#include "engine/base/Logging.h"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace {

constexpr size_t kMostProblems = 200;

bool gEnabled = true;
LogLevel gShown = LogLevel::Info;
std::vector<std::string> gProblems;

void Write(const char* level, std::string_view message) {
    std::fprintf(stderr, "%s: %.*s\n", level, static_cast<int>(message.size()), message.data());
}

bool Shows(LogLevel level) {
    // Relies on the order of the LogLevel values: Error is the highest, so it passes both tests
    // whatever the settings.
    return level >= gShown && (gEnabled || level == LogLevel::Error);
}

}  // namespace

void LogInfo(std::string_view message) {
    if (Shows(LogLevel::Info)) Write("info", message);
}

void LogWarning(std::string_view message) {
    if (Shows(LogLevel::Warning)) Write("warning", message);
}

void LogError(std::string_view message) {
    if (Shows(LogLevel::Error)) Write("error", message);
}

void SetLoggingEnabled(bool enabled) {
    gEnabled = enabled;
}

void SetShownLogLevel(LogLevel least) {
    gShown = least;
}

void ReportProblem(std::string_view problem) {
    // With 200 problems held, a further one is neither kept nor printed until TakeProblems makes
    // room.
    if (gProblems.size() >= kMostProblems || std::ranges::find(gProblems, problem) != gProblems.end()) return;
    gProblems.emplace_back(problem);
    Write("problem", problem);
}

std::vector<std::string> TakeProblems() {
    return std::exchange(gProblems, {});
}
