/*
 * Checks a table text by running its row reader and watching which cells it asks for. `Run` parses
 * the text, sets a watcher on `JSONObject` for the length of each row's reading and lets `Look`
 * judge each cell as the kind asked for. `Look` also gathers the columns read and the columns
 * missing, from which `Run` judges the header after the last row. Problems are collected as text
 * and not thrown, so that one run can report many.
 */
#include "foundation/tables/TableCheck.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "engine/base/Format.h"
#include "engine/base/Text.h"
#include "foundation/tables/BVEntity.h"

namespace {

using Kind = JSONObject::CellKind;

// A value such as 1e39 is finite as a double but infinite once narrowed to the float that the
// reader gets.
bool IsFiniteFloat(double value) {
    return std::isfinite(static_cast<float>(value));
}

// The numbers of a cell as its reader takes them; none when a part does not read as that kind.
std::optional<std::vector<double>> Numbers(const Json& cell, Kind kind) {
    switch (kind) {
        case Kind::Int:
            // The round trip through `int` finds values beyond 32 bits: 3000000000 comes back as
            // -1294967296 and is refused.
            if (!cell.IsInteger() || cell.AsInt64() != static_cast<int>(cell.AsInt64())) return std::nullopt;
            return std::vector{static_cast<double>(cell.AsInt64())};
        case Kind::Long:
            if (!cell.IsInteger()) return std::nullopt;
            return std::vector{static_cast<double>(cell.AsInt64())};
        case Kind::Float:
            if (!cell.IsNumber() || !IsFiniteFloat(cell.AsDouble())) return std::nullopt;
            return std::vector{cell.AsDouble()};
        case Kind::Ints:
        case Kind::Floats: {
            std::vector<double> numbers;
            // A flag or null holds no numbers, so "?" stands in for it and fails to parse below.
            const std::string text = cell.IsBool() || cell.IsNull() ? "?" : cell.ToText();
            // An empty cell is a valid list without numbers, which differs from `nullopt`, a cell
            // that cannot be read.
            if (text.empty()) return numbers;
            for (const std::string_view part : Split(text, '/')) {
                if (kind == Kind::Ints) {
                    const auto number = ParseInt(part);
                    if (!number) return std::nullopt;
                    numbers.push_back(*number);
                } else {
                    const auto number = ParseFloat(part);
                    if (!number || !std::isfinite(*number)) return std::nullopt;
                    numbers.push_back(*number);
                }
            }
            return numbers;
        }
        // Kinds without numbers give an empty list and not `nullopt`, so `Look` finds nothing to
        // test in them.
        default: return std::vector<double>();
    }
}

bool ReadsAs(const Json& cell, Kind kind) {
    switch (kind) {
        case Kind::Any: return true;
        case Kind::Bool: return cell.IsBool();
        // A number passes as text too, so a name made of digits is no problem.
        case Kind::Text:
        case Kind::Texts: return cell.IsString() || cell.IsNumber();
        default: return Numbers(cell, kind).has_value();
    }
}

std::string_view KindName(Kind kind) {
    switch (kind) {
        case Kind::Bool: return "a flag";
        case Kind::Int: return "a 32-bit whole number";
        case Kind::Long: return "a whole number";
        case Kind::Float: return "a finite number";
        case Kind::Text: return "a text";
        case Kind::Texts: return "a list of texts";
        case Kind::Ints: return "a list of whole numbers";
        case Kind::Floats: return "a list of finite numbers";
        case Kind::Any: break;
    }
    return "anything";
}

// Checks one text once. It keeps a view of the text and a reference to the rules, so both must
// outlive it.
class Checker {
public:
    Checker(std::string_view tableName, std::string_view text, const TableCheck::Rules& rules)
        : mFile(DataTable::ResourcePath(tableName)), mText(text), mRules(rules) {}

    void Run(const TableCheck::ReadRow& read) {
        std::optional<std::vector<JSONObject>> rows;
        try {
            rows = JSONObject(Format("{{\"rows\":{0}}}", JSONObject::TsvToJson(mText))).GetJSONList("rows");
        } catch (const TableError& error) {
            // Without rows there is nothing further to check, so a text that cannot be converted
            // ends the run with this one problem.
            return Add(error.line.value_or(1), error.what());
        }
        if (!rows) return Add(1, "A cell cannot be read.");
        mLines = Split(mText, '\n');
        mHeader = JSONObject::SplitQuotedLine(mLines.front(), '\t');

        for (size_t index = 0; index < rows->size(); ++index) {
            const JSONObject& row = (*rows)[index];
            const int line = DataTable::LineOfRow(mText, static_cast<int>(index));
            // A reader may ask for a column twice, as when it tests for it first.
            std::set<std::pair<std::string, Kind>, std::less<>> looked;
            JSONObject::WatchReads([&](const JSONObject& object, std::string_view column, Kind kind) {
                // Reads of other objects that the reader opens on its way are ignored. A column
                // asked for as two kinds is judged once as each.
                if (&object == &row && looked.emplace(column, kind).second) Look(row, line, column, kind);
            });
            try {
                read(row);
            } catch (const std::exception& error) {
                // A row that makes its reader throw is reported, and the next row is still read.
                Add(line, error.what());
            }
            // The watcher refers to `row`, `line` and `looked`, which end with this pass of the
            // loop, so it must be taken off here.
            JSONObject::WatchReads(nullptr);
        }

        // This has to wait for the last row, because a reader may ask for a column in some rows
        // and not in others.
        for (const std::string& column : mHeader) {
            if (!mRead.contains(column) && !mRules.notes.contains(column))
                Add(1, Format("The column {0} is read by nothing.", column));
        }
        for (const std::string& column : mMissing) Add(1, Format("The column {0} is missing.", column));
    }

