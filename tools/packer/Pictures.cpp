/*
 * Plans the products for the SVG sheets of the art folder. Sheets become pictures, pictures are
 * placed on pages, and pages yield an index and a PNG for each scale. The layout is done at once,
 * because the index and the keys depend on it, while drawing and painting wait in the makers until
 * a file is asked for. Measures are in layout units until Raster and PageImage multiply them by a
 * scale.
 */
#include "Pictures.h"

#include <fmt/format.h>

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

#include <algorithm>

#include "Image.h"
#include "Process.h"
#include "Sheet.h"

namespace packer {
namespace {

constexpr int kPageSide = 1024;  // grows for an atlas with a larger picture
constexpr int kAtlasMargin = 2;
// Pictures are drawn once at this scale and halved once for the smaller pages, so the value 2 is
// tied to Halved.
constexpr int kRasterScale = 2;

struct Placement {
    Picture picture;
    int x = 0;
    int y = 0;
};

// One texture of the game, in layout units.
struct Page {
    std::string name;
    std::string atlas;  // empty for a loose texture
    int margin = 0;
    int width = 0;
    int height = 0;
    std::vector<Placement> placements{};

    // Here left and top are the corner of the box including its margin. With margin 2, a picture
    // 10 wide at left 14 gets x = 16 and widens the page to at least 28.
    void Place(const Picture& picture, int left, int top) {
        placements.push_back({picture, left + margin, top + margin});
        width = std::max(width, left + picture.width + 2 * margin);
        height = std::max(height, top + picture.height + 2 * margin);
    }
};

using PicturesByFolder = std::map<std::string, std::vector<Picture>>;

PicturesByFolder ReadSheets(const fs::path& root, const Sheet::Kit& kit) {
    PicturesByFolder folders;
    for (const fs::path& file : ListFiles(root)) {
        if (file.extension() != ".svg") continue;
        const fs::path folder = file.parent_path().lexically_relative(root);
        if (folder == ".") throw FileError(file, "a sheet belongs in a folder");
        std::ranges::move(Sheet(file).Pictures(kit), std::back_inserter(folders[folder]));
    }
    return folders;
}

// Needs a picture whose icon is set. The viewBox stays while the size changes, so Raster fits the
// drawing into the square, centred and standing on the bottom edge.
Picture AsIcon(Picture picture) {
    picture.name = "icon_" + picture.name;
    picture.width = picture.height = picture.icon->side;
    picture.pivotX = picture.pivotY = picture.icon->side / 2;
    picture.borders = {};
    return picture;
}

void ArrangeAtlas(const std::string& atlas, const std::vector<Picture>& pictures, std::vector<Page>& pages) {
    std::vector<stbrp_rect> waiting;
    int width = kPageSide;
    int height = kPageSide;
    for (const Picture& picture : pictures) {
        stbrp_rect box{};
        // Leads back to the picture after packed boxes have left the list.
        box.id = static_cast<int>(waiting.size());
        box.w = picture.width + 2 * kAtlasMargin;
        box.h = picture.height + 2 * kAtlasMargin;
        // An empty page can thus hold the largest box, so each round below packs something and the
        // loop ends.
        width = std::max<int>(width, box.w);
        height = std::max<int>(height, box.h);
        waiting.push_back(box);
    }

    // With as many nodes as the page is wide, stb has no need to round widths.
    std::vector<stbrp_node> nodes(static_cast<size_t>(width));
    for (int number = 1; !waiting.empty(); ++number) {
        stbrp_context context;
        stbrp_init_target(&context, width, height, nodes.data(), width);
        stbrp_pack_rects(&context, waiting.data(), static_cast<int>(waiting.size()));

        Page page{.name = fmt::format("{}-{}", atlas, number), .atlas = atlas, .margin = kAtlasMargin};
        for (const stbrp_rect& box : waiting) {
            if (box.was_packed) page.Place(pictures[static_cast<size_t>(box.id)], box.x, box.y);
        }
        pages.push_back(std::move(page));
        std::erase_if(waiting, [](const stbrp_rect& box) { return box.was_packed; });
    }
}

std::vector<Page> ArrangePages(const fs::path& art) {
    Sheet::Kit kit;
    for (const fs::path& file : ListFiles(art / "kit")) kit.emplace_back(file);

    std::vector<Page> pages;
    PicturesByFolder atlases = ReadSheets(art / "atlas", kit);
    for (auto& [folder, pictures] : ReadSheets(art / "textures", kit)) {
        for (Picture& picture : pictures) {
            // The copy is taken before the name gets its folder prefix. It may create an atlas
            // that has no sheets of its own, so atlases are arranged after this loop.
            if (picture.icon) atlases[picture.icon->atlas].push_back(AsIcon(picture));
            picture.name = folder + '/' + picture.name;
            pages.push_back({.name = picture.name, .atlas = ""});
            pages.back().Place(picture, 0, 0);
        }
    }
    for (const auto& [atlas, pictures] : atlases) ArrangeAtlas(atlas, pictures, pages);
    return pages;
}

std::string WriteIndex(const std::vector<Page>& pages) {
    std::string index =
        "name\tatlas\tpage\tpageWidth\tpageHeight\tx\ty\twidth\theight\tpivotX\tpivotY\tleft\ttop\tright\tbottom\n";
    std::map<std::string, fs::path> sheetByName;
    for (const Page& page : pages) {
        for (const auto& [picture, x, y] : page.placements) {
            // A name must be unique across atlases and textures. Two loose textures of one name
            // would also share an output path, where emplace keeps the first.
            if (const auto [first, isNew] = sheetByName.emplace(picture.name, picture.sheet); !isNew) {
                throw FileError(picture.sheet, fmt::format("'{}' is also in {}", picture.name, first->second.string()));
            }
            // These eight numbers and the four borders have to follow the order of the header's
            // columns.
            const std::array measures{page.width,     page.height,   x, y, picture.width, picture.height,
                                      picture.pivotX, picture.pivotY};
            index += fmt::format("{}\t{}\t{}\t{}\t{}\n", picture.name, page.atlas, page.name, fmt::join(measures, "\t"),
                                 fmt::join(picture.borders, "\t"));
        }
    }
    return index;
}

Product Raster(const Picture& picture) {
    const std::string document =
        fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}" viewBox="{}" )"
                    R"(preserveAspectRatio="xMidYMax">{}</svg>)",
                    picture.width * kRasterScale, picture.height * kRasterScale, picture.viewBox, picture.drawing);
    const auto draw = [document](const fs::path& target, const auto&) {
        const ScratchFolder scratch;
        WriteFile(scratch / "picture.svg", document);
        Run({"rsvg-convert", "--output", target, scratch / "picture.svg"});
    };
    // The document is the whole input, so equal drawings share one cached file, and both scales of
    // a page use the same raster.
    return {picture.sheet, "raster " + document, draw};
}

