/*
 * Supplies random numbers, bytes and strings. Well512::Next makes the raw 32-bit values from a
 * state that all callers share, NextBelow brings them into a range, and the ranged functions add
 * their lower end. The two-ended getRandString stands apart, with a clock-seeded source for each
 * call.
 */
#include "foundation/util/Well512.h"

#include <array>

#include "engine/base/DateTime.h"
#include "engine/base/Math.h"
#include "engine/base/Random.h"

namespace {

RandomSource ClockSeeded() {
    return RandomSource(static_cast<uint32_t>(WallClock::Now().Ticks()));
}

std::array<uint32_t, 16> FirstState() {
    RandomSource seed = ClockSeeded();
    std::array<uint32_t, 16> state{};
    for (uint32_t& word : state) word = static_cast<uint32_t>(seed.Range(0, INT32_MAX));
    return state;
}

int64_t NextBelow(int64_t count) {
    // An empty or negative range gives 0 without drawing, which also avoids a division by zero.
    return count > 0 ? Well512::Next() % count : 0;
}

}  // namespace

uint32_t Well512::Next() {
    // The state is seeded on the first call and lives as long as the process.
    static std::array<uint32_t, 16> state = FirstState();
    static uint32_t index = 0;

    const uint32_t v0 = state[index], v1 = state[(index + 13) & 15], v2 = state[(index + 9) & 15];
    const uint32_t z1 = v0 ^ v0 << 16 ^ v1 ^ v1 << 15;
    const uint32_t z2 = v2 ^ v2 >> 11;
    const uint32_t z3 = state[index] = z1 ^ z2;
    // Adding 15 and masking steps back by one around the ring of 16 words: 5 becomes 4, and 0
    // becomes 15.
    index = (index + 15) & 15;
    const uint32_t z0 = state[index];
    return state[index] = z0 ^ z0 << 2 ^ z1 ^ z1 << 18 ^ z2 << 28 ^ z3 ^ (z3 << 5 & 0xDA442D24);
}

int Well512::Next(int minValue, int maxValue) {
    // The difference is taken in 64 bits, since the full span of int does not fit in an int.
    return static_cast<int>(minValue + NextBelow(int64_t{maxValue} - minValue));
}

uint32_t Well512::Next(uint32_t maxValue) {
    return static_cast<uint32_t>(NextBelow(maxValue));
}

float Util::Rand() {
    constexpr int kSteps = 10'000'000;
    // The draw runs from 1 to 9,999,999. A float holds each of these exactly, so the quotient
    // cannot round up to 1.
    return static_cast<float>(Well512::Next(1, kSteps)) / kSteps;
}

int Util::Rand(int a, int b) {
    // The added 1 puts b within reach: for 0 and 255 there are 256 values. When b is below a, the
    // result is a.
    return static_cast<int>(a + NextBelow(int64_t{b} - a + 1));
}

float Util::RandFloat(float a, float b) {
    return a + (b - a) * Rand();
}

std::vector<uint8_t> Util::MakeDummy(int size) {
    std::vector<uint8_t> bytes(static_cast<size_t>(std::max(size, 0)));
    for (uint8_t& byte : bytes) byte = static_cast<uint8_t>(Rand(0, 255));
    return bytes;
}

std::string Util::getRandString() {
    return std::to_string(ToInt(Rand() * 99999));
}

std::string Util::getRandString(std::string_view source, int min, int max) {
    if (source.empty()) source = "abcdefghijklmnopqrstuvwxyz";
    RandomSource random = ClockSeeded();
    std::string text;
    for (int start = min; start < max; ++start)
        text += source.at(static_cast<size_t>(start + random.Range(0, max - min)));
    return text;
}
