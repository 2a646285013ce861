#pragma once

#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "engine/host/Typesetter.h"

class GlyphCache;
class Window;

// Sets text in Quicksand Bold, and what that lacks in the Noto Sans CJK of the language.
class PangoTypesetter final : public Typesetter {
public:
    explicit PangoTypesetter(Window& window);
    ~PangoTypesetter() override;

    void SetLanguage(std::string_view tag) override;
    ShapedText Shape(std::string_view text, float fontSize, float width, TextAlign align) override;
    GlyphImage Rasterise(GlyphId glyph, int pixelSize, int outline) override;

    // Called between frames.
    void ReleaseGlyphs();

private:
    class Shaper;
    using Request = std::tuple<std::string, int, TextAlign>;

    std::unique_ptr<GlyphCache> mGlyphs;
    std::unique_ptr<Shaper> mShaper;
    std::string mLanguage = "en";
    // At the font size 1.
    std::map<Request, ShapedText> mShaped;
};
