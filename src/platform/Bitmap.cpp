/*
 * Converts between PNG or JPEG bytes in memory and a plain array of RGBA pixels, with SDL surfaces
 * as the step between. Decode copies the pixels out, while EncodePng lends its own to a surface
 * and gathers the file in a string through a custom stream.
 */
#include "platform/Bitmap.h"

#include <SDL_image.h>

#include <cstring>

#include "platform/Owned.h"

namespace {

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;

size_t AppendToString(SDL_RWops* stream, const void* bytes, size_t size, size_t count) {
    static_cast<std::string*>(stream->hidden.unknown.data1)->append(static_cast<const char*>(bytes), size * count);
    // Returning the full count tells SDL that everything was written.
    return count;
}

}  // namespace

std::optional<Bitmap> Bitmap::Decode(std::string_view bytes) {
    const Owned<SDL_RWops, SDL_RWclose> stream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
    if (!stream || !(IMG_isPNG(stream.get()) || IMG_isJPG(stream.get()))) return std::nullopt;
    // The 0 leaves the stream open, as its owner above closes it; a 1 would close it twice.
    const Surface decoded(IMG_Load_RW(stream.get(), 0));
    // RGBA32 means the byte order r, g, b, a on every platform, which is the layout of Pixel.
    const Surface surface(decoded ? SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr);
    if (!surface) return std::nullopt;

    Bitmap bitmap{surface->w, surface->h, std::vector<Pixel>(static_cast<size_t>(surface->w) * surface->h)};
    const char* row = static_cast<const char*>(surface->pixels);
    // Rows are copied singly because a surface may pad them: its pitch can exceed width * 4.
    for (int y = 0; y < bitmap.height; ++y, row += surface->pitch) {
        std::memcpy(&bitmap.At(0, y), row, bitmap.width * sizeof(Pixel));
    }
    return bitmap;
}

std::string Bitmap::EncodePng() const {
    constexpr int kBytes = sizeof(Pixel);
    // The surface borrows the pixels without copying. The cast is needed because SDL takes a
    // mutable pointer, though saving only reads them.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(pixels.data()), width, height,
                                                             kBytes * 8, width * kBytes, SDL_PIXELFORMAT_RGBA32));
    std::string png;
    SDL_RWops stream{};
    stream.write = AppendToString;
    stream.hidden.unknown.data1 = &png;
    return surface && IMG_SavePNG_RW(surface.get(), &stream, 0) == 0 ? png : "";
}
