/*
 * Slices, joins and fills vectors, returning a new vector each time.
 */
#pragma once

#include <stdexcept>
#include <vector>

namespace Util {

template <class T>
std::vector<T> ArraySlice(const std::vector<T>& source, size_t length, size_t start) {
    // `start` is tested first, since the unsigned difference would wrap otherwise. Of 5 elements,
    // start 3 allows length 2 but not 3.
    if (start > source.size() || length > source.size() - start) throw std::out_of_range("The slice is too long");
    return std::vector<T>(source.begin() + start, source.begin() + start + length);
}

template <class T>
std::vector<T> ArrayConcat(std::vector<T> source1, const std::vector<T>& source2) {
    source1.insert(source1.end(), source2.begin(), source2.end());
    return source1;
}

inline std::vector<int> ArrayCreate(size_t count, int fill) {
    return std::vector<int>(count, fill);
}

}  // namespace Util
