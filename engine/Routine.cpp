/*
 * Owns coroutine frames and connects co_await to the scheduler. A frame is destroyed by its
 * Routine unless Release has passed it on.
 */
#include "engine/Routine.hpp"

#include "engine/RoutineScheduler.hpp"

namespace engine {

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(o.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

void Routine::WaitAwaiter::await_suspend(Handle h) {
    promise_type& p = h.promise();
    p.wait = std::move(wait);
    // Stamped only after the wait is stored, since the stamp is written into the promise's copy.
    if (p.state && p.state->scheduler) p.state->scheduler->Stamp(p.wait);
}

bool Routine::NestedAwaiter::await_suspend(Handle parent) {
    detail::RoutineState* state = parent.promise().state;
    // Returning false lets the parent go straight on instead of suspending.
    if (!state || !state->scheduler) return false;
    parent.promise().wait = Wait{};
    parent.promise().wait.kind = WaitKind::Nested;
    return state->scheduler->StartNested(parent, child);
}

// Runs as the parent resumes, so the child's exception surfaces at its co_await.
void Routine::NestedAwaiter::await_resume() const {
    if (child && child.promise().error) std::rethrow_exception(child.promise().error);
}

} // namespace engine
