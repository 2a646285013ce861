/*
 * Each draw advances a single 64-bit state by a fixed step and mixes a copy of it, so the seed and
 * the number of draws determine what comes next.
 */
#include "engine/base/Random.h"

// SplitMix64.
uint64_t RandomSource::Next() {
    uint64_t z = mState += 0x9E3779B97F4A7C15;
    z = (z ^ z >> 30) * 0xBF58476D1CE4E5B9;
    z = (z ^ z >> 27) * 0x94D049BB133111EB;
    return z ^ z >> 31;
}

float RandomSource::Value() {
    // A float holds integers of 24 bits exactly, so the largest draw divides to exactly 1.
    constexpr uint64_t kLargest = (1 << 24) - 1;
    return static_cast<float>(Next() & kLargest) / static_cast<float>(kLargest);
}

int RandomSource::Range(int min, int end) {
    // An empty range takes no draw and leaves the sequence where it was.
    if (end <= min) return min;
    // Widened first, because the distance between two ints can exceed an int.
    const auto count = static_cast<uint64_t>(int64_t{end} - min);
    return static_cast<int>(min + static_cast<int64_t>(Next() % count));
}

RandomSource& GameRandom() {
    static RandomSource source;
    return source;
}
