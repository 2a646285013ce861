#pragma once

#include <array>
#include <list>
#include <map>
#include <optional>
#include <pugixml.hpp>

#include "Files.h"

namespace packer {

// One symbol of a sheet. Measures are in layout units, from the top left.
struct Picture {
    fs::path sheet;
    std::string name;
    int width = 0;
    int height = 0;
    int pivotX = 0;
    int pivotY = 0;
    std::array<int, 4> borders{};  // of a nine-slice: left, top, right, bottom
    std::string viewBox;

    // SVG markup with only the parts that this picture uses, so that an edit elsewhere does not redraw it.
    std::string drawing;

    // data-icon="Figures 128" asks for a copy, `icon_<name>`, in that atlas, standing in a square of that side.
    struct Icon {
        std::string atlas;
        int side = 0;
    };
    std::optional<Icon> icon;
};

// An SVG file whose top-level symbols are pictures. It may use the styles and parts of the kit's sheets.
class Sheet {
public:
    using Kit = std::list<Sheet>;

    explicit Sheet(fs::path file);

    std::vector<Picture> Pictures(const Kit& kit) const;

private:
    struct Part {
        std::string markup;
        std::vector<std::string> references;
    };

    static Part ReadPart(pugi::xml_node element);
    void Collect(pugi::xml_node parent);
    const Part* FindPart(const std::string& id, const Kit& kit) const;
    std::string Compose(pugi::xml_node symbol, const Kit& kit) const;

    fs::path mFile;
    pugi::xml_document mDocument;
    std::vector<Part> mStyles;
    std::map<std::string, Part> mParts;
};

}  // namespace packer
