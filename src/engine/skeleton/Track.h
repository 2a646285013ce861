#pragma once

#include <vector>

#include "engine/base/Easing.h"
#include "engine/base/Math.h"

struct PosedBone;

// What a track changes. Places and turns add to the rest pose; scales, alpha and colour multiply it.
enum class Channel { X, Y, Turn, Scale, ScaleX, ScaleY, Squash, Alpha, Color, Show };

// One keyed curve of one bone.
struct Track {
    struct Key {
        float time = 0;
        // On the way to this key.
        Ease ease = Ease::InOut;
        float number = 0;
        Color color;
        int sprite = 0;
    };

    void Apply(float time, PosedBone& target) const;

    int bone = 0;
    Channel channel = Channel::X;
    float delay = 0;
    // Above 0 the curve repeats after this many seconds.
    float period = 0;
    // At least one, in order of time.
    std::vector<Key> keys;
};
