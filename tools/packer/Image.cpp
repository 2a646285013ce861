/*
 * Loads, saves and edits bitmaps held as one array of RGBA pixels, row by row. Halving and
 * bleeding both rest on Mean, which weighs colours by alpha so that invisible pixels add none.
 * Halving leaves invisible areas black, so it has to come before bleeding.
 */
#include "Image.h"

#include <png.h>

#include <algorithm>

namespace packer {

Image::Image(int width, int height) : mWidth(width), mHeight(height), mPixels(static_cast<size_t>(width * height)) {}

Image Image::LoadPng(const fs::path& file) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&png, file.c_str())) throw FileError(file, png.message);
    // libpng converts whatever the file holds to four bytes per pixel, the layout of Pixel.
    png.format = PNG_FORMAT_RGBA;
    Image image(static_cast<int>(png.width), static_cast<int>(png.height));
    if (!png_image_finish_read(&png, nullptr, image.mPixels.data(), 0, nullptr)) throw FileError(file, png.message);
    return image;
}

void Image::SavePng(const fs::path& file) const {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(mWidth);
    png.height = static_cast<png_uint_32>(mHeight);
    png.format = PNG_FORMAT_RGBA;
    png.flags = PNG_IMAGE_FLAG_FAST;  // unfiltered rows suit flat colours and are the quickest to decode
    if (!png_image_write_to_file(&png, file.c_str(), 0, mPixels.data(), 0, nullptr)) throw FileError(file, png.message);
}

// An odd last row or column is dropped: a width of 5 gives 2.
Image Image::Halved() const {
    Image half(mWidth / 2, mHeight / 2);
    for (int y = 0; y < half.mHeight; ++y) {
        for (int x = 0; x < half.mWidth; ++x) half.mPixels[half.Index(x, y)] = Mean(2 * x, 2 * y, 2);
    }
    return half;
}

void Image::BleedColours() {
    for (int y = 0; y < mHeight; ++y) {
        for (int x = 0; x < mWidth; ++x) {
            Pixel& pixel = mPixels[Index(x, y)];
            if (pixel.a != 0) continue;
            pixel = Mean(x - 1, y - 1, 3);
            // Alpha goes back to 0, so a pixel filled here lends no colour to later ones and the
            // bleed reaches one pixel far.
            pixel.a = 0;
        }
    }
}

// The canvas must have room for the margin on all sides, and the picture needs at least one pixel.
// With margin 2 and width 10, x runs from -2 to 11, and -2 and -1 repeat column 0.
void Image::Paste(const Image& picture, int left, int top, int margin) {
    for (int y = -margin; y < picture.mHeight + margin; ++y) {
        for (int x = -margin; x < picture.mWidth + margin; ++x) {
            mPixels[Index(left + x, top + y)] =
                picture.At(std::clamp(x, 0, picture.mWidth - 1), std::clamp(y, 0, picture.mHeight - 1));
        }
    }
}

Pixel Image::Mean(int left, int top, int side) const {
    int r = 0, g = 0, b = 0, a = 0;
    for (int y = std::max(top, 0); y < std::min(top + side, mHeight); ++y) {
        for (int x = std::max(left, 0); x < std::min(left + side, mWidth); ++x) {
            const Pixel pixel = At(x, y);
            r += pixel.r * pixel.a;
            g += pixel.g * pixel.a;
            b += pixel.b * pixel.a;
            a += pixel.a;
        }
    }
    if (a == 0) return {};
    const auto rounded = [](int sum, int count) { return static_cast<std::uint8_t>((sum + count / 2) / count); };
    // Colour is divided by the alpha sum, alpha by the full square. One pixel with red 200 and
    // alpha 255 among three clear ones gives red 51000 / 255 = 200 and alpha (255 + 2) / 4 = 64.
    return {rounded(r, a), rounded(g, a), rounded(b, a), rounded(a, side * side)};
}

}  // namespace packer
