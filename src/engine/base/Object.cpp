/*
 * Lends each object a counter from a shared pool and takes it back on destruction. A Ref compares
 * the counter with the value it remembered, so it stays absent even after another object reuses
 * the counter.
 */
#include "engine/base/Object.h"

#include <cstdio>
#include <cstdlib>
#include <deque>
#include <vector>

#include "engine/base/Immortal.h"

namespace {

struct Stamps {
    // A deque, because adding at its end leaves the addresses of the earlier counters valid.
    std::deque<uint64_t> all;
    std::vector<uint64_t*> unused;
};

}  // namespace

Object::Object() {
    auto& stamps = Immortal<Stamps>();
    if (stamps.unused.empty()) {
        mStamp = &stamps.all.emplace_back(0);
    } else {
        mStamp = stamps.unused.back();
        stamps.unused.pop_back();
    }
}

// Moves on to the next even value, expired or not: 4 and 5 both become 6.
Object::~Object() {
    *mStamp = (*mStamp | 1) + 1;
    Immortal<Stamps>().unused.push_back(mStamp);
}

void Object::FailAbsent() {
    std::fputs("An absent reference was used.\n", stderr);
    std::abort();
}
