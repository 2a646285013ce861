#pragma once

#include <memory>

#include "engine/base/Immortal.h"

// The base of a manager that lives from its first use to the end of the process.
template <class T>
class ZK_Singleton {
public:
    static T& Instance() { return Immortal<T>(); }
    // Makes the manager anew in its place, as a new process would find it.
    static void Renew() {
        T& manager = Instance();
        std::destroy_at(&manager);
        std::construct_at(&manager);
    }

    ZK_Singleton(const ZK_Singleton&) = delete;
    ZK_Singleton& operator=(const ZK_Singleton&) = delete;

protected:
    ZK_Singleton() = default;
};
