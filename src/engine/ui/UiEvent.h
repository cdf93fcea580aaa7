#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/scene/Object.h"

namespace vz::ui {

using UiListenerId = uint64_t;

// The call-back list of a widget (a button's click, a slider's change…).
// Invoke calls the listeners present when it starts, in the order added; a listener tied to an
// owner is skipped once that owner is destroyed. Listeners may add or remove listeners while it runs.
template <typename... A>
class UiEvent {
public:
    using Fn = std::function<void(A...)>;

    // An empty function is no listener: nothing is added and the id is 0.
    UiListenerId AddListener(Fn fn, const Object* owner = nullptr) {
        if (!fn) return 0;
        Entry e;
        e.id = ++lastId_;
        e.fn = std::make_shared<Fn>(std::move(fn));
        if (owner) e.life = owner->life();
        entries_.push_back(std::move(e));
        return lastId_;
    }
    void RemoveListener(UiListenerId id) {
        for (auto it = entries_.begin(); it != entries_.end(); ++it)
            if (it->id == id) {
                entries_.erase(it);
                return;
            }
    }
    void RemoveAllListeners() { entries_.clear(); }
    size_t listenerCount() const { return entries_.size(); }

    void Invoke(A... args) const {
        auto snapshot = entries_;
        for (const Entry& e : snapshot) {
            if (e.life && !e.life->alive) continue;
            (*e.fn)(args...);
        }
    }

private:
    struct Entry {
        UiListenerId id = 0;
        std::shared_ptr<Fn> fn;
        std::shared_ptr<ObjectLife> life;
    };
    std::vector<Entry> entries_;
    UiListenerId lastId_ = 0;
};

}  // namespace vz::ui
