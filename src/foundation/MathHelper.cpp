/*
 * Interpolates along a straight line: from 10 to 20, a step of 0.25 gives 12.5.
 */
#include "foundation/MathHelper.h"

float MathHelper::Lerp(double from, double to, double step) {
    return static_cast<float>((to - from) * step + from);
}