Product PageImage(const Page& page, int scale) {
    // Whatever paint uses besides the rasters has to appear in this text, or a change to it would
    // keep the old key and the old image.
    std::string arrangement = fmt::format("page {} {} {} {}", scale, page.margin, page.width, page.height);
    std::vector<Product> rasters;
    for (const auto& [picture, x, y] : page.placements) {
        arrangement += fmt::format(" {},{}", x, y);
        rasters.push_back(Raster(picture));
    }
    const auto paint = [page, scale](const fs::path& target, const std::vector<fs::path>& files) {
        Image canvas(page.width * scale, page.height * scale);
        // The files come in the order of the rasters, which is that of the placements.
        for (size_t i = 0; i < files.size(); ++i) {
            Image image = Image::LoadPng(files[i]);
            if (scale != kRasterScale) image = image.Halved();
            // Comes after halving, which blackens clear areas, and before pasting, so that the
            // margin repeats the bled colours.
            image.BleedColours();
            canvas.Paste(image, page.placements[i].x * scale, page.placements[i].y * scale, page.margin * scale);
        }
        canvas.SavePng(target);
    };
    // Both ways of arranging put at least one picture on a page, so there is a front.
    return {page.placements.front().picture.sheet, arrangement, paint, std::move(rasters)};
}

}  // namespace

Outputs PlanPictures(const fs::path& art) {
    const std::vector<Page> pages = ArrangePages(art);
    Outputs outputs;
    outputs.emplace("pictures/index.tsv", FixedContent(art, WriteIndex(pages)));
    for (const Page& page : pages) {
        for (const int scale : {1, kRasterScale}) {
            outputs.emplace(fmt::format("pictures/{}@{}x.png", page.name, scale), PageImage(page, scale));
        }
    }
    return outputs;
}

}  // namespace packer
