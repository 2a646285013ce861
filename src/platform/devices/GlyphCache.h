#pragma once

#include <cairo.h>

#include <unordered_map>

#include "engine/host/Typesetter.h"
#include "platform/Owned.h"
#include "platform/devices/Window.h"

// Draws each glyph once for a size and an outline, in rows on a few shared images.
class GlyphCache {
public:
    explicit GlyphCache(Window& window) : mWindow(window) {}

    GlyphId IdOf(cairo_font_face_t* face, uint32_t glyph);
    GlyphImage Find(GlyphId glyph, int pixelSize, int outline);
    // Starts over when it has grown too large, so it is called only between frames.
    void Trim();

private:
    struct Key {
        GlyphId glyph;
        int pixelSize;
        int outline;

        bool operator==(const Key&) const = default;
    };

    struct KeyHash {
        size_t operator()(const Key& key) const { return (key.glyph * 1021 + key.pixelSize) * 61 + key.outline; }
    };

    GlyphImage Draw(const Key& key);
    // The corner of a free place on the last page.
    IVec2 Reserve(IVec2 size);

    Window& mWindow;
    std::vector<Owned<cairo_font_face_t, cairo_font_face_destroy>> mFaces;
    std::unordered_map<Key, GlyphImage, KeyHash> mGlyphs;
    std::vector<std::unique_ptr<StencilImage>> mPages;
    IVec2 mCursor{0};
    int mRowHeight = 0;
};
