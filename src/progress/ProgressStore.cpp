/*
 * Holds the installed store pointer in a function-local static; Current returns that store, or a
 * memory store built on first need.
 */
#include "progress/ProgressStore.h"

#include "progress/MemoryProgressStore.h"

namespace vz::game {
namespace {

ProgressStore*& Installed() {
    static ProgressStore* store = nullptr;
    return store;
}

}  // namespace

ProgressStore& ProgressStore::Current() {
    if (ProgressStore* store = Installed()) return *store;
    // Built once, so its record is still there when a store installed later is removed again.
    static MemoryProgressStore fallback;
    return fallback;
}

void ProgressStore::SetCurrent(ProgressStore* store) { Installed() = store; }

}  // namespace vz::game
