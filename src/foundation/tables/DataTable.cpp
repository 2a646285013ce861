/*
 * Turns tab-separated text into JSON rows and passes them to the derived class through
 * `InsertData`. Built-in and unnamed texts go through `InsertTable`, which wraps the converted
 * rows in an object under the table's name; a downloaded copy is expected to be such an object
 * already and skips that step. Errors leave `InsertTable` with at most a row or line within the
 * text, and `LoadLocalFile` adds the file.
 */
#include "foundation/tables/DataTable.h"

#include "engine/base/Assets.h"
#include "engine/base/Format.h"
#include "engine/base/Text.h"
#include "foundation/resources/AssetManager.h"
#include "platform/Crypto.h"
#include "services/web/Aes.h"

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kUnnamedTable = "Sorrelkin";

std::optional<std::string> WithoutByteOrderMark(std::optional<std::string> text) {
    if (text && text->starts_with(kByteOrderMark)) text->erase(0, kByteOrderMark.size());
    return text;
}

std::optional<std::string> Decrypted(std::string_view base64) {
    const auto bytes = Crypto::DecodeBase64(base64);
    std::string plain;
    return bytes && Aes::Decrypt(*bytes, Aes::Type::Simple, plain) ? std::optional(plain) : std::nullopt;
}

// The first row whose cells break the JSON text, as a table of its own under the same header.
int UnreadableRow(std::string_view text) {
    // Empty lines are dropped here because `LineOfRow` does not count them either. The header is
    // `lines[0]`, so `lines[3]` is row 2.
    std::vector<std::string_view> lines = Split(text, '\n');
    std::erase(lines, "");
    for (size_t row = 1; row < lines.size(); ++row) {
        const std::string single = Format("{0}\n{1}\n", lines[0], lines[row]);
        if (!Json::Parse(JSONObject::TsvToJson(single)).IsList()) return static_cast<int>(row) - 1;
    }
    return 0;
}

}  // namespace

void DataTable::LoadLocalFile(std::string_view tableName) {
    const auto text = ReadResource(tableName);
    if (!text) return;
    try {
        InsertTable(tableName, *text);
    } catch (const TableError& error) {
        // A line given by the error itself wins over one worked out from its row.
        const int line = error.line ? *error.line : LineOfRow(*text, error.row.value_or(0));
        throw AssetError(ResourcePath(tableName), line, error.what());
    } catch (const std::exception& error) {
        throw AssetError(ResourcePath(tableName), 1, error.what());
    }
}

std::string DataTable::ResourcePath(std::string_view tableName) {
    return Format("tables/{0}.tsv", tableName);
}

int DataTable::LineOfRow(std::string_view text, int row) {
    int number = 0;
    // The first line that holds something is the header.
    int filled = 0;
    for (const std::string_view line : Split(text, '\n')) {
        ++number;
        if (!line.empty() && ++filled == row + 2) return number;
    }
    return number;
}

void DataTable::LoadText(std::string_view text) {
    InsertTable(kUnnamedTable, text);
}

void DataTable::LoadFile(std::string_view tableName, bool useEncrypt) {
    auto json = ReadDownloaded(tableName);
    if (!json) return LoadLocalFile(tableName);
    // The built-in table steps in when there is no download; a failed decryption goes on as an
    // empty text.
    if (useEncrypt) json = Decrypted(*json);
    if (const auto rows = JSONObject(json.value_or("")).GetJSONList(tableName)) InsertData(*rows);
}

std::optional<std::string> DataTable::ReadResource(std::string_view tableName) {
    return WithoutByteOrderMark(Assets::ReadText(ResourcePath(tableName)));
}

std::optional<std::string> DataTable::ReadDownloaded(std::string_view tableName) {
    return WithoutByteOrderMark(ReadFile(AssetManager::AssetPath() / tableName));
}

void DataTable::InsertTable(std::string_view tableName, std::string_view text) {
    // The doubled braces print as single ones, so "Guests" gives {"Guests" : ...}.
    const JSONObject table(Format("{{\"{0}\" : {1}}}", tableName, JSONObject::TsvToJson(text)));
    const auto rows = table.GetJSONList(tableName);
    if (!rows) throw TableError(TableError::Row{UnreadableRow(text)}, "A cell cannot be read.");
    InsertData(*rows);
}
