#pragma once
// Resumable routines on C++20 coroutines. A routine is a member function of a
// Behaviour returning engine::Routine, started with StartCoroutine; it runs at
// once up to its first wait. Waits, with co_await or co_yield:
//   co_yield nullptr / NextFrame{}       after Update of the next frame
//   WaitForSeconds{s}                    game (scaled) seconds; 0 = next frame
//   WaitForSecondsRealtime{s}            real seconds, ignores timeScale
//   WaitForEndOfFrame{}                  after LateUpdate of this frame
//   WaitForFixedUpdate{}                 after the next physics step
//   WaitUntil{pred} / WaitWhile{pred}    tested once a frame, after Update
//   another Routine                      runs nested; resumes when it ends
//   a Coroutine handle                   resumes when that routine ends
// A throw inside a routine is logged and ends it (a nested routine's throw
// reaches its caller at the co_await). Take parameters by value: a routine
// outlives the call that started it.

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

#include "engine/Coroutine.hpp"

namespace engine {

struct NextFrame {};
struct WaitForSeconds {
    float seconds = 0.0f;
    explicit WaitForSeconds(float s) : seconds(s) {}
};
struct WaitForSecondsRealtime {
    float seconds = 0.0f;
    explicit WaitForSecondsRealtime(float s) : seconds(s) {}
};
struct WaitForEndOfFrame {};
struct WaitForFixedUpdate {};
struct WaitUntil {
    std::function<bool()> predicate;
    explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
};
struct WaitWhile {
    std::function<bool()> predicate;
    explicit WaitWhile(std::function<bool()> p) : predicate(std::move(p)) {}
};

namespace detail {
struct RoutineState;
}

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    enum class WaitKind { None, NextFrame, Seconds, Realtime, EndOfFrame, FixedUpdate, Until, While, Nested, Coroutine };
    struct Wait {
        WaitKind kind = WaitKind::None;
        float seconds = 0.0f;
        std::function<bool()> predicate;
        std::uint64_t coroutineId = 0;
        // Filled in when the routine suspends.
        double until = 0.0;
        int frame = 0;
        std::uint64_t serial = 0;
    };

    // Suspends with a wait the scheduler checks.
    struct WaitAwaiter {
        Wait wait;
        bool await_ready() const noexcept { return false; }
        void await_suspend(Handle h);
        void await_resume() const noexcept {}
    };
    // Runs a nested routine; the parent resumes when it ends.
    struct NestedAwaiter {
        Handle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        bool await_suspend(Handle parent);
        void await_resume() const;
    };

    struct promise_type {
        Wait wait;
        detail::RoutineState* state = nullptr;
        Handle parent;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }

        WaitAwaiter await_transform(NextFrame) { return {Make(WaitKind::NextFrame)}; }
        WaitAwaiter await_transform(std::nullptr_t) { return {Make(WaitKind::NextFrame)}; }
        WaitAwaiter await_transform(WaitForSeconds w) { return {Make(WaitKind::Seconds, w.seconds)}; }
        WaitAwaiter await_transform(WaitForSecondsRealtime w) { return {Make(WaitKind::Realtime, w.seconds)}; }
        WaitAwaiter await_transform(WaitForEndOfFrame) { return {Make(WaitKind::EndOfFrame)}; }
        WaitAwaiter await_transform(WaitForFixedUpdate) { return {Make(WaitKind::FixedUpdate)}; }
        WaitAwaiter await_transform(WaitUntil w) { return {Make(WaitKind::Until, 0.0f, std::move(w.predicate))}; }
        WaitAwaiter await_transform(WaitWhile w) { return {Make(WaitKind::While, 0.0f, std::move(w.predicate))}; }
        WaitAwaiter await_transform(Coroutine c) {
            Wait w = Make(WaitKind::Coroutine);
            w.coroutineId = c.id;
            return {std::move(w)};
        }
        // The routine object keeps owning the child frame for the whole wait.
        NestedAwaiter await_transform(Routine& r) { return {r.handle_}; }
        NestedAwaiter await_transform(Routine&& r) { return {r.handle_}; }

        template <class W>
        auto yield_value(W&& w) {
            return await_transform(std::forward<W>(w));
        }

    private:
        static Wait Make(WaitKind kind, float seconds = 0.0f, std::function<bool()> predicate = {}) {
            Wait w;
            w.kind = kind;
            w.seconds = seconds;
            w.predicate = std::move(predicate);
            return w;
        }
    };

    Routine() = default;
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    explicit operator bool() const { return static_cast<bool>(handle_); }
    // Hands the frame to the scheduler.
    Handle Release() { return std::exchange(handle_, {}); }

private:
    explicit Routine(Handle h) : handle_(h) {}
    Handle handle_;
};

} // namespace engine
