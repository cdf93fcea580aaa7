#pragma once

// Private to engine/scene: the lists through which scenes, transforms and objects own their parts.

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/scene/Object.h"

namespace vz::detail {

// Moves the entry that owns `item` out of `list`, keeping the order of the rest; null when absent.
template <typename T>
std::unique_ptr<T> TakeOwned(std::vector<std::unique_ptr<T>>& list, const T* item) {
    auto it = std::find_if(list.begin(), list.end(), [item](const std::unique_ptr<T>& p) { return p.get() == item; });
    if (it == list.end()) return nullptr;
    std::unique_ptr<T> owned = std::move(*it);
    list.erase(it);
    return owned;
}

// Moves every entry that `picked` chooses to the end of `out`, keeping the order of the rest, in
// one pass over the list.
template <typename T, typename Pred>
void TakeAll(std::vector<std::unique_ptr<T>>& list, Pred picked, std::vector<std::unique_ptr<T>>& out) {
    size_t kept = 0;
    for (size_t i = 0; i < list.size(); ++i) {
        if (picked(*list[i])) {
            out.push_back(std::move(list[i]));
        } else {
            if (kept != i) list[kept] = std::move(list[i]);
            ++kept;
        }
    }
    list.resize(kept);
}

// Weak handles to every entry: what a walk holds while hooks run that may change or free the list.
template <typename T>
std::vector<Handle<T>> Handles(const std::vector<std::unique_ptr<T>>& list) {
    std::vector<Handle<T>> out;
    out.reserve(list.size());
    for (const auto& p : list) out.emplace_back(p.get());
    return out;
}

}  // namespace vz::detail
