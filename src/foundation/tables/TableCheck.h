#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/JSONObject.h"
#include "foundation/tables/DataTable.h"

// A check of a table against its own row reader, for the shipped data and for a table that replaces it: the loader
// itself takes a missing column or an unreadable cell as its default, and would run on it. The check watches which
// columns the reader asks for and as what, and finds a column that the reader never reads or that the table lacks, a
// cell that does not read as the kind its reader asks for, a negative number in a column not declared signed, a number
// that is not above 0 where it must be, a rate outside 0 to 1 and an id that names no row.
namespace TableCheck {

// What a table's reader cannot tell.
struct Rules {
    // Columns of chances, each value from 0 to 1.
    std::set<std::string, std::less<>> rates;
    // Columns whose numbers lie above 0, as the seconds between two guests.
    std::set<std::string, std::less<>> positive;
    // Columns whose numbers may lie below 0, as -1 for "none". No price, amount, reward or time of play is ever
    // negative.
    std::set<std::string, std::less<>> signedColumns;
    // Columns kept for the people who edit the table, which nothing reads.
    std::set<std::string, std::less<>> notes;
    // Columns of ids, each value one that the test takes.
    std::map<std::string, std::function<bool(int)>, std::less<>> references;
};

using ReadRow = std::function<void(const JSONObject& row)>;

// Each problem of the table text, as "file:line: what", the line counted from 1.
std::vector<std::string> Problems(std::string_view tableName, std::string_view text, const ReadRow& read,
                                  const Rules& rules = {});

// Reads a row as the table class does.
template <class Table>
ReadRow RowsOf() {
    return [](const JSONObject& data) {
        typename Table::RowType row;
        row.Init(data);
    };
}

// A reference to the rows of a table, with ids that mean "none".
template <class Table>
std::function<bool(int)> RowOf(std::set<int> none = {}) {
    return [none](int id) { return none.contains(id) || Table::GetData(id); };
}

}  // namespace TableCheck
