/*
 * Turns tagged text into shaped glyphs and draws them. Setting a text or the language only marks
 * the shaping as out of date. `Bounds` and `TextBox` run `Typeset`, which strips the tags, shapes
 * the plain text, shrinks it until it fits and may resize the node. Drawing goes through `TextBox`
 * first, so the glyphs it reads are current.
 */
#include "engine/widgets/Label.h"

#include <fmt/core.h>

#include "engine/base/Logging.h"
#include "engine/host/Host.h"
#include "engine/layout/Schema.h"
#include "engine/render/Canvas.h"

REGISTER_COMPONENT(Label, Drawable);

namespace {

constexpr float kShrinkStep = 0.94f;
// Below this share of its font size a text is too small to read.
constexpr float kSmallestShare = 0.55f;

// Starts at 1 and only rises, so a label whose own generation is 0 always counts as out of date.
int gGeneration = 1;

}  // namespace

// Brackets with six characters between them that are no hex colour give 0, so they stay in the
// text.
size_t TaggedText::TagLength(std::string_view text) {
    constexpr size_t kColorTag = std::string_view("[RRGGBB]").size();
    if (text.starts_with("[-]")) return 3;
    const bool bracketed = text.size() >= kColorTag && text[0] == '[' && text[kColorTag - 1] == ']';
    return bracketed && Color::FromHex(text.substr(1, kColorTag - 2)) ? kColorTag : 0;
}

// "a[FF0000]b[-]c" gives the plain text "abc" with a red run at offset 1 and a run without colour
// at offset 2.
TaggedText::TaggedText(std::string_view text) {
    std::vector<Color> open;
    while (!text.empty()) {
        const size_t tag = TagLength(text);
        if (tag == 0) {
            plain += text.front();
        } else {
            // For "[-]" this reads "-", which is no colour, so the branch below closes the
            // innermost open one. A "[-]" with nothing open is dropped from the text without
            // effect.
            if (const auto color = Color::FromHex(text.substr(1, tag - 2))) {
                open.push_back(*color);
            } else if (!open.empty()) {
                open.pop_back();
            }
            runs.push_back({static_cast<int>(plain.size()), open.empty() ? std::nullopt : std::optional(open.back())});
        }
        text.remove_prefix(std::max<size_t>(tag, 1));
    }
}

// The last run at or before the offset decides, so of two tags at the same place the later one
// wins.
std::optional<Color> TaggedText::ColorAt(int offset) const {
    const auto after = std::ranges::upper_bound(runs, offset, {}, &Run::offset);
    return after == runs.begin() ? std::nullopt : std::prev(after)->color;
}

void Label::Describe(Schema<Label>& schema) {
    schema.Field("text", &Label::mText);
    schema.Field("fontSize", &Label::mFontSize);
    schema.Field("align", &Label::mAlign);
    schema.Field("wrap", &Label::mWrap);
    schema.Field("outline", &Label::mOutline);
    schema.Field("outlineColor", &Label::mOutlineColor);
}

void Label::SetLanguage(std::string_view tag) {
    if (Typesetter* typesetter = TheHost().typesetter) typesetter->SetLanguage(tag);
    ++gGeneration;
    Node::Root().ReachChangedBelow();
}

void Label::OnCreate() {
    const Node& node = GetNode();
    // Decided once, before typesetting gives the node a size; afterwards a side that follows the
    // text could not be told from a fixed one.
    mFollowsText = {node.Size().x == 0 && !node.Fills(0), node.Size().y == 0 && !node.Fills(1)};
}

void Label::SetText(std::string_view text) {
    if (text == mText) return;
    mText = text;
    mGeneration = 0;
    GetNode().ReachChanged();
}

TextAlign Label::Align() const {
    const float pivot = GetNode().Pivot().x;
    return mAlign.value_or(pivot < 0.5f ? TextAlign::Left : pivot > 0.5f ? TextAlign::Right : TextAlign::Center);
}

// Leaves its result in `mShaped` even when it does not fit. A side that follows the text always
// fits.
bool Label::ShapeAt(float fontSize, Vec2 room) {
    constexpr float kSlack = 0.5f;
    mShapedSize = fontSize;
    mShaped = TheHost().typesetter->Shape(mTagged.plain, fontSize, mWrap ? room.x : 0, Align());
    const glm::bvec2 fits = glm::lessThanEqual(mShaped.size, room + kSlack);
    return (mFollowsText.x || fits.x) && (mFollowsText.y || fits.y);
}

