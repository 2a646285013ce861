#pragma once

#include <algorithm>
#include <vector>

#include "foundation/tables/BVEntity.h"
#include "foundation/tables/DataTable.h"

// The shape of every table of many rows. The rows never move once loaded, so they are handed around as pointers.
//     class GuestTable : public RowTable<GuestTable, GuestData> {
//     public:
//         static constexpr std::string_view tableName = "Guests";
//     };
template <class Table, class Row>
class RowTable : public DataTable {
public:
    using RowType = Row;

    static void loadDatas() { Table().LoadLocalFile(Table::tableName); }

    // In table order.
    static const std::vector<Row>& Datas() { return s_datas; }

    // The first row with that id, or null.
    static const Row* GetData(int id) {
        return Find([id](const Row& row) { return row.id == id; });
    }

    // The row that a stored record names by its "ID". Throws `JsonError` when there is none.
    static const Row& RowOf(const Json& record) {
        const Row* row = GetData(record["ID"].AsInt());
        if (!row) throw JsonError("An id is unknown");
        return *row;
    }

    // The first row that passes the test, or null.
    template <class Test>
    static const Row* Find(Test test) {
        const auto row = std::ranges::find_if(s_datas, test);
        return row == s_datas.end() ? nullptr : &*row;
    }

    template <class Test>
    static std::vector<const Row*> FindAll(Test test) {
        std::vector<const Row*> rows;
        for (const Row& row : s_datas) {
            if (test(row)) rows.push_back(&row);
        }
        return rows;
    }

protected:
    void InsertData(const std::vector<JSONObject>& datas) override {
        std::vector<Row> rows(datas.size());
        for (size_t i = 0; i < rows.size(); ++i) {
            try {
                rows[i].Init(datas[i]);
            } catch (const std::exception& error) {
                throw TableError(TableError::Row{static_cast<int>(i)}, error.what());
            }
        }
        s_datas = std::move(rows);
    }

private:
    static inline std::vector<Row> s_datas;
};
