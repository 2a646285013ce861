/*
 * Splits an SVG sheet into parts by id and builds a self-contained drawing for each top-level
 * symbol. The constructor collects styles and parts once; Pictures then checks the attributes of
 * each symbol and lets Compose follow its references through the kit and the sheet. Malformed XML
 * or attributes throw, while a reference to an unknown part prints a warning and is left out. The
 * drawing ends up in a cache key, so equal input has to give equal text.
 */
#include "Sheet.h"

#include <fmt/core.h>

#include <algorithm>
#include <set>
#include <sstream>

namespace packer {
namespace {

constexpr int kLargestSide = 2048;

// Takes ids that follow href=" or url( and so skips colours such as fill="#ff0000". In url(#glow)
// the # is at 4 and the bracket at 9, which gives the 4 characters from 5. Repeats are kept.
std::vector<std::string> FindReferences(std::string_view markup) {
    std::vector<std::string> ids;
    for (size_t at = 0; (at = markup.find('#', at)) != std::string_view::npos; ++at) {
        const std::string_view before = markup.substr(0, at);
        if (!before.ends_with("href=\"") && !before.ends_with("url(")) continue;
        ids.emplace_back(markup.substr(at + 1, markup.find_first_of("\")", at) - at - 1));
    }
    return ids;
}

std::array<int, 4> ReadFourNumbers(const fs::path& file, pugi::xml_node symbol, const char* attribute) {
    std::istringstream text(symbol.attribute(attribute).value());
    std::array<int, 4> numbers{};
    for (int& number : numbers) text >> number;
    // A missing attribute reads as empty text and fails here too. Leftover text is refused: in "0
    // 0 64 1.5" the last number reads as 1 and ".5" remains.
    if (std::string rest; text.fail() || text >> rest) {
        throw FileError(
            file, fmt::format("the {} of '{}' must be four whole numbers", attribute, symbol.attribute("id").value()));
    }
    return numbers;
}

std::optional<Picture::Icon> ReadIcon(const fs::path& file, pugi::xml_node symbol) {
    // No attribute means no icon, but one that cannot be read is an error.
    if (!symbol.attribute("data-icon")) return std::nullopt;
    std::istringstream text(symbol.attribute("data-icon").value());
    Picture::Icon icon;
    if (text >> icon.atlas >> icon.side && icon.side >= 1 && icon.side <= kLargestSide) return icon;
    throw FileError(file,
                    fmt::format("the data-icon of '{}' must be an atlas and a side", symbol.attribute("id").value()));
}

}  // namespace

Sheet::Sheet(fs::path file) : mFile(std::move(file)) {
    const std::string text = ReadFile(mFile);
    if (const pugi::xml_parse_result result = mDocument.load_string(text.c_str()); !result) {
        const auto line = 1 + std::ranges::count(text.substr(0, static_cast<size_t>(result.offset)), '\n');
        throw FileError(fmt::format("{}:{}", mFile.string(), line), result.description());
    }
    Collect(mDocument.document_element());
}

std::vector<Picture> Sheet::Pictures(const Kit& kit) const {
    std::vector<Picture> pictures;
    for (const pugi::xml_node symbol : mDocument.document_element().children("symbol")) {
        const std::string name = symbol.attribute("id").value();
        if (name.empty()) throw FileError(mFile, "a symbol has no id");
        const auto [left, top, width, height] = ReadFourNumbers(mFile, symbol, "viewBox");
        if (std::min(width, height) < 1 || std::max(width, height) > kLargestSide) {
            throw FileError(mFile, fmt::format("the sides of '{}' must be 1 to {} units", name, kLargestSide));
        }
        std::array<int, 4> borders{};
        if (symbol.attribute("data-slice")) borders = ReadFourNumbers(mFile, symbol, "data-slice");
        // The symbol's origin is its pivot, so the viewBox "-32 -60 64 64" puts the pivot 32 right
        // of and 60 below the top left corner.
        pictures.push_back({mFile, name, width, height, -left, -top, borders, symbol.attribute("viewBox").value(),
                            Compose(symbol, kit), ReadIcon(mFile, symbol)});
    }
    return pictures;
}

Sheet::Part Sheet::ReadPart(pugi::xml_node element) {
    std::ostringstream markup;
    // pugixml prints attributes in double quotes whichever the source used, and FindReferences
    // relies on that.
    element.print(markup, "", pugi::format_raw);
    return {markup.str(), FindReferences(markup.view())};
}

void Sheet::Collect(pugi::xml_node parent) {
    for (pugi::xml_node element : parent.children()) {
        const std::string_view tag = element.name();
        if (tag == "style") mStyles.push_back(ReadPart(element));
        if (const pugi::xml_attribute id = element.attribute("id")) {
            // As a group, a symbol is drawn about its pivot and can be a part of other pictures.
            const bool isSymbol = tag == "symbol";
            if (isSymbol) element.set_name("g");
            // If an id occurs twice, emplace keeps the first.
            mParts.emplace(id.value(), ReadPart(element));
            // Pictures looks for symbol elements, so the name has to be restored.
            if (isSymbol) element.set_name("symbol");
        }
        Collect(element);
    }
}

// A part of the kit wins over the sheet's own, and an earlier kit sheet over a later one. Returns
// null if none has the id.
const Sheet::Part* Sheet::FindPart(const std::string& id, const Kit& kit) const {
    const Part* part = mParts.contains(id) ? &mParts.at(id) : nullptr;
    for (const Sheet& sheet : kit) {
        if (!sheet.mParts.contains(id)) continue;
        if (part) fmt::print(stderr, "warning: {}: '{}' is also in {}\n", mFile.string(), id, sheet.mFile.string());
        return &sheet.mParts.at(id);
    }
    if (!part) fmt::print(stderr, "warning: {}: there is no part '{}'\n", mFile.string(), id);
    return part;
}

std::string Sheet::Compose(pugi::xml_node symbol, const Kit& kit) const {
    std::string definitions;
    std::vector<std::string> wanted;
    const auto include = [&](const Part& part) {
        definitions += part.markup;
        wanted.insert(wanted.end(), part.references.begin(), part.references.end());
    };
    // The kit's styles come first, because the later of two equally specific CSS rules wins and
    // the sheet can thus override the kit.
    for (const Sheet& sheet : kit) std::ranges::for_each(sheet.mStyles, include);
    std::ranges::for_each(mStyles, include);

    const std::string name = symbol.attribute("id").value();
    // Collect has stored each id below the root, so the lookup succeeds.
    const Part& body = mParts.at(name);
    wanted.insert(wanted.end(), body.references.begin(), body.references.end());
    std::set<std::string> seen;
    while (!wanted.empty()) {
        const std::string id = std::move(wanted.back());
        wanted.pop_back();
        // Parts may refer to each other in a circle, so an id is taken once. If the body uses a,
        // and a uses b, wanted holds a, then b, then nothing.
        if (!seen.insert(id).second) continue;
        if (const Part* part = FindPart(id, kit)) include(*part);
    }
    return fmt::format("<defs>{}</defs>{}", definitions, body.markup);
}

}  // namespace packer