float Label::LargestSize(float width) const {
    constexpr float kLeastShare = 0.84f;
    // Measures the text on one line. At size 26 in a width of 300, a line of 326 gives 300 / 330,
    // about 0.91, so shaping starts near 23.6. A share below 0.84 keeps the full size and leaves
    // the text to wrap.
    if (!mWrap || mFollowsText.x || Align() != TextAlign::Center) return mFontSize;
    // Slightly smaller letters look better than a last line of one word.
    const float share = width / (TheHost().typesetter->Shape(mTagged.plain, mFontSize, 0, Align()).size.x + 4);
    return share >= kLeastShare && share < 1 ? mFontSize * share : mFontSize;
}

void Label::Typeset() {
    Node& node = GetNode();
    if ((mGeneration == gGeneration && mShapedFor == node.Size()) || !TheHost().typesetter) return;
    mGeneration = gGeneration;
    mTagged = TaggedText(mText);

    const Vec2 room = glm::mix(node.Size(), Vec2{0}, mFollowsText);
    // `continue` still applies the shrink step. From size 26 the tenth try is at about 14.9; the
    // next would fall below 14.3, so the problem is reported and that last shaping is kept.
    for (float size = LargestSize(room.x); !ShapeAt(size, room); size *= kShrinkStep) {
        if (size * kShrinkStep >= mFontSize * kSmallestShare) continue;
        ReportProblem(fmt::format("text does not fit {}: {}", node.Path(), mTagged.plain));
        break;
    }
    if (mShaped.lacksGlyph) ReportProblem(fmt::format("missing glyph in {}", mTagged.plain));
    if (mTagged.plain.empty()) mShaped.size.x = 0;

    // Fixed sides keep the node's size and the others take the text's. Recording this before
    // `SetSize` lets the next call see a matching size and return early.
    mShapedFor = glm::mix(room, mShaped.size, mFollowsText);
    if (mShapedFor != node.Size()) node.SetSize(mShapedFor);
}

Rect Label::Bounds() {
    Typeset();
    return GetNode().Box();
}

Rect Label::TextBox() {
    // Must come first, since it may reshape the text and resize the node.
    const Rect box = Bounds();
    const Vec2 side{static_cast<float>(Align()) * 0.5f, GetNode().Pivot().y};
    const Vec2 corner = box.min + (box.Size() - mShaped.size) * side;
    return {corner, corner + mShaped.size};
}

void Label::Draw(Canvas& canvas) {
    // The outlines of all glyphs go first, so that none covers a neighbouring letter.
    if (mOutline > 0) DrawGlyphs(canvas, mOutline);
    DrawGlyphs(canvas, 0);
}

void Label::DrawGlyphs(Canvas& canvas, float outline) {
    const Rect box = TextBox();
    const int pixelSize = std::max(1, RoundToInt(mShapedSize * canvas.PixelsPerUnit()));
    const int outlinePixels = outline > 0 ? std::max(1, RoundToInt(outline * canvas.PixelsPerUnit())) : 0;
    // Dividing by the rounded pixel size keeps glyphs at their shaped size: 20 units drawn with 27
    // pixels give 20 / 27 units per pixel. The minus turns the image's downward y upwards.
    const Vec2 unitsPerPixel = Vec2{1, -1} * (mShapedSize / static_cast<float>(pixelSize));

    for (const ShapedText::Glyph& glyph : mShaped.glyphs) {
        const GlyphImage drawn = TheHost().typesetter->Rasterise(glyph.id, pixelSize, outlinePixels);
        if (!drawn.image) continue;
        const Vec2 origin{box.min.x + glyph.origin.x, canvas.SnapY(box.max.y - glyph.origin.y)};
        const Color color = outline > 0 ? mOutlineColor : mTagged.ColorAt(glyph.offset).value_or(GetColor());
        // The label's alpha replaces that of tags and outline, so they fade together with it.
        canvas.Draw(drawn.image, drawn.uv,
                    Rect::Between(origin + drawn.box.min * unitsPerPixel, origin + drawn.box.max * unitsPerPixel),
                    color.WithAlpha(GetColor().a));
    }
}

void SetText(Label* label, std::string_view text) {
    if (label) label->SetText(text);
}
