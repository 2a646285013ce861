#pragma once

#include <memory>

template <auto release>
struct Releaser {
    template <class T>
    void operator()(T* handle) const {
        release(handle);
    }
};

// A handle of a C library with the function that frees it.
template <class T, auto release>
using Owned = std::unique_ptr<T, Releaser<release>>;
