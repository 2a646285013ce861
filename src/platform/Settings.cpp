/*
 * Reads flat JSON objects of settings and keeps the merged result in one map for the whole
 * process. That map is filled from settings.json at its first use, and the keys and types found
 * there decide what a later file may hold. A file passes through ReadAll, Parse and Convert before
 * its entries are compared with the map, and mistakes in it are reported with the line they stand
 * on. The getters and Set go through Declared, so a key that was not declared ends in an
 * exception.
 */
#include "platform/Settings.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/base/Assets.h"

namespace {

using Values = std::map<std::string, Settings::Value, std::less<>>;

constexpr std::string_view kTypeNames[] = {"true or false", "a whole number", "a text"};

// The bytes of a file, or an error that says why they cannot be read. A pipe is read too, as `--config <(...)` names
// one.
std::string ReadAll(const std::string& name) {
    const int descriptor = open(name.c_str(), O_RDONLY | O_NOCTTY | O_CLOEXEC);
    int error = descriptor < 0 ? errno : 0;
    std::string bytes;
    char buffer[1 << 12];
    // Reads until the end is reported, so the size need not be known beforehand. An interrupted
    // read is tried again. The error is copied from errno at once, as close may change it.
    while (error == 0) {
        const ssize_t got = read(descriptor, buffer, sizeof buffer);
        if (got == 0) break;
        if (got > 0) {
            bytes.append(buffer, static_cast<size_t>(got));
        } else if (errno != EINTR) {
            error = errno;
        }
    }
    if (descriptor >= 0) close(descriptor);
    if (error != 0) throw AssetError(fmt::format("{}: cannot be read ({})", name, std::strerror(error)));
    return bytes;
}

// The text of a settings file, which knows where its mistakes are.
class SettingsFile {
public:
    explicit SettingsFile(const std::filesystem::path& file) : mName(file), mText(ReadAll(mName)) {}

    Values Parse() const {
        nlohmann::json json;
        try {
            json = nlohmann::json::parse(mText);
        } catch (const nlohmann::json::parse_error& error) {
            throw ErrorAt(error.byte - 1, "this is not valid JSON");
        } catch (const nlohmann::json::out_of_range&) {
            throw ErrorAt(0, "a number is too large");
        }
        if (!json.is_object()) throw ErrorAt(0, "the settings must be one JSON object");

        Values values;
        for (const auto& [key, value] : json.items()) values.emplace(key, Convert(key, value));
        return values;
    }

    AssetError ErrorAbout(std::string_view key, std::string_view message) const {
        const std::string quoted = fmt::format("\"{}\"", key);
        return ErrorAt(mText.find(quoted), fmt::format("{} {}", quoted, message));
    }

private:
    Settings::Value Convert(std::string_view key, const nlohmann::json& value) const {
        if (value.is_boolean()) return value.get<bool>();
        if (value.is_string()) return value.get<std::string>();
        // The size is checked as a double before the conversion, so 2147483648 is refused instead
        // of wrapping round. The limit is the same on both sides of zero, which refuses
        // -2147483648 as well. 3.0 counts as a fraction in JSON and is refused too.
        if (value.is_number_integer() && std::abs(value.get<double>()) <= std::numeric_limits<int>::max()) {
            return value.get<int>();
        }
        throw ErrorAbout(key, "must be true, false, a whole number or a text");
    }

    AssetError ErrorAt(size_t offset, std::string_view message) const {
        const auto lineEnds = std::ranges::count(std::string_view(mText).substr(0, offset), '\n');
        return {mName, static_cast<int>(lineEnds) + 1, message};
    }

    // Must stay declared before mText, whose initialiser reads the file by this name.
    std::string mName;
    std::string mText;
};

Values Defaults() {
    return SettingsFile(Assets::Find("settings.json").value_or("settings.json")).Parse();
}

// Loaded at the first call. If loading throws, the next call tries again.
Values& TheValues() {
    static Values values = Defaults();
    return values;
}

Settings::Value& Declared(std::string_view key) {
    const auto found = TheValues().find(key);
    if (found == TheValues().end()) throw std::logic_error(fmt::format("settings.json does not declare \"{}\"", key));
    return found->second;
}

}  // namespace

void Settings::Override(const std::filesystem::path& file) {
    const SettingsFile source(file);
    // Works on a copy, so an error halfway through the file leaves the settings in force
    // untouched. The copy starts from the current values, so a second file lies over the first.
    Values merged = TheValues();
    for (const auto& [key, value] : source.Parse()) {
        const auto known = merged.find(key);
        if (known == merged.end()) throw source.ErrorAbout(key, "is not a setting");
        // The variant's index also picks the name in kTypeNames, so both must keep the same order:
        // 0 for bool, 1 for int, 2 for text.
        if (const size_t type = known->second.index(); value.index() != type) {
            throw source.ErrorAbout(key, fmt::format("must be {}", kTypeNames[type]));
        }
        known->second = value;
    }
    TheValues() = std::move(merged);
}

void Settings::UseDefaults() {
    TheValues() = Defaults();
}

void Settings::Set(std::string_view key, Value value) {
    Declared(key) = std::move(value);
}

bool Settings::GetBool(std::string_view key) {
    return std::get<bool>(Declared(key));
}

int Settings::GetInt(std::string_view key) {
    return std::get<int>(Declared(key));
}

std::string Settings::GetString(std::string_view key) {
    return std::get<std::string>(Declared(key));
}
