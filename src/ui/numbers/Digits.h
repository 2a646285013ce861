#pragma once

// The decimal digits of a number that is not negative.
namespace Digits {

// Counted from the ones place.
constexpr int get(int value, int place) {
    return place == 0 ? value % 10 : get(value / 10, place - 1);
}

constexpr int intLen(int value) {
    return value < 10 ? 1 : 1 + intLen(value / 10);
}

}  // namespace Digits
