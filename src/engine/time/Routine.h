#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

namespace vz {

using RoutineId = uint64_t;

// What a routine waits for before it resumes.
struct RoutineWait {
    enum class Kind { None, NextFrame, EndOfFrame, ScaledSeconds, RealSeconds, Until, While };
    Kind kind = Kind::None;
    double seconds = 0.0;
    std::function<bool()> condition;
};

// Waits to `co_await` inside a routine.
namespace Wait {
inline RoutineWait NextFrame() { return {RoutineWait::Kind::NextFrame, 0.0, {}}; }
inline RoutineWait EndOfFrame() { return {RoutineWait::Kind::EndOfFrame, 0.0, {}}; }
// Scaled game time: stands still while the time scale is 0.
inline RoutineWait Seconds(double s) { return {RoutineWait::Kind::ScaledSeconds, s, {}}; }
// Real time, unaffected by the time scale.
inline RoutineWait RealSeconds(double s) { return {RoutineWait::Kind::RealSeconds, s, {}}; }
inline RoutineWait Until(std::function<bool()> c) { return {RoutineWait::Kind::Until, 0.0, std::move(c)}; }
inline RoutineWait While(std::function<bool()> c) { return {RoutineWait::Kind::While, 0.0, std::move(c)}; }
}  // namespace Wait

// A frame-driven routine: a coroutine that returns Routine and awaits RoutineWaits or other routines.
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        RoutineWait wait;
        uint64_t waitFrame = 0;   // frame on which the wait began
        uint64_t waitPass = 0;    // scheduler pass in which the wait began
        double waitStart = 0.0;   // clock value when the wait began
        Handle child;             // nested routine this one waits for
        Handle parent;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        struct WaitAwaiter {
            promise_type* p;
            RoutineWait w;
            bool await_ready() const noexcept { return false; }
            void await_suspend(Handle) noexcept;
            void await_resume() const noexcept {}
        };
        struct ChildAwaiter {
            promise_type* p;
            Handle child;  // owned until handed to the waiting routine
            ChildAwaiter(promise_type* parent, Handle c) : p(parent), child(c) {}
            ChildAwaiter(ChildAwaiter&& o) noexcept : p(o.p), child(std::exchange(o.child, {})) {}
            ~ChildAwaiter() {
                if (child) child.destroy();
            }
            bool await_ready() noexcept;
            void await_suspend(Handle) noexcept;
            void await_resume() const noexcept {}
        };
        WaitAwaiter await_transform(RoutineWait w) { return {this, std::move(w)}; }
        ChildAwaiter await_transform(Routine r);
    };

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool valid() const { return static_cast<bool>(handle_); }
    bool done() const { return !handle_ || handle_.done(); }
    Handle handle() const { return handle_; }
    Handle Release() { return std::exchange(handle_, {}); }
    void Reset();

private:
    Handle handle_;
};

inline Routine::promise_type::ChildAwaiter Routine::promise_type::await_transform(Routine r) {
    return ChildAwaiter(this, r.Release());
}

}  // namespace vz
