#include "engine/base/Logging.h"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace {

constexpr size_t kMostProblems = 200;

bool gEnabled = true;
std::vector<std::string> gProblems;

void Write(const char* level, std::string_view message) {
    std::fprintf(stderr, "%s: %.*s\n", level, static_cast<int>(message.size()), message.data());
}

}  // namespace

void LogInfo(std::string_view message) {
    if (gEnabled) Write("info", message);
}

void LogWarning(std::string_view message) {
    if (gEnabled) Write("warning", message);
}

void LogError(std::string_view message) {
    Write("error", message);
}

void SetLoggingEnabled(bool enabled) {
    gEnabled = enabled;
}

void ReportProblem(std::string_view problem) {
    if (gProblems.size() >= kMostProblems || std::ranges::find(gProblems, problem) != gProblems.end()) return;
    gProblems.emplace_back(problem);
    Write("problem", problem);
}

std::vector<std::string> TakeProblems() {
    return std::exchange(gProblems, {});
}
