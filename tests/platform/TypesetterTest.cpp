/*
 * Shapes short texts at size 20 and rasterises single glyphs. Shape reports lines, size and
 * glyphs, and the id of a glyph is what Rasterise takes to return its box and its place in the
 * texture.
 */
#include <gtest/gtest.h>

#include "platform/devices/PangoTypesetter.h"
#include "platform/devices/Window.h"

namespace {

class TypesetterTest : public testing::Test {
protected:
    ShapedText Shape(std::string_view text, float width = 0, TextAlign align = TextAlign::Left) {
        return mTypesetter.Shape(text, 20, width, align);
    }

    // Declared before the typesetter, which is built on it: members are created in this order and
    // destroyed in reverse.
    std::unique_ptr<Window> mWindow = Window::Offscreen({64, 64});
    PangoTypesetter mTypesetter{*mWindow};
};

}  // namespace

TEST_F(TypesetterTest, WrapsBetweenWordsAndBetweenIdeographs) {
    const struct {
        const char* text;
        int lines;
        // False where a single unbreakable word is wider than 45: it overflows instead of being
        // split. The no-break space also holds its two halves together.
        bool fits;
    } cases[] = {{"one two six", 3, true},    {"Grundstück", 1, false}, {"欢迎来到街道", 3, true},
                 {"리모델링 완료", 2, false}, {"a\n\nb", 3, true},      {"10\u00A0000", 1, false}};
    for (const auto& [text, lines, fits] : cases) {
        const ShapedText shaped = Shape(text, 45);
        EXPECT_EQ(shaped.lines, lines) << text;
        EXPECT_EQ(shaped.size.x <= 45, fits) << text;
        EXPECT_FLOAT_EQ(shaped.size.y, lines * 25.0f) << text;
        EXPECT_FALSE(shaped.lacksGlyph) << text;
    }
}

TEST_F(TypesetterTest, GlyphsKnowTheirBytesAndFollowTheAlignment) {
    const ShapedText left = Shape("é 가\nwide line");
    // The space yields no glyph, so glyph 1 is 가, after two bytes of é and one of space. Its three
    // bytes and the newline put w at 7.
    EXPECT_EQ(left.glyphs.at(1).offset, 3);
    EXPECT_EQ(left.glyphs.at(2).offset, 7);

    const float slack = left.size.x - Shape("é 가").size.x;
    EXPECT_NEAR(Shape("é 가\nwide line", 0, TextAlign::Center).glyphs[0].origin.x, slack / 2, 0.01);
    EXPECT_NEAR(Shape("é 가\nwide line", 0, TextAlign::Right).glyphs[0].origin.x, slack, 0.01);
}

TEST_F(TypesetterTest, TheLanguagePicksTheFormOfAnIdeograph) {
    mTypesetter.SetLanguage("ja");
    const GlyphId japanese = Shape("骨").glyphs.at(0).id;
    mTypesetter.SetLanguage("zh-CN");
    EXPECT_NE(Shape("骨").glyphs.at(0).id, japanese);
}

TEST_F(TypesetterTest, UnusableTextIsNoticedOrRepaired) {
    EXPECT_TRUE(Shape("\U0010FFFD").lacksGlyph);
    // Each broken byte keeps a glyph of its own, so z is still glyph 3 at byte 3.
    EXPECT_EQ(Shape("a\xFF\xC3z").glyphs.at(3).offset, 3);
    EXPECT_TRUE(Shape("").glyphs.empty());
}

TEST_F(TypesetterTest, AnOutlineGrowsTheGlyphAndAnySizeFitsItsImage) {
    const GlyphId glyph = Shape("W").glyphs.at(0).id;
    const GlyphImage plain = mTypesetter.Rasterise(glyph, 40, 0);
    EXPECT_EQ(mTypesetter.Rasterise(glyph, 40, 3).box, plain.box.Grown(3));
    // Asking again, after the outlined form, must find the same place in the texture.
    EXPECT_EQ(mTypesetter.Rasterise(glyph, 40, 0).uv, plain.uv);

    const GlyphImage huge = mTypesetter.Rasterise(glyph, 4000, 0);
    EXPECT_GT(huge.box.Size().x, 3000);
    EXPECT_TRUE((Rect{Vec2(0), Vec2(1)}.Contains(huge.uv.max)));
}
