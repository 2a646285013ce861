#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// The game's own tables, each with the rules of its columns that its row reader cannot tell, so that what the game
// would run on can be checked.
namespace GameTables {

// In the order in which the game loads them.
std::vector<std::string_view> Names();

// Each problem of a text of the named table, read by that table's rows, as "file:line: what".
std::vector<std::string> Problems(std::string_view tableName, std::string_view text);

// Checks each table in the folder, the first of the asset roots, which hides the game's own: the tests check the
// shipped ones. Loads all tables when there is one. Throws an `AssetError` that names the file and line of each
// problem.
void CheckReplacements(const std::filesystem::path& folder);

}  // namespace GameTables
