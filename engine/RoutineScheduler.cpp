/*
 * Keeps a record for each started routine and resumes it when its wait is over. Start takes the
 * frame and runs it to its first wait; after that, RunPhase tests the waits with Due and calls
 * Resume. Finish destroys the frame but leaves the record marked finished, and Compact removes
 * such records once no phase is running. A routine that is executing can't be destroyed, so
 * stopping it only sets stopRequested, which Resume acts on when control comes back.
 */
#include "engine/RoutineScheduler.hpp"

#include <algorithm>

#include "engine/Behaviour.hpp"
#include "engine/Debug.hpp"
#include "engine/Time.hpp"
#include "engine/World.hpp"

namespace engine {

namespace {

std::string Describe(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown exception";
    }
}

// Uses ownerRef rather than the plain owner pointer, because the behaviour may be gone by the time
// its routine fails.
void LogRoutineError(const detail::RoutineState& state, const std::string& what) {
    const Behaviour* alive = state.ownerRef.Get();
    const std::string owner = alive ? alive->GetTypeName() : std::string("destroyed behaviour");
    Debug::LogError("Exception in " + owner + " routine" + (state.name.empty() ? "" : " " + state.name) + ": " + what);
}

} // namespace

RoutineScheduler::RoutineScheduler(World& world) : world_(world) {}

RoutineScheduler::~RoutineScheduler() { Clear(); }

Coroutine RoutineScheduler::Start(Behaviour& owner, Routine routine, std::string name) {
    Routine::Handle h = routine.Release();
    if (!h) return {};
    auto state = std::make_unique<detail::RoutineState>();
    state->id = nextId_++;
    state->owner = &owner;
    state->ownerRef = Ref<Behaviour>(&owner);
    state->name = std::move(name);
    state->root = h;
    state->innermost = h;
    state->scheduler = this;
    h.promise().state = state.get();
    detail::RoutineState* raw = state.get();
    const Coroutine handle{raw->id};
    byId_[raw->id] = raw;
    // The record must be stored before the first Resume: the routine's code can already wait,
    // start others or stop itself. The vector holds pointers, so raw stays valid when it grows.
    states_.push_back(std::move(state));
    Resume(*raw);
    return handle;
}

void RoutineScheduler::Resume(detail::RoutineState& state) {
    // A routine can reach this scheduler again from its own code, and resuming a coroutine that
    // isn't suspended is undefined behaviour.
    if (state.finished || state.running || !state.innermost) return;
    state.running = true;
    state.innermost.resume();
    // A finished nested routine hands control back to its caller at once.
    while (!state.stopRequested) {
        Routine::Handle current = state.innermost;
        if (!current.done()) break;
        Routine::Handle parent = current.promise().parent;
        if (!parent) {
            if (current.promise().error) LogRoutineError(state, Describe(current.promise().error));
            state.finished = true;
            break;
        }
        state.innermost = parent;
        parent.resume();
    }
    state.running = false;
    // Finish waits until control has left the coroutine, since only a suspended frame may be
    // destroyed.
    if (state.finished || state.stopRequested) Finish(state);
}

// Marks the record and drops its id before destroying the frame, because destructors of the
// routine's locals may call back into the scheduler. Taking root by exchange keeps a second call
// from destroying it twice.
void RoutineScheduler::Finish(detail::RoutineState& state) {
    state.finished = true;
    byId_.erase(state.id);
    if (Routine::Handle root = std::exchange(state.root, {})) {
        state.innermost = {};
        // Destroying the root frame destroys the nested frames it owns.
        root.destroy();
    }
}

// Runs the child at once, inside the parent's co_await. The child shares the parent's state, so
// its own waits are stamped and checked like the parent's. True keeps the parent suspended until
// Resume sees the child end; false means the child ended without waiting, so the parent carries
// on.
bool RoutineScheduler::StartNested(Routine::Handle parent, Routine::Handle child) {
    detail::RoutineState* state = parent.promise().state;
    child.promise().state = state;
    child.promise().parent = parent;
    state->innermost = child;
    child.resume();
    if (child.done()) {
        state->innermost = parent;
        return false;
    }
    return true;
}

// The id of an ended routine is no longer in the map, so stopping it again does nothing.
void RoutineScheduler::Stop(const Coroutine& handle) {
    auto it = byId_.find(handle.id);
    if (it == byId_.end()) return;
    detail::RoutineState& state = *it->second;
    if (state.running)
        state.stopRequested = true;
    else
        Finish(state);
}

void RoutineScheduler::StopAll(const Behaviour* owner) {
    // Finish can run destructors that start routines. The loop goes by index because the vector
    // may grow, and the fixed n leaves those newcomers out.
    const std::size_t n = states_.size();
    for (std::size_t i = 0; i < n && i < states_.size(); ++i) {
        detail::RoutineState& state = *states_[i];
        if (state.owner != owner || state.finished) continue;
        if (state.running)
            state.stopRequested = true;
        else
            Finish(state);
    }
}

