#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/JSONObject.h"

// Loads a tab-separated table and hands its rows to `InsertData`. A missing table is no error and inserts nothing; a
// broken one throws an `AssetError` that names its file and the line at fault.
class DataTable {
public:
    virtual ~DataTable() = default;

    void LoadLocalFile(std::string_view tableName);
    void LoadText(std::string_view text);
    // Prefers a file of finished JSON in the cache folder to the built-in table.
    void LoadFile(std::string_view tableName, bool useEncrypt);

    // The text of a built-in table, without a byte-order mark.
    static std::optional<std::string> ReadResource(std::string_view tableName);
    // The same for the downloaded copy in the cache folder.
    static std::optional<std::string> ReadDownloaded(std::string_view tableName);
    // Where a built-in table lies among the assets.
    static std::string ResourcePath(std::string_view tableName);
    // The line of the text, counted from 1, that holds a row counted from 0.
    static int LineOfRow(std::string_view text, int row);

protected:
    virtual void InsertData(const std::vector<JSONObject>& datas) = 0;

private:
    void InsertTable(std::string_view tableName, std::string_view text);
};

// The loader of a table that has one row.
class DataTableSingle : private DataTable {
public:
    using DataTable::LoadLocalFile;

protected:
    virtual void InsertData(const JSONObject& data) = 0;

private:
    void InsertData(const std::vector<JSONObject>& datas) final {
        try {
            InsertData(datas.at(0));
        } catch (const std::exception& error) {
            throw TableError(TableError::Row{0}, error.what());
        }
    }
};
