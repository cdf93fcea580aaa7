#pragma once

// Private to engine/scene: the lists through which scenes, transforms and objects own their parts.

#include <algorithm>
#include <memory>
#include <vector>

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

}  // namespace vz::detail
