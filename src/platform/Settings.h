#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <variant>

// Deployment values by key. assets/settings.json declares every key, with its type and its default.
namespace Settings {

using Value = std::variant<bool, int, std::string>;

// Lays a user's file over the defaults. Throws an error that names the file and the place when the file cannot be
// read, is not JSON, or holds an unknown key or a value of the wrong type.
void Override(const std::filesystem::path& file);
// For this process only.
void Set(std::string_view key, Value value);
// Forgets the files laid over the defaults and the values set, as a new process has them.
void UseDefaults();

// An undeclared key is a mistake in the program, and throws.
bool GetBool(std::string_view key);
int GetInt(std::string_view key);
std::string GetString(std::string_view key);

}  // namespace Settings
