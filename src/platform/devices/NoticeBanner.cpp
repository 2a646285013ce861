#include "platform/devices/NoticeBanner.h"

#include <algorithm>
#include <limits>

#include "engine/host/Typesetter.h"
#include "engine/render/Screen.h"
#include "platform/devices/Window.h"

namespace {

constexpr float kSecondsShown = 15;
// Long enough to read it, as a game may be closed or killed as soon as it shows.
constexpr float kSecondsToRead = 3;
constexpr uint32_t kTroubleColor = 0xB5403A;
constexpr uint32_t kReliefColor = 0x3F8F4F;
constexpr uint32_t kInkColor = 0x3A2B21;
// In units of the interface. The street's balances and the buttons below them end 165 units down, and its side
// buttons keep to columns 94 units wide (assets/layouts/Hud.xml): the banner stays out of both, as it may stay up for
// the rest of a session.
constexpr float kClearTop = 172;
constexpr float kClearSides = 104;
constexpr float kFontSize = 24;
constexpr float kOutline = 3;

void AddQuad(DrawBatch& batch, const Rect& box, const Rect& uv, uint32_t rgb) {
    const auto channel = [rgb](int shift) { return static_cast<uint8_t>(rgb >> shift); };
    for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
        batch.vertices.push_back({box.At(corner), channel(16), channel(8), channel(0), 255, uv.At(corner)});
    }
}

}  // namespace

void NoticeBanner::Show(Notice notice) {
    mNotice = notice;
    mSecondsLeft = notice == Notice::SaveFailing ? std::numeric_limits<float>::infinity() : kSecondsShown;
}

void NoticeBanner::Advance(float realSeconds) {
    mSecondsLeft -= realSeconds;
}

void NoticeBanner::Draw(Window& window, Typesetter& typesetter) {
    mBox = {};
    if (mSecondsLeft <= 0) return;
    const Vec2 screen = window.ScreenSize();
    // The interface fits its design into the screen.
    const float scale = std::min(screen.x / Screen::kDesignSize.x, screen.y / Screen::kDesignSize.y);
    const int fontSize = RoundToInt(kFontSize * scale);
    const float margin = fontSize * 0.5f;
    const float width = screen.x - 2 * (kClearSides * scale + margin);
    const ShapedText text = typesetter.Shape(Text(), fontSize, width, TextAlign::Center);
    // As narrow as its text, so that a word too long for the space shows as a banner that overruns it.
    const Vec2 size = text.size + 2 * margin;
    const Rect band = Rect::Around({screen.x / 2, kClearTop * scale + size.y / 2}, size);

    const Rect outlined = band.Grown(kOutline * scale);
    std::vector<DrawBatch> batches{{.clip = outlined}};
    AddQuad(batches.back(), outlined, {}, kInkColor);
    AddQuad(batches.back(), band, {}, mNotice == Notice::SaveWorking ? kReliefColor : kTroubleColor);
    for (const ShapedText::Glyph& glyph : text.glyphs) {
        const GlyphImage image = typesetter.Rasterise(glyph.id, fontSize, 0);
        if (batches.back().image != image.image) batches.push_back({.image = image.image, .clip = band});
        const Vec2 origin = band.Centre() - text.size * 0.5f + glyph.origin;
        AddQuad(batches.back(), {origin + image.box.min, origin + image.box.max}, image.uv, 0xFFFFFF);
    }
    window.DrawOver(batches);
    mBox = outlined;
    // Only once it has been on screen a while has the player been told.
    if (kSecondsShown - mSecondsLeft >= kSecondsToRead) Notices::Seen();
}

std::string NoticeBanner::Text() const {
    if (mSecondsLeft <= 0) return {};
    return mTranslate ? mTranslate(NameOf(mNotice)) : std::string(Notices::PlainText(mNotice));
}
