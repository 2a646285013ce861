#pragma once

#include <filesystem>
#include <optional>
#include <string>

// What is damaged in the journal that SQLite keeps beside a save, `save.db-wal`, such that SQLite would drop commits
// from it unseen, or what keeps it from being read safely (no regular file, or far larger than any journal of ours).
// None when it is sound or missing.
std::optional<std::string> JournalDamage(const std::filesystem::path& journal);
