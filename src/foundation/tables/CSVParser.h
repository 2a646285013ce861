#pragma once

#include <string>
#include <string_view>
#include <vector>

// The base of a reader of comma-separated lines, without quoting. The first line is the header.
class CSVParser {
public:
    virtual ~CSVParser() = default;

    virtual void Load() {}
    void LoadText(std::string_view text);
    // `path` names a built-in resource.
    void LoadFile(std::string_view path);
    void ParseData(const std::vector<std::string>& inputData, int lineCount);

protected:
    virtual void Parse(const std::vector<std::string>& /*inputData*/) {}
    // Decides by its first field whether a line is parsed.
    virtual bool VarifyKey(std::string_view /*keyValue*/) { return true; }

    std::vector<std::string> _Header;
};