void RoutineScheduler::StopNamed(const Behaviour* owner, std::string_view name) {
    const std::size_t n = states_.size();
    for (std::size_t i = 0; i < n && i < states_.size(); ++i) {
        detail::RoutineState& state = *states_[i];
        if (state.owner != owner || state.finished || state.name != name) continue;
        if (state.running)
            state.stopRequested = true;
        else
            Finish(state);
    }
}

// A routine with a pending stop already counts as ended, even while its code is still executing.
bool RoutineScheduler::IsRunning(const Coroutine& handle) const {
    auto it = byId_.find(handle.id);
    return it != byId_.end() && !it->second->finished && !it->second->stopRequested;
}

int RoutineScheduler::RunningCount() const { return static_cast<int>(byId_.size()); }

int RoutineScheduler::RunningCount(const Behaviour* owner) const {
    int count = 0;
    for (const auto& s : states_)
        if (s->owner == owner && !s->finished && !s->stopRequested) ++count;
    return count;
}

void RoutineScheduler::Clear() {
    for (auto& s : states_)
        if (!s->finished && !s->running) Finish(*s);
    // Removing records during a phase would shift the indexes RunPhase is walking and free the
    // record it is using.
    if (phaseDepth_ == 0) Compact();
}

// Records when the wait began. With game time 2.0, WaitForSeconds(0.5) gets until = 2.5. The
// serial orders the wait against the phases, which draw from the same counter.
void RoutineScheduler::Stamp(Routine::Wait& wait) {
    wait.serial = ++serial_;
    wait.frame = Time::frameCount;
    wait.until = (wait.kind == Routine::WaitKind::Realtime ? world_.UnscaledTimeNow() : world_.GameTimeNow()) +
                 static_cast<double>(wait.seconds);
}

bool RoutineScheduler::Due(detail::RoutineState& state, Phase phase, std::uint64_t phaseSerial) {
    Routine::Wait& w = state.innermost.promise().wait;
    // A wait begun during this pass has a higher serial than the pass and is left for a later one.
    // Otherwise a routine yielding WaitForEndOfFrame in a loop could be resumed again by the pass
    // that just ran it.
    if (w.serial >= phaseSerial) return false;
    using Kind = Routine::WaitKind;
    switch (phase) {
        case Phase::Fixed: return w.kind == Kind::FixedUpdate;
        case Phase::EndOfFrame: return w.kind == Kind::EndOfFrame;
        case Phase::Frame: break;
    }
    // A wait stamped in frame 5 is not due before frame 6, so even WaitForSeconds(0) lasts until
    // the next frame.
    const bool nextFrame = Time::frameCount > w.frame;
    switch (w.kind) {
        case Kind::NextFrame: return nextFrame;
        case Kind::Seconds: return nextFrame && world_.GameTimeNow() + World::timeTolerance >= w.until;
        case Kind::Realtime: return nextFrame && world_.UnscaledTimeNow() + World::timeTolerance >= w.until;
        // An empty predicate counts as fulfilled here and in the While case, so such a wait ends
        // on the next frame.
        case Kind::Until: return nextFrame && (!w.predicate || w.predicate());
        case Kind::While: return nextFrame && (!w.predicate || !w.predicate());
        // Has no next-frame condition: if the awaited routine ends earlier in this pass, the
        // waiting one can resume in the same pass.
        case Kind::Coroutine: return !IsRunning(Coroutine{w.coroutineId});
        default: return false;
    }
}

void RoutineScheduler::RunPhase(Phase phase) {
    ++phaseDepth_;
    const std::uint64_t phaseSerial = ++serial_;
    // Routines started during the pass land beyond n and are not visited by it.
    const std::size_t n = states_.size();
    for (std::size_t i = 0; i < n && i < states_.size(); ++i) {
        detail::RoutineState& state = *states_[i];
        if (state.finished || state.running || !state.innermost) continue;
        bool due = false;
        // Due calls the game's predicates, which may throw. That ends only the routine concerned,
        // and the pass goes on.
        try {
            due = Due(state, phase, phaseSerial);
        } catch (const std::exception& e) {
            LogRoutineError(state, e.what());
            Finish(state);
            continue;
        } catch (...) {
            LogRoutineError(state, "unknown exception");
            Finish(state);
            continue;
        }
        if (!due) continue;
        // Cleared before resuming, because the routine writes its next wait into the same field.
        state.innermost.promise().wait = Routine::Wait{};
        Resume(state);
    }
    --phaseDepth_;
    // A phase can be entered from within another, so only the outermost one removes records.
    if (phaseDepth_ == 0) Compact();
}

void RoutineScheduler::RunFixedStepWaits() { RunPhase(Phase::Fixed); }
void RoutineScheduler::RunFrameWaits() { RunPhase(Phase::Frame); }
void RoutineScheduler::RunEndOfFrameWaits() { RunPhase(Phase::EndOfFrame); }

void RoutineScheduler::Compact() {
    // remove_if keeps the remaining records in order, which preserves resuming in start order.
    states_.erase(std::remove_if(states_.begin(), states_.end(), [](const auto& s) { return s->finished; }),
                  states_.end());
}

} // namespace engine
