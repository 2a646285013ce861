/*
 * Shapes text with Pango at one fixed size and caches the result in units of the font size. Shape
 * repairs the text, has the Shaper break it into lines and place its glyphs, and scales a copy to
 * the size asked for. The glyph ids in that result come from the GlyphCache, which later draws
 * them for Rasterise. The Shaper is made when a text is first shaped, and again after a change of
 * language.
 */
#include "platform/devices/PangoTypesetter.h"

#include <fmt/core.h>
#include <pango/pangocairo.h>

#include "platform/devices/GlyphCache.h"

namespace {

// Every text is shaped at one size and scaled, so that Pango opens each font only once.
constexpr int kUnitsPerEm = 64 * PANGO_SCALE;
// From the top of a line, in font sizes: it centres capitals and ideographs alike.
constexpr float kBaseline = 0.985f;
constexpr size_t kMostCachedTexts = 2000;
// Pango takes a width of -1 as no limit.
constexpr int kNoWrapping = -1;

float ToEms(int units) {
    return static_cast<float>(units) / kUnitsPerEm;
}

// The same ideograph is written differently from country to country.
std::string FontFor(std::string_view language) {
    const char* region = "JP";
    if (language.starts_with("ko")) region = "KR";
    // Just these two tags select the traditional forms; other Chinese tags get the simplified
    // ones. Languages that are neither Korean nor Chinese keep JP.
    if (language.starts_with("zh")) region = language == "zh-TW" || language == "zh-Hant" ? "TC" : "SC";
    return fmt::format("Quicksand, Noto Sans CJK {}, Bold", region);
}

// Unicode lets a Korean word break after any syllable, which reads badly in short texts.
Owned<PangoAttrList, pango_attr_list_unref> KeepKoreanWordsWhole(const char* text) {
    Owned<PangoAttrList, pango_attr_list_unref> attributes(pango_attr_list_new());
    for (const char* c = text; *c;) {
        const char* word = c;
        bool korean = false;
        for (; *c && *c != ' ' && *c != '\n'; c = g_utf8_next_char(c)) {
            korean |= g_unichar_get_script(g_utf8_get_char(c)) == G_UNICODE_SCRIPT_HANGUL;
        }
        // The range is in bytes: a word of two Hangul syllables at the start covers 0 to 6. Words
        // without Hangul get no attribute, so ideographs can still break between one another.
        if (korean) {
            PangoAttribute* whole = pango_attr_allow_breaks_new(false);
            whole->start_index = word - text;
            whole->end_index = c - text;
            pango_attr_list_insert(attributes.get(), whole);
        }
        // A space or a line end is one byte long, so a plain step is enough.
        if (*c) ++c;
    }
    return attributes;
}

// Byte for byte, so that the offsets of the glyphs still hold.
std::string Repaired(std::string_view text) {
    std::string valid(text);
    const char* fault = valid.data();
    while (!g_utf8_validate(fault, valid.data() + valid.size() - fault, &fault)) valid[fault - valid.data()] = '?';
    return valid;
}

}  // namespace

// Pango, set up for one language.
class PangoTypesetter::Shaper {
public:
    Shaper(const std::string& language, GlyphCache& glyphs) : mGlyphs(glyphs) {
        const Owned<PangoContext, g_object_unref> context(
            pango_font_map_create_context(pango_cairo_font_map_get_default()));
        const Owned<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
        cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
        pango_cairo_context_set_font_options(context.get(), options.get());
        // Rounded positions would show as uneven gaps once the text is scaled up.
        pango_context_set_round_glyph_positions(context.get(), false);
        pango_context_set_language(context.get(), pango_language_from_string(language.c_str()));

        const Owned<PangoFontDescription, pango_font_description_free> font(
            pango_font_description_from_string(FontFor(language).c_str()));
        // Makes one em exactly kUnitsPerEm Pango units, which ToEms relies on.
        pango_font_description_set_absolute_size(font.get(), kUnitsPerEm);
        // The layout keeps its own reference to the context, so the local one may go.
        mLayout.reset(pango_layout_new(context.get()));
        pango_layout_set_font_description(mLayout.get(), font.get());
        pango_layout_set_wrap(mLayout.get(), PANGO_WRAP_WORD);
    }

