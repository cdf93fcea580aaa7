#include "engine/time/Routine.h"

#include <exception>

#include "engine/Log.h"
#include "engine/time/RoutineScheduler.h"
#include "engine/time/Time.h"

namespace vz {

void Routine::Reset() {
    if (handle_) {
        // A routine owns the chain of routines it is waiting for.
        Handle child = handle_.promise().child;
        while (child) {
            Handle next = child.promise().child;
            child.destroy();
            child = next;
        }
        handle_.destroy();
        handle_ = {};
    }
}

void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error("Routine stopped by an exception: {}", e.what());
    } catch (...) {
        Log::Error("Routine stopped by an unknown exception");
    }
}

void Routine::promise_type::WaitAwaiter::await_suspend(Handle) noexcept {
    p->waitFrame = Time::frameCount();
    p->waitPass = RoutineScheduler::Instance().currentPass();
    p->waitStart = w.kind == RoutineWait::Kind::RealSeconds ? Time::realtimeSinceStartup() : Time::timeAsDouble();
    p->wait = std::move(w);
}

bool Routine::promise_type::ChildAwaiter::await_ready() noexcept {
    if (!child) return true;
    // The nested routine runs at once up to its first wait, like any started routine.
    child.resume();
    return child.done();
}

void Routine::promise_type::ChildAwaiter::await_suspend(Handle self) noexcept {
    p->wait = {};
    p->child = std::exchange(child, {});
    p->child.promise().parent = self;
}

}  // namespace vz
