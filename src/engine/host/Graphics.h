#pragma once

#include <filesystem>
#include <memory>
#include <span>
#include <vector>

#include "engine/base/Math.h"

// Pixels that the platform can draw from, with straight alpha and linear filtering.
class Image {
public:
    virtual ~Image() = default;
};

// A corner of a quad: window pixels from the top left, a colour that multiplies the image, and a place in it (0 to 1).
struct Vertex {
    Vec2 position;
    uint8_t r, g, b, a;
    Vec2 uv;
};

enum class Blend { Alpha, Additive };

// Quads that take one draw call.
struct DrawBatch {
    // Null draws plain colour.
    const Image* image = nullptr;
    Blend blend = Blend::Alpha;
    // In window pixels from the top left.
    Rect clip;
    // Four to a quad, in order round it.
    std::vector<Vertex> vertices;
};

// The window's surface.
class Graphics {
public:
    virtual ~Graphics() = default;

    // In pixels.
    virtual IVec2 ScreenSize() const = 0;
    // Cheap: the file is decoded when the image is first drawn.
    virtual std::unique_ptr<Image> OpenImage(const std::filesystem::path& file) = 0;
    // Has an opened file decoded beside the game, so that its first drawing need not wait for it.
    virtual void Prefetch(const Image& image) = 0;
    // From the bytes of a PNG or JPEG file, whose size in pixels is stored in `size`. Null when they do not decode.
    virtual std::unique_ptr<Image> DecodeImage(std::string_view bytes, IVec2& size) = 0;
    // Clears the surface and draws a frame.
    virtual void Draw(Color background, std::span<const DrawBatch> batches) = 0;
};
