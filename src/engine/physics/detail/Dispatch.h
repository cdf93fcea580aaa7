#pragma once

#include "engine/scene/GameObject.h"

namespace vz::detail {

// Calls fn on every component of the object that is not destroyed, including disabled ones (so a
// call-back can enable a behaviour). A call-back may destroy anything: the walk re-reads the list
// and stops once the object is gone; it returns false then.
template <typename Fn>
bool ForEachComponent(const Handle<GameObject>& object, Fn&& fn) {
    for (size_t i = 0;; ++i) {
        GameObject* go = object.get();
        if (!go) return false;
        const auto& list = go->components();
        if (i >= list.size()) return true;
        Component* c = list[i].get();
        if (c->isDestroyed()) continue;
        if (!fn(c)) return false;
    }
}

}  // namespace vz::detail
