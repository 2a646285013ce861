#pragma once

namespace MathHelper {

inline constexpr float Pi = 3.141593f;
inline constexpr float HalfPi = 1.570796f;

// Computed in double precision; `step` is not clamped.
float Lerp(double from, double to, double step);

}  // namespace MathHelper
