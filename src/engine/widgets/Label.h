#pragma once

#include "engine/host/Typesetter.h"
#include "engine/widgets/Widget.h"

// A text without its colour tags, and the colours that those gave it.
struct TaggedText {
    struct Run {
        int offset;
        // None is the label's own colour.
        std::optional<Color> color;
    };

    // "[RRGGBB]" begins a colour and "[-]" goes back to the one before; other brackets are text.
    explicit TaggedText(std::string_view text = {});
    std::optional<Color> ColorAt(int offset) const;
    // Of the tag that the text starts with; 0 when it starts with none.
    static size_t TagLength(std::string_view text);

    std::string plain;
    std::vector<Run> runs;
};

// Text. Given a width it wraps; given a height too it shrinks to fit; a side that is not given follows the text.
// It is aligned to the side of its pivot unless `align` says otherwise.
class Label final : public Widget {
public:
    static void Describe(Schema<Label>& schema);

    // Picks the fallback fonts, for example "ja", and sets every text anew.
    static void SetLanguage(std::string_view tag);

    const std::string& Text() const { return mText; }
    void SetText(std::string_view text);
    std::string PlainText() const { return TaggedText(mText).plain; }
    float FontSize() const { return mFontSize; }
    void SetOutlineColor(Color color) { mOutlineColor = color; }
    // Where the text itself lies, in the node's coordinates.
    Rect TextBox();

    void OnCreate() override;
    Rect Bounds() override;
    void Draw(Canvas& canvas) override;

private:
    // Setting text is put off until it is needed, so texts that nobody sees cost nothing.
    void Typeset();
    float LargestSize(float width) const;
    bool ShapeAt(float fontSize, Vec2 room);
    TextAlign Align() const;
    void DrawGlyphs(Canvas& canvas, float outline);

    std::string mText;
    float mFontSize = 26;
    std::optional<TextAlign> mAlign;
    bool mWrap = true;
    float mOutline = 0;
    Color mOutlineColor = Color::Rgb(0x3A2B21);

    glm::bvec2 mFollowsText{true};
    TaggedText mTagged;
    ShapedText mShaped;
    float mShapedSize = 0;
    Vec2 mShapedFor{0};
    // The language generation that `mShaped` belongs to; 0 when it is out of date.
    int mGeneration = 0;
};

// Accepts an absent reference.
void SetText(Label* label, std::string_view text);
