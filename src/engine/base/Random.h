#pragma once

#include <cstdint>

// A small, fast generator that gives the same sequence on every machine.
class RandomSource {
public:
    explicit RandomSource(uint64_t seed = 0) : mState(seed) {}

    // From 0 to 1, both possible.
    float Value();
    // From `min` up to but not including `end`; `min` when the range is empty.
    int Range(int min, int end);
    // From `min` to `max`, both possible.
    float Range(float min, float max) { return min + (max - min) * Value(); }

private:
    uint64_t Next();

    uint64_t mState;
};

// The source behind every draw that affects play. Assign to it to seed it.
RandomSource& GameRandom();
