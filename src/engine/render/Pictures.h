#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/host/Graphics.h"

// An image that holds one or many pictures, at single and at double density.
class PicturePage {
public:
    explicit PicturePage(std::string name) : mName(std::move(name)) {}
    explicit PicturePage(std::unique_ptr<Image> image) { mImages[0] = std::move(image); }

    const Image* GetImage(bool dense);
    // Frees the pixels; they are read again when they are next drawn.
    void Unload();

private:
    std::string mName;
    std::unique_ptr<Image> mImages[2];
};

// A sprite of an atlas, or a loose texture. Lengths are layout units.
struct Picture {
    std::string name;
    // Empty for a loose texture.
    std::string atlas;
    std::shared_ptr<PicturePage> page;
    // On the page, from its top left.
    Rect uv;
    Vec2 size{0};
    // From the bottom left.
    Vec2 pivot{0};
    // The nine-slice borders: left and bottom, right and top.
    Vec2 borderLow{0};
    Vec2 borderHigh{0};

    bool IsSliced() const { return borderLow != Vec2{0} || borderHigh != Vec2{0}; }
    // With the pivot at the origin.
    Rect Box() const { return {-pivot, size - pivot}; }
};

// The packed pictures, which live for the whole run.
namespace Pictures {

// From this many window pixels a layout unit on, the double-density pages are drawn.
inline constexpr float kDenseFrom = 1.05f;

// A sprite by its name, or a texture as "Folder/name". Null when there is none.
const Picture* Find(std::string_view name);
// The same, but a missing one is reported as a problem. An empty name is simply none.
const Picture* Require(std::string_view name);
bool HasAtlas(std::string_view atlas);
// Reads its pixels now instead of when they are first drawn.
void LoadAtlas(std::string_view atlas, bool dense);
// Has the platform decode the atlas's pages for the window's density beside the game, so that their first showing
// does not wait for them. Their pixels are kept from then on.
void Prefetch(std::string_view atlas);
void UnloadAtlas(std::string_view atlas);
void UnloadAll();

// From the bytes of a PNG or JPEG file. Null when they do not decode.
std::shared_ptr<const Picture> Decode(std::string_view bytes);

}  // namespace Pictures
