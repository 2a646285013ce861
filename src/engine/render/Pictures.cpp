/*
 * Reads the index of packed pictures once, on first use, and answers lookups by picture name or by
 * atlas. Pictures on the same page share one PicturePage, which opens its image for a density only
 * when asked and holds it until it is unloaded. Loading, prefetching and unloading an atlas
 * therefore walk the pictures and act on their pages. Decoded pictures get a page of their own and
 * never enter the index.
 */
#include "engine/render/Pictures.h"

#include <fmt/core.h>

#include <map>
#include <set>

#include "engine/base/Assets.h"
#include "engine/base/Immortal.h"
#include "engine/base/Logging.h"
#include "engine/base/Text.h"
#include "engine/host/Host.h"
#include "engine/render/Screen.h"

namespace {

// The packer's list of every picture.
struct Index {
    static constexpr std::string_view kFile = "pictures/index.tsv";
    // A column that holds a pair takes two cells, x then y, so the numbers skip one after it.
    enum Column {
        Name,
        Atlas,
        Page,
        PageSize,
        Place = 5,
        Size = 7,
        Pivot = 9,
        LeftTop = 11,
        RightBottom = 13,
        Count = 15
    };

    std::map<std::string, Picture, std::less<>> pictures;
    std::map<std::string, std::shared_ptr<PicturePage>> pages;

    Index() {
        const std::string text = Assets::ReadText(kFile).value_or("");
        int number = 0;
        for (const std::string_view line : Split(text, '\n')) {
            // The first line is a heading; the count goes on over empty lines so that an error
            // names the true line.
            if (++number == 1 || line.empty()) continue;
            const auto cells = Split(line, '\t');
            if (cells.size() != Count) throw AssetError(kFile, number, "wrong number of columns");
            Add(cells);
        }
    }

    void Add(const std::vector<std::string_view>& cells) {
        const auto pair = [&](Column first) {
            return Vec2{ParseFloat(cells[first]).value_or(0), ParseFloat(cells[first + 1]).value_or(0)};
        };
        auto& page = pages[std::string(cells[Page])];
        if (!page) page = std::make_shared<PicturePage>(std::string(cells[Page]));
        // The index counts y downwards from the top, while pivot and borders count from the
        // bottom. With a size of 100 by 40, a listed pivot of (50, 10) becomes (50, 30). The uv
        // stays top-down: place (64, 32) and size (128, 64) on a 256 by 256 page give (0.25,
        // 0.125) to (0.75, 0.375).
        pictures[std::string(cells[Name])] = {
            .name = std::string(cells[Name]),
            .atlas = std::string(cells[Atlas]),
            .page = page,
            .uv = {pair(Place) / pair(PageSize), (pair(Place) + pair(Size)) / pair(PageSize)},
            .size = pair(Size),
            .pivot = {pair(Pivot).x, pair(Size).y - pair(Pivot).y},
            .borderLow = {pair(LeftTop).x, pair(RightBottom).y},
            .borderHigh = {pair(RightBottom).x, pair(LeftTop).y},
        };
    }
};

}  // namespace

const Image* PicturePage::GetImage(bool dense) {
    // A page made from a decoded image has no file and one density, so `dense` is ignored.
    if (mName.empty()) return mImages[0].get();
    auto& image = mImages[dense];
    // Without graphics the slot stays empty, and a later call tries again.
    if (!image && TheHost().graphics) {
        const std::string path = fmt::format("pictures/{}@{}x.png", mName, dense ? 2 : 1);
        image = TheHost().graphics->OpenImage(Assets::Find(path).value_or(path));
    }
    return image.get();
}

void PicturePage::Unload() {
    // Pointers handed out by `GetImage` dangle from here on.
    for (auto& image : mImages) image.reset();
}

const Picture* Pictures::Find(std::string_view name) {
    const auto& pictures = Immortal<Index>().pictures;
    const auto found = pictures.find(name);
    return found == pictures.end() ? nullptr : &found->second;
}

const Picture* Pictures::Require(std::string_view name) {
    const Picture* picture = Find(name);
    if (!picture && !name.empty()) ReportProblem(fmt::format("missing sprite {}", name));
    return picture;
}

bool Pictures::HasAtlas(std::string_view atlas) {
    return std::ranges::any_of(Immortal<Index>().pictures,
                               [&](const auto& entry) { return entry.second.atlas == atlas; });
}

void Pictures::LoadAtlas(std::string_view atlas, bool dense) {
    for (const auto& [name, picture] : Immortal<Index>().pictures) {
        if (picture.atlas == atlas) picture.page->GetImage(dense);
    }
}

void Pictures::Prefetch(std::string_view atlas) {
    Graphics* graphics = TheHost().graphics;
    if (!graphics) return;
    // A window 1280 pixels wide that shows 640 units gives 2, which is dense; 640 pixels give 1,
    // which is not.
    const bool dense = Screen::Size().x / Screen::ViewSize().x > kDenseFrom;
    // Many pictures share a page, and the set keeps each page to one request.
    std::set<const Image*> pages;
    for (const auto& [name, picture] : Immortal<Index>().pictures) {
        if (picture.atlas == atlas) pages.insert(picture.page->GetImage(dense));
    }
    for (const Image* page : pages) graphics->Prefetch(*page);
}

void Pictures::UnloadAtlas(std::string_view atlas) {
    for (const auto& [name, picture] : Immortal<Index>().pictures) {
        if (picture.atlas == atlas) picture.page->Unload();
    }
}

void Pictures::UnloadAll() {
    for (const auto& [name, page] : Immortal<Index>().pages) page->Unload();
}

std::shared_ptr<const Picture> Pictures::Decode(std::string_view bytes) {
    IVec2 size{0};
    auto image = TheHost().graphics ? TheHost().graphics->DecodeImage(bytes, size) : nullptr;
    if (!image) return nullptr;
    // One pixel counts as one layout unit, the picture fills its page and the pivot is its centre.
    return std::make_shared<Picture>(Picture{.page = std::make_shared<PicturePage>(std::move(image)),
                                             .uv = {Vec2{0}, Vec2{1}},
                                             .size = size,
                                             .pivot = Vec2(size) * 0.5f});
}
