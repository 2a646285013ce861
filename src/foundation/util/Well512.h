#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// A process-wide WELL512a generator, seeded from the clock. Nothing that affects play draws from it.
namespace Well512 {

uint32_t Next();
// Up to but not including `maxValue`; the lower end when the range is empty.
int Next(int minValue, int maxValue);
uint32_t Next(uint32_t maxValue);

}  // namespace Well512

namespace Util {

// Between 0 and 1, and never either.
float Rand();
// Both ends are possible.
int Rand(int a, int b);
float RandFloat(float a, float b);
std::vector<uint8_t> MakeDummy(int size);
// The digits of a number below 99,999.
std::string getRandString();
// `max - min` characters, the k-th drawn from as many that start at `min + k`. An empty source is the alphabet.
std::string getRandString(std::string_view source, int min, int max);

template <class T>
std::vector<T>& Shuffle(std::vector<T>& list) {
    const int last = static_cast<int>(list.size()) - 1;
    for (int i = last; i > 0; --i) std::swap(list[i], list[Rand(0, i)]);
    for (size_t swaps = 3 * list.size(); swaps > 0; --swaps) {
        const int first = Rand(0, last);
        std::swap(list[first], list[Rand(0, last)]);
    }
    return list;
}

}  // namespace Util
