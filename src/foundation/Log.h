#pragma once

#include <string_view>

#include "engine/base/EnumNames.h"

// Log lines that begin with their category in square brackets.
namespace Log {

enum class Category { Default, JSON, JSONCommand, JSONObject, Http, HttpResponse, Loading, Dialog };
ENUM_NAMES(Category, "Default", "JSON", "JSONCommand", "JSONObject", "Http", "HttpResponse", "Loading", "Dialog");

// A warning.
void i(std::string_view category, std::string_view message);
void i(Category category, std::string_view message);
void i(std::string_view message);

// An error, unless the preference "LOG" + the category's name holds something other than 1.
void e(Category category, std::string_view message);
void e(std::string_view message);

}  // namespace Log
