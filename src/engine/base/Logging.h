#pragma once

#include <string>
#include <string_view>
#include <vector>

// Lines go to standard error.
void LogInfo(std::string_view message);
void LogWarning(std::string_view message);
void LogError(std::string_view message);

// Switches off all but the errors, which a player's bug report needs.
void SetLoggingEnabled(bool enabled);

enum class LogLevel { Info, Warning, Error };
// The least line that standard error shows. At first it shows them all, as the tools and the tests want; a player's
// terminal needs only what went wrong.
void SetShownLogLevel(LogLevel least);

// Records, once, something that a player would see as broken: a missing picture, sound or text, or a text that
// overflows.
void ReportProblem(std::string_view problem);
// The problems reported since the last call.
std::vector<std::string> TakeProblems();
