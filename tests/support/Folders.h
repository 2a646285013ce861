/*
 * The folders from which tests read sources and into which they build.
 */
#pragma once

#include <filesystem>

std::filesystem::path SourceFolder();
std::filesystem::path BuildFolder();
