/*
 * Cuts text into lines and comma-separated fields. The first line becomes the header, and a later
 * one reaches Parse only if VarifyKey accepts its first field.
 */
#include "foundation/tables/CSVParser.h"

#include "engine/base/Assets.h"
#include "engine/base/Logging.h"
#include "engine/base/Text.h"
#include "foundation/util/Encoding.h"

void CSVParser::LoadText(std::string_view text) {
    const std::string clean = Replace(Util::GetUTF8Encoding(text), "\r\n", "\n");
    std::vector<std::string_view> lines = Split(clean, '\n');
    // A final line break leaves an empty last piece, which is not a row.
    if (lines.back().empty()) lines.pop_back();
    int lineCount = 0;
    for (std::string_view line : lines) {
        // Every comma separates, even between quotes, so a field cannot contain one.
        const auto fields = Split(line, ',');
        ParseData(std::vector<std::string>(fields.begin(), fields.end()), lineCount++);
    }
}

void CSVParser::LoadFile(std::string_view path) {
    const auto text = Assets::ReadText(path);
    if (!text) return LogError("File not found or not readable");
    LoadText(*text);
}

void CSVParser::ParseData(const std::vector<std::string>& inputData, int lineCount) {
    if (lineCount == 0) {
        _Header = inputData;
    } else if (!inputData.empty() && VarifyKey(inputData.front())) {
        Parse(inputData);
    }
}
