#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/time/Routine.h"

namespace vz {

class Component;

// Owns every running routine and resumes them at the two points of a frame where routines run:
// after Update, and at the end of the frame.
class RoutineScheduler {
public:
    static RoutineScheduler& Instance();

    RoutineId Start(Component* owner, std::string name, Routine routine);
    void Stop(RoutineId id);
    void Stop(const Component* owner, std::string_view name);
    void StopAll(const Component* owner);

    // Resumes the routines whose wait is over. endOfFrame selects the end-of-frame waits.
    void ResumeAfterUpdate() { Pass(false); }
    void ResumeEndOfFrame() { Pass(true); }

    size_t runningCount() const;
    size_t CountFor(const Component* owner) const;
    void Clear();

    // For waits: the pass now running (a wait never ends in the pass that began it).
    uint64_t currentPass() const { return pass_; }

private:
    struct Entry {
        RoutineId id = 0;
        const Component* owner = nullptr;
        Handle<Component> ownerHandle;
        std::string name;
        Routine::Handle handle;
        bool stopped = false;
    };
    void Pass(bool endOfFrame);
    // Drives the routine one step; returns false when it has finished.
    bool Step(Entry& e, bool endOfFrame);
    static bool Ready(Routine::promise_type& p, bool endOfFrame, uint64_t pass);
    void Reap();
    void DestroyChain(Routine::Handle h);

    std::vector<Entry> entries_;
    std::vector<Entry> added_;
    RoutineId nextId_ = 1;
    uint64_t pass_ = 1;
    int running_ = 0;
};

}  // namespace vz
