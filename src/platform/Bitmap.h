#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A picture whose pixels can be read and changed.
struct Bitmap {
    struct Pixel {
        uint8_t r, g, b, a;
    };

    // From the bytes of a PNG or JPEG file. None when they do not decode.
    static std::optional<Bitmap> Decode(std::string_view bytes);
    std::string EncodePng() const;

    // From the top left.
    Pixel& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }

    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;
};
