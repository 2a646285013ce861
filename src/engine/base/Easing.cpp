/*
 * Maps linear progress to eased progress by one closed formula per curve; progress is not clamped,
 * so callers keep it within 0 to 1.
 */
#include "engine/base/Easing.h"

#include <cmath>
#include <numbers>

float Eased(Ease ease, float t) {
    constexpr float kOvershoot = 1.7f;
    const float left = 1 - t;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::In: return t * t;
        case Ease::Out: return 1 - left * left;
        case Ease::InOut: return t * t * (3 - 2 * t);
        case Ease::CubicInOut: return t < 0.5f ? 4 * t * t * t : 1 - 4 * left * left * left;
        // At the start the bracket is 2.7 - 1.7 = 1, giving 0. Once it turns negative, the result
        // exceeds 1.
        case Ease::Back: return 1 - left * left * ((kOvershoot + 1) * left - kOvershoot);
        case Ease::Bounce: return 1 - left * left * std::abs(std::cos(t * t * 3.5f * std::numbers::pi_v<float>));
        case Ease::Spring: return 1 - left * left * left * std::cos(t * 4.5f * std::numbers::pi_v<float>);
        case Ease::Hold: return t < 1 ? 0 : 1;
    }
    return t;
}
