/*
 * Implements the rounding, saturating arithmetic, transforms and colour parsing that are not
 * inline in the header. The float roundings end in ToInt, so huge values saturate and NaN gives 0.
 * Transforms are built from the images of the axes, and Inverse and the rectangle overload rely on
 * the point overload for the offset.
 */
#include "engine/base/Math.h"

#include <charconv>
#include <cmath>
#include <numbers>

int FloorToInt(float value) {
    return ToInt(std::floor(value));
}

int CeilToInt(float value) {
    return ToInt(std::ceil(value));
}

int RoundToInt(float value) {
    // In the default rounding mode a tie goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    return ToInt(std::nearbyint(value));
}

int64_t SaturatingAdd(int64_t a, int64_t b) {
    int64_t sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    // A sum overflows only when both terms have the same sign, so the sign of one tells the
    // direction.
    return a < 0 ? INT64_MIN : INT64_MAX;
}

int64_t SaturatingMultiply(int64_t a, int64_t b) {
    int64_t product = 0;
    if (!__builtin_mul_overflow(a, b, &product)) return product;
    return (a < 0) != (b < 0) ? INT64_MIN : INT64_MAX;
}

Vec2 MoveTowards(Vec2 from, Vec2 target, float step) {
    const Vec2 way = target - from;
    const float distance = glm::length(way);
    // The test for zero matters when the step is negative: the first test then fails even at the
    // target, and the division would be by zero.
    return distance <= step || distance == 0 ? target : from + way / distance * step;
}

Affine Affine::From(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    return {Vec2{c, s} * scale.x, Vec2{-s, c} * scale.y, position};
}

Rect Affine::operator()(const Rect& rect) const {
    const Vec2 size = rect.Size();
    // Absolute values make both axes widen the box whichever way they point: a 4 by 2 rectangle
    // turned by 90 degrees gives about 2 by 4.
    return Rect::Around((*this)(rect.Centre()), glm::abs(x) * size.x + glm::abs(y) * size.y);
}

std::optional<Affine> Affine::Inverse() const {
    const float determinant = x.x * y.y - x.y * y.x;
    // Rejects subnormal, infinite and NaN determinants as well as zero, since dividing by them
    // gives no usable result.
    if (!std::isnormal(determinant)) return std::nullopt;
    Affine inverse{Vec2{y.y, -x.y} / determinant, Vec2{-y.x, x.x} / determinant};
    // The inverse still has a zero origin here, so this call applies only its axes. Setting the
    // origin earlier would add it twice.
    inverse.origin = -inverse(origin);
    return inverse;
}

std::optional<Color> Color::FromHex(std::string_view text) {
    if (text.starts_with('#')) text.remove_prefix(1);
    if (text.size() != 6 && text.size() != 8) return std::nullopt;
    uint32_t value = 0;
    const char* end = text.data() + text.size();
    if (std::from_chars(text.data(), end, value, 16).ptr != end) return std::nullopt;
    // With eight digits the lowest byte is the alpha: "FF000080" gives red with an alpha of
    // 128/255.
    return text.size() == 6 ? Rgb(value) : Rgb(value >> 8).WithAlpha((value & 255) / 255.0f);
}