    std::vector<std::string> Problems() && { return std::move(mProblems); }

private:
    void Add(int line, std::string_view problem) { mProblems.push_back(Format("{0}:{1}: {2}", mFile, line, problem)); }

    // Judges one cell in stages: a missing column or a cell of the wrong kind ends the check,
    // since the rules on numbers need values that could be read.
    void Look(const JSONObject& row, int line, std::string_view column, Kind kind) {
        mRead.emplace(column);
        if (!row.HasColumn(column)) {
            // A table may lack a language column without that being a problem.
            if (!BVEntity::IsLanguageColumn(column)) mMissing.emplace(column);
            return;
        }
        const Json& cell = FindCell(row, column);
        if (!ReadsAs(cell, kind)) {
            return Add(line, Format("{0} \"{1}\" is not {2}.", column, CellText(line, column), KindName(kind)));
        }
        const bool hasRule =
            mRules.rates.contains(column) || mRules.positive.contains(column) || mRules.references.contains(column);
        // A reader may split a cell of numbers as texts and read each itself.
        const bool asTexts = kind == Kind::Text || kind == Kind::Texts;
        // Text is taken as numbers just where a rule needs them: "0.2/0.8" in a rate column read
        // as texts gives 0.2 and 0.8, while an ordinary text gives an empty list.
        const auto numbers = Numbers(cell, hasRule && asTexts ? Kind::Floats : kind);
        if (!numbers) {
            return Add(line, Format("{0} \"{1}\" is not a list of numbers.", column, CellText(line, column)));
        }
        for (const double number : *numbers) {
            if (mRules.positive.contains(column)) {
                // A column that must be positive skips the sign check, so -3 is reported once here
                // and not also as negative.
                if (number <= 0) Add(line, Format("{0} {1} is not above 0.", column, number));
            } else if (number < 0 && !mRules.signedColumns.contains(column)) {
                Add(line, Format("{0} {1} is negative.", column, number));
            }
            if (mRules.rates.contains(column) && (number < 0 || number > 1)) {
                Add(line, Format("{0} {1} is a rate outside 0 to 1.", column, number));
            }
            const auto reference = mRules.references.find(column);
            // Tested before the cast to `int` below, so 2.5 or 3000000000 is reported without
            // being looked up.
            const bool isId = number == std::trunc(number) && std::abs(number) <= std::numeric_limits<int>::max();
            if (reference != mRules.references.end() && !(isId && reference->second(static_cast<int>(number)))) {
                Add(line, Format("{0} {1} names no row.", column, number));
            }
        }
    }

    // The cell as the file writes it, since the reader takes a word that is no number, as NaN, for none.
    std::string CellText(int line, std::string_view column) const {
        // The header and the line are split the same way, so a column has the same position in
        // both. A line that ends early gives an empty text.
        const auto at = std::ranges::find(mHeader, column) - mHeader.begin();
        const std::vector<std::string> cells = JSONObject::SplitQuotedLine(mLines.at(line - 1), '\t');
        return at < std::ssize(cells) ? cells[static_cast<size_t>(at)] : "";
    }

    static const Json& FindCell(const JSONObject& row, std::string_view column) {
        for (const Json::Member& member : *row.Data()) {
            if (member.name == column) return member.value;
        }
        // Static, so that the reference returned stays valid after the call.
        static const Json none;
        return none;
    }

    std::string mFile;
    std::string_view mText;
    std::vector<std::string_view> mLines;
    std::vector<std::string> mHeader;
    const TableCheck::Rules& mRules;
    std::set<std::string, std::less<>> mRead;
    std::set<std::string, std::less<>> mMissing;
    std::vector<std::string> mProblems;
};

}  // namespace

std::vector<std::string> TableCheck::Problems(std::string_view tableName, std::string_view text, const ReadRow& read,
                                              const Rules& rules) {
    Checker checker(tableName, text, rules);
    checker.Run(read);
    // `Problems` moves the list out and can be called just on an rvalue, hence the move of the
    // checker.
    return std::move(checker).Problems();
}
