/*
 * Draws glyphs with cairo and packs them into shared pages of 1024 by 1024 pixels. Find looks a
 * glyph up by id, size and outline, and on a miss Draw renders it on a sheet of its own, has
 * Reserve find a place and paints it there. The images point into the pages, so glyphs and pages
 * are dropped together.
 */
#include "platform/devices/GlyphCache.h"

#include <cmath>

namespace {

constexpr int kPageSize = 1024;
constexpr size_t kMostPages = 6;
// A larger glyph is drawn at this size and stretched.
constexpr float kLargestGlyph = 256;

// A cairo surface of coverage alone, set up to draw one face.
struct Sheet {
    Owned<cairo_surface_t, cairo_surface_destroy> surface;
    Owned<cairo_t, cairo_destroy> pen;

    Sheet(IVec2 size, cairo_font_face_t* face, float fontSize)
        : surface(cairo_image_surface_create(CAIRO_FORMAT_A8, size.x, size.y)), pen(cairo_create(surface.get())) {
        const Owned<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
        cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
        cairo_set_font_options(pen.get(), options.get());
        cairo_set_font_face(pen.get(), face);
        cairo_set_font_size(pen.get(), fontSize);
    }
};

}  // namespace

GlyphId GlyphCache::IdOf(cairo_font_face_t* face, uint32_t glyph) {
    const size_t index =
        std::ranges::find(mFaces, face, [](const auto& known) { return known.get(); }) - mFaces.begin();
    if (index == mFaces.size()) mFaces.emplace_back(cairo_font_face_reference(face));
    // The face's index is in the upper 32 bits and the glyph in the lower. Trim keeps mFaces, so
    // ids remain valid after it, and the reference held keeps a face's address from being reused
    // for another.
    return GlyphId{index} << 32 | glyph;
}

GlyphImage GlyphCache::Find(GlyphId glyph, int pixelSize, int outline) {
    const Key key{glyph, std::max(pixelSize, 1), std::max(outline, 0)};
    auto found = mGlyphs.find(key);
    if (found == mGlyphs.end()) found = mGlyphs.emplace(key, Draw(key)).first;
    return found->second;
}

void GlyphCache::Trim() {
    // The limit is checked here alone, so a frame may go beyond it. The cursor needs no reset, as
    // Reserve does that when it finds no page.
    if (mPages.size() <= kMostPages) return;
    mGlyphs.clear();
    mPages.clear();
}

GlyphImage GlyphCache::Draw(const Key& key) {
    cairo_font_face_t* face = mFaces.at(key.glyph >> 32).get();
    // A size of 500 with an outline of 12 gives 512 / 256 = 2, so the glyph is drawn at 250 with
    // an outline of 6 and its box is doubled at the end.
    const float stretch = std::max(1.0f, (static_cast<float>(key.pixelSize) + key.outline) / kLargestGlyph);
    const float fontSize = key.pixelSize / stretch;
    const float outline = key.outline / stretch;

    cairo_glyph_t glyph{key.glyph & 0xFFFFFFFF, 0, 0};
    cairo_text_extents_t ink;
    // The ink must be measured before the real sheet can be sized, so a sheet of one pixel serves
    // for that.
    cairo_glyph_extents(Sheet(IVec2(1), face, fontSize).pen.get(), &glyph, 1, &ink);
    // A clear pixel all round keeps the neighbours out of the filter.
    const float margin = outline + 1;
    const Vec2 inkCorner(ink.x_bearing, ink.y_bearing);
    const Vec2 low = glm::floor(inkCorner - margin);
    const IVec2 size = glm::min(IVec2(glm::ceil(inkCorner + Vec2(ink.width, ink.height) + margin) - low), kPageSize);

    const Sheet sheet(size, face, fontSize);
    cairo_t* pen = sheet.pen.get();
    // Moves the glyph so that the corner `low` falls on the sheet's origin.
    glyph.x = -low.x;
    glyph.y = -low.y;
    cairo_glyph_path(pen, &glyph, 1);
    cairo_fill_preserve(pen);
    if (outline > 0) {
        // A stroke lies half on either side of the path, so twice the width leaves the full
        // outline outside.
        cairo_set_line_width(pen, 2 * outline);
        cairo_set_line_join(pen, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(pen);
    }
    cairo_surface_flush(sheet.surface.get());

    // Must come before mPages.back(), as it may add the page that the glyph goes to.
    const IVec2 corner = Reserve(size);
    mPages.back()->Paint(corner, size, cairo_image_surface_get_data(sheet.surface.get()),
                         cairo_image_surface_get_stride(sheet.surface.get()));
    const Vec2 page(kPageSize);
    return {mPages.back().get(),
            {Vec2(corner) / page, Vec2(corner + size) / page},
            {low * stretch, (low + Vec2(size)) * stretch}};
}

IVec2 GlyphCache::Reserve(IVec2 size) {
    // At x = 1000, a glyph 30 wide would end at 1030, past 1024, so it starts a new row below the
    // tallest glyph of this one.
    if (mCursor.x + size.x > kPageSize) {
        mCursor = {0, mCursor.y + mRowHeight};
        mRowHeight = 0;
    }
    if (mPages.empty() || mCursor.y + size.y > kPageSize) {
        mPages.push_back(mWindow.NewStencil(IVec2(kPageSize)));
        mCursor = IVec2(0);
        mRowHeight = 0;
    }
    const IVec2 corner = mCursor;
    mCursor.x += size.x;
    mRowHeight = std::max(mRowHeight, size.y);
    return corner;
}