    // At the font size 1.
    ShapedText Shape(const std::string& text, int width, TextAlign align) {
        PangoLayout* layout = mLayout.get();
        pango_layout_set_text(layout, text.c_str(), -1);
        pango_layout_set_attributes(layout, KeepKoreanWordsWhole(text.c_str()).get());
        pango_layout_set_width(layout, width);

        ShapedText shaped;
        shaped.lacksGlyph = pango_layout_get_unknown_glyphs_count(layout) > 0;
        const GSList* lines = pango_layout_get_lines_readonly(layout);
        for (const GSList* line = lines; line; line = line->next) shaped.size.x = std::max(shaped.size.x, Width(line));

        const float slackOnTheLeft = align == TextAlign::Left ? 0 : align == TextAlign::Center ? 0.5f : 1;
        for (const GSList* line = lines; line; line = line->next) {
            Vec2 pen((shaped.size.x - Width(line)) * slackOnTheLeft, shaped.lines++ * kLineHeight + kBaseline);
            for (const GSList* run = Runs(line); run; run = run->next) AddRun(shaped, text, Item(run), pen);
        }
        shaped.size.y = shaped.lines * kLineHeight;
        return shaped;
    }

private:
    static const GSList* Runs(const GSList* line) { return static_cast<const PangoLayoutLine*>(line->data)->runs; }
    static const PangoGlyphItem& Item(const GSList* run) { return *static_cast<const PangoGlyphItem*>(run->data); }

    static float Width(const GSList* line) {
        int width = 0;
        for (const GSList* run = Runs(line); run; run = run->next) {
            width += pango_glyph_string_get_width(Item(run).glyphs);
        }
        return ToEms(width);
    }

    // Adds the glyphs of one run and moves the pen past them, so that the next run on the line
    // goes on from there.
    void AddRun(ShapedText& shaped, const std::string& text, const PangoGlyphItem& run, Vec2& pen) {
        PangoFont* font = run.item->analysis.font;
        cairo_scaled_font_t* scaled = font ? pango_cairo_font_get_scaled_font(PANGO_CAIRO_FONT(font)) : nullptr;
        for (int i = 0; i < run.glyphs->num_glyphs; ++i) {
            const PangoGlyphInfo& info = run.glyphs->glyphs[i];
            // Clusters count bytes from the start of the item, so the sum is an offset into the
            // whole text.
            const int offset = run.item->offset + run.glyphs->log_clusters[i];
            // Blanks and glyphs that no font has are not drawn, but the pen still moves by their
            // width. Shape reports the latter through lacksGlyph.
            const bool blank = info.glyph == PANGO_GLYPH_EMPTY || (info.glyph & PANGO_GLYPH_UNKNOWN_FLAG) ||
                               g_unichar_isspace(g_utf8_get_char(&text[offset]));
            if (scaled && !blank) {
                const Vec2 shift(ToEms(info.geometry.x_offset), ToEms(info.geometry.y_offset));
                const GlyphId id = mGlyphs.IdOf(cairo_scaled_font_get_font_face(scaled), info.glyph);
                shaped.glyphs.push_back({id, pen + shift, offset});
            }
            pen.x += ToEms(info.geometry.width);
        }
    }

    GlyphCache& mGlyphs;
    Owned<PangoLayout, g_object_unref> mLayout;
};

PangoTypesetter::PangoTypesetter(Window& window) : mGlyphs(std::make_unique<GlyphCache>(window)) {}

// Defined here because the header only declares Shaper and GlyphCache, and the unique pointers
// need the whole types to delete them.
PangoTypesetter::~PangoTypesetter() = default;

void PangoTypesetter::SetLanguage(std::string_view tag) {
    if (tag == mLanguage) return;
    mLanguage = tag;
    mShaper.reset();
    // The language is not part of the key, so texts shaped for the old one must go.
    mShaped.clear();
}

ShapedText PangoTypesetter::Shape(std::string_view text, float fontSize, float width, TextAlign align) {
    // Measured in ems, so that one entry serves all sizes with the same proportions: 300 wide at
    // size 24 is 12.5 ems, or 819200 units, and so is 600 at 48.
    const int wrapAt = width > 0 && fontSize > 0 ? ToInt(width / fontSize * kUnitsPerEm) : kNoWrapping;
    const Request request(text, wrapAt, align);
    auto found = mShaped.find(request);
    if (found == mShaped.end()) {
        if (!mShaper) mShaper = std::make_unique<Shaper>(mLanguage, *mGlyphs);
        // Cleared before the new entry goes in, so that `found` stays valid.
        if (mShaped.size() >= kMostCachedTexts) mShaped.clear();
        found = mShaped.emplace(request, mShaper->Shape(Repaired(text), wrapAt, align)).first;
    }

    // Scales a copy, as the cached one must stay at size 1.
    ShapedText shaped = found->second;
    shaped.size *= fontSize;
    for (ShapedText::Glyph& glyph : shaped.glyphs) glyph.origin *= fontSize;
    return shaped;
}

GlyphImage PangoTypesetter::Rasterise(GlyphId glyph, int pixelSize, int outline) {
    return mGlyphs->Find(glyph, pixelSize, outline);
}

void PangoTypesetter::ReleaseGlyphs() {
    // The texts in mShaped can stay, as they hold glyph ids and no images.
    mGlyphs->Trim();
}
