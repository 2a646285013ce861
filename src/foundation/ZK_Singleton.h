#pragma once

#include "engine/base/Immortal.h"

// The base of a manager that lives from its first use to the end of the process.
template <class T>
class ZK_Singleton {
public:
    static T& Instance() { return Immortal<T>(); }

    ZK_Singleton(const ZK_Singleton&) = delete;
    ZK_Singleton& operator=(const ZK_Singleton&) = delete;

protected:
    ZK_Singleton() = default;
};
