/*
 * Formats amounts, reads colours from hex text and picks an index by weighted rates.
 */
#include "foundation/Util.h"

#include "engine/base/Format.h"
#include "engine/base/Random.h"

std::string Util::NumberSymbol(int64_t lnum, bool numberSym) {
    if (numberSym || numberSymbol) {
        // Both limits are exclusive and the rest is cut off: 10,000 stays whole, 12,345 gives
        // "12K" and 100,000,000 still gives "100,000K".
        if (lnum > 100'000'000) return Format("{0:#,##0}M", lnum / 1'000'000);
        if (lnum > 10'000) return Format("{0:#,##0}K", lnum / 1'000);
    }
    return Format("{0:#,##0}", lnum);
}

Color Util::HexColorChange(std::string_view hexColor) {
    return Color::FromHex(hexColor).value_or(WhiteColor);
}

Color Util::hexToColor(std::string_view hex) {
    if (const auto color = Color::FromHex(Replace(hex, "#", ""))) return *color;
    throw std::invalid_argument(Format("{0} is not a colour", hex));
}

int Util::Random(std::span<const float> rates) {
    const float roll = GameRandom().Value();
    float sum = 0;
    int index = 0;
    // Stops before the last entry, which needs no rate check. Rates 0.2, 0.3, 0.5 with a roll of
    // 0.4 give index 1. An empty list gives 0, so callers must not index with it.
    for (; index + 1 < std::ssize(rates); ++index) {
        sum += rates[static_cast<size_t>(index)];
        if (sum > roll) break;
    }
    return index;
}

std::optional<int> Util::BandOf(std::span<const float> rates, float roll) {
    // With rates 0.2 and 0.3, a roll of 0.4 leaves 0.2 after the first and falls into band 1; a
    // roll of 0.6 gives none.
    for (size_t i = 0; i < rates.size(); roll -= rates[i++]) {
        if (roll < rates[i]) return static_cast<int>(i);
    }
    return std::nullopt;
}
