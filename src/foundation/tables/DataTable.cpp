#include "foundation/tables/DataTable.h"

#include "engine/base/Assets.h"
#include "engine/base/Format.h"

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kUnnamedTable = "Sorrelkin";

}  // namespace

void DataTable::LoadLocalFile(std::string_view tableName) {
    const auto text = ReadResource(tableName);
    if (!text) return;
    try {
        InsertTable(tableName, *text);
    } catch (const std::exception& error) {
        throw AssetError(Format("Table {0}: {1}", tableName, error.what()));
    }
}

void DataTable::LoadText(std::string_view text) {
    InsertTable(kUnnamedTable, text);
}

void DataTable::LoadFile(std::string_view tableName, bool /*useEncrypt*/) {
    // TODO(Aes): read the cache folder's "Assets/<tableName>", deciphered with Aes::Decrypt (Simple), into InsertJson.
    LoadLocalFile(tableName);
}

std::optional<std::string> DataTable::ReadResource(std::string_view tableName) {
    auto text = Assets::ReadText(Format("tables/{0}.tsv", tableName));
    if (text && text->starts_with(kByteOrderMark)) text->erase(0, kByteOrderMark.size());
    return text;
}

void DataTable::InsertTable(std::string_view tableName, std::string_view text) {
    const JSONObject table(Format("{{\"{0}\" : {1}}}", tableName, JSONObject::TsvToJson(text)));
    const auto rows = table.GetJSONList(tableName);
    if (!rows) throw std::runtime_error("A cell cannot be read.");
    InsertData(*rows);
}

void DataTable::InsertJson(std::string_view tableName, std::string_view json) {
    if (const auto rows = JSONObject(json).GetJSONList(tableName)) InsertData(*rows);
}
