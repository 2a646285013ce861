/*
 * Declares the function that gives the program's version as text.
 */
#pragma once

#include <string_view>

std::string_view ApplicationVersion();
