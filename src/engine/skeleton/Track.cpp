/*
 * Evaluates one keyed curve at a given time and folds the result into a bone's pose by adding,
 * multiplying or replacing.
 */
#include "engine/skeleton/Track.h"

#include <cmath>

#include "engine/skeleton/SkeletonData.h"

void Track::Apply(float time, PosedBone& target) const {
    time -= delay;
    // Floor, unlike truncation, also wraps times before the delay: with delay 0.5 and period 2,
    // time 0.25 becomes -0.25 and then 1.75.
    if (period > 0) time -= std::floor(time / period) * period;

    // Before the first key and from the last one on, `from` and `to` are the same key.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    const Key& from = next == keys.begin() ? *next : next[-1];
    const Key& to = next == keys.end() ? from : *next;
    const float blend = Eased(to.ease, Ratio(time - from.time, to.time - from.time));
    const float number = from.number + (to.number - from.number) * blend;

    switch (channel) {
        case Channel::X: target.position.x += number; break;
        case Channel::Y: target.position.y += number; break;
        case Channel::Turn: target.turn += number; break;
        case Channel::Scale: target.scale *= number; break;
        case Channel::ScaleX: target.scale.x *= number; break;
        case Channel::ScaleY: target.scale.y *= number; break;
        case Channel::Squash: target.scale *= Vec2(Ratio(1, number), number); break;
        case Channel::Alpha: target.color.a *= Clamp01(number); break;
        case Channel::Color: target.color = target.color * Lerp(from.color, to.color, blend); break;
        // A sprite index cannot be blended, so the earlier key's holds.
        case Channel::Show: target.sprite = from.sprite; break;
    }
}
