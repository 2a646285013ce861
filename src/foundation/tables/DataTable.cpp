#include "foundation/tables/DataTable.h"

#include "engine/base/Assets.h"
#include "engine/base/Format.h"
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

void DataTable::LoadFile(std::string_view tableName, bool useEncrypt) {
    auto json = ReadDownloaded(tableName);
    if (!json) return LoadLocalFile(tableName);
    if (useEncrypt) json = Decrypted(*json);
    if (const auto rows = JSONObject(json.value_or("")).GetJSONList(tableName)) InsertData(*rows);
}

std::optional<std::string> DataTable::ReadResource(std::string_view tableName) {
    return WithoutByteOrderMark(Assets::ReadText(Format("tables/{0}.tsv", tableName)));
}

std::optional<std::string> DataTable::ReadDownloaded(std::string_view tableName) {
    return WithoutByteOrderMark(ReadFile(AssetManager::AssetPath() / tableName));
}

void DataTable::InsertTable(std::string_view tableName, std::string_view text) {
    const JSONObject table(Format("{{\"{0}\" : {1}}}", tableName, JSONObject::TsvToJson(text)));
    const auto rows = table.GetJSONList(tableName);
    if (!rows) throw std::runtime_error("A cell cannot be read.");
    InsertData(*rows);
}
