#pragma once

#include <cstdint>

#include "Files.h"

namespace packer {

// A colour with straight alpha.
struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    bool operator==(const Pixel&) const = default;
};

// A bitmap, top row first.
class Image {
public:
    Image(int width, int height);
    static Image LoadPng(const fs::path& file);
    void SavePng(const fs::path& file) const;

    int Width() const { return mWidth; }
    int Height() const { return mHeight; }
    Pixel At(int x, int y) const { return mPixels[Index(x, y)]; }

    Image Halved() const;

    // Gives invisible pixels the colour of their visible neighbours, so that filtering leaves no dark fringe.
    void BleedColours();

    // Copies `picture` to (left, top) and repeats its edge pixels `margin` times outwards.
    void Paste(const Image& picture, int left, int top, int margin);

private:
    size_t Index(int x, int y) const { return static_cast<size_t>(y * mWidth + x); }

    // The alpha-weighted mean of the square at (left, top), as far as it lies inside the image.
    Pixel Mean(int left, int top, int side) const;

    int mWidth;
    int mHeight;
    std::vector<Pixel> mPixels;
};

}  // namespace packer
