#pragma once

// The one process-wide T, made on first use and never destroyed, so that no order of static destructors matters.
template <class T>
T& Immortal() {
    static T* const instance = new T();
    return *instance;
}
