#pragma once

#include <string_view>
#include <vector>

#include "engine/base/EnumNames.h"
#include "engine/host/Graphics.h"

enum class TextAlign { Left, Center, Right };
ENUM_NAMES(TextAlign, "Left", "Center", "Right");

// One glyph of one font face, at any size.
using GlyphId = uint64_t;

// A text broken into lines. Lengths are in the unit of the font size, from the top left of `size`, y downwards.
struct ShapedText {
    struct Glyph {
        GlyphId id;
        // Where its baseline starts.
        Vec2 origin;
        // The byte of the text that it stands for.
        int offset;
    };

    // Blanks are left out.
    std::vector<Glyph> glyphs;
    // The widest line by the height of all lines. A line is `Typesetter::kLineHeight` font sizes high in every script.
    Vec2 size{0};
    int lines = 0;
    bool lacksGlyph = false;
};

// A glyph drawn in white.
struct GlyphImage {
    const Image* image = nullptr;
    Rect uv;
    // In pixels from the glyph's origin, y downwards.
    Rect box;
};

// Shapes and draws text in the game's font, falling back to others for the scripts that it lacks.
class Typesetter {
public:
    static constexpr float kLineHeight = 1.25f;

    virtual ~Typesetter() = default;

    // A tag such as "ja" or "zh-TW", which picks the fallback fonts.
    virtual void SetLanguage(std::string_view tag) = 0;
    // Wraps at `width` unless it is 0, and never inside a word: a longer word makes the result wider. Shapes without
    // hinting, so that the result can be scaled. Recent results are cached.
    virtual ShapedText Shape(std::string_view text, float fontSize, float width, TextAlign align) = 0;
    // Cached on a few shared images, and good until the frame has been drawn. With `outline` pixels, it is the glyph
    // grown by that much with round corners.
    virtual GlyphImage Rasterise(GlyphId glyph, int pixelSize, int outline) = 0;
};
