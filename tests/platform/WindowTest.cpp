/*
 * Draws batches into a 40x20 offscreen window, saves the frame as a PNG and reads single pixels
 * back with libpng. Fill makes a batch that covers the whole window and is cut by its clip;
 * PixelOf returns a colour as 0xRRGGBB. The tests cover blending, repainted stencils, and image
 * files that load early, late or not at all.
 */
#include "platform/devices/Window.h"

#include <gtest/gtest.h>
#include <png.h>

#include "engine/base/Assets.h"
#include "engine/base/Logging.h"
#include "platform/Files.h"

namespace {

constexpr Rect kWhole{{0, 0}, {40, 20}};

// The quad spans the window whatever the clip, so the clip alone decides what is covered. Texture
// coordinates reach 1.000001 at the far corners, so drawing has to cope with values slightly past
// the edge.
DrawBatch Fill(uint8_t r, uint8_t g, uint8_t b, const Rect& clip, const Image* image = nullptr,
               Blend blend = Blend::Alpha) {
    DrawBatch batch{image, blend, clip};
    for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
        batch.vertices.push_back({kWhole.At(corner), r, g, b, 255, corner * 1.000001f});
    }
    return batch;
}

// BGRA bytes read as a little-endian integer give 0xAARRGGBB, and the mask drops the alpha. A file
// that cannot be opened leaves the size at 0, so at() throws instead of returning a colour.
uint32_t PixelOf(const std::filesystem::path& file, int x, int y) {
    png_image png{.version = PNG_IMAGE_VERSION};
    png_image_begin_read_from_file(&png, file.c_str());
    png.format = PNG_FORMAT_BGRA;
    std::vector<uint32_t> pixels(png.width * png.height);
    png_image_finish_read(&png, nullptr, pixels.data(), 0, nullptr);
    return pixels.at(y * png.width + x) & 0xFFFFFF;
}

}  // namespace

TEST(Window, ClipsBlendsAndShowsWhatWasPaintedSinceTheLastFrame) {
    const TemporaryFolder folder;
    const auto shot = folder.Path() / "shot.png";
    auto window = Window::Offscreen({40, 20});
    const auto stencil = window->NewStencil({40, 20});
    const DrawBatch batches[] = {
        Fill(255, 0, 0, {{0, 0}, {10, 10}}),
        Fill(0, 255, 0, {{5, 0}, {10, 10}}, nullptr, Blend::Additive),
        Fill(0, 255, 255, kWhole, stencil.get()),
    };

    window->Draw(Color::Rgb(0x000080), batches);
    window->SavePng(shot);
    EXPECT_EQ(PixelOf(shot, 2, 2), 0xFF0000u);
    // Where the two clips overlap, green is added to red: FF0000 + 00FF00 = FFFF00.
    EXPECT_EQ(PixelOf(shot, 7, 2), 0xFFFF00u);
    EXPECT_EQ(PixelOf(shot, 2, 12), 0x000080u);
    // The stencil is still unpainted, so its batch leaves the background as it was.
    EXPECT_EQ(PixelOf(shot, 31, 11), 0x000080u);

    const std::vector<uint8_t> solid(9, 255);
    // The batches hold a pointer to the stencil and need no rebuilding. The patch covers columns
    // 30 to 32 and rows 10 to 12, with the tested pixel in its centre.
    stencil->Paint({30, 10}, {3, 3}, solid.data(), 3);
    window->Draw(Color::Rgb(0x000080), batches);
    window->SavePng(shot);
    EXPECT_EQ(PixelOf(shot, 31, 11), 0x00FFFFu);

    IVec2 size;
    EXPECT_TRUE(window->DecodeImage(ReadFile(shot).value(), size));
    EXPECT_EQ(size, IVec2(40, 20));
    // The PNG signature and header chunk take 33 bytes, so 30 end inside the header.
    EXPECT_FALSE(window->DecodeImage(ReadFile(shot).value().substr(0, 30), size));
    EXPECT_THROW(window->SavePng(folder.Path() / "no/such/folder.png"), std::runtime_error);

    // The stencil outlives its window, as the engine's cached pictures do.
    window.reset();
}

TEST(Window, DrawsAFileWhetherOrNotItWasDecodedBeforehand) {
    const TemporaryFolder folder;
    const auto picture = folder.Path() / "picture.png";
    const auto shot = folder.Path() / "shot.png";
    auto window = Window::Offscreen({40, 20});
    const DrawBatch red[] = {Fill(255, 0, 0, kWhole)};
    window->Draw(Color::Rgb(0x000000), red);
    window->SavePng(picture);

    const auto early = window->OpenImage(picture);
    const auto late = window->OpenImage(picture);
    const auto missing = window->OpenImage(folder.Path() / "missing.png");
    const auto missingLate = window->OpenImage(folder.Path() / "missing.png");
    // One image of each pair is prefetched; the other is first needed when it is drawn.
    window->Prefetch(*early);
    window->Prefetch(*missing);
    for (const Image* image : {early.get(), late.get()}) {
        const DrawBatch batches[] = {Fill(255, 255, 255, kWhole, image)};
        window->Draw(Color::Rgb(0x0000FF), batches);
        window->SavePng(shot);
        EXPECT_EQ(PixelOf(shot, 20, 10), 0xFF0000u);
    }

    // What cannot be decoded is left out of the frame.
    for (const Image* image : {missing.get(), missingLate.get()}) {
        const DrawBatch batches[] = {Fill(255, 255, 255, kWhole, image)};
        window->Draw(Color::Rgb(0x0000FF), batches);
        window->SavePng(shot);
        EXPECT_EQ(PixelOf(shot, 20, 10), 0x0000FFu);
    }
    // Two images of the missing file were drawn, one of them prefetched as well, yet the problem
    // is reported once.
    EXPECT_EQ(TakeProblems().size(), 1u);
}
