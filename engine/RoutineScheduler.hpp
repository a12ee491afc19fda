#pragma once
// Owns the running routines of one world and resumes them at their points of
// the frame (see World::Tick). Routines are resumed in the order they started.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/Coroutine.hpp"
#include "engine/Ref.hpp"
#include "engine/Routine.hpp"

namespace engine {

class Behaviour;
class RoutineScheduler;
class World;

namespace detail {
struct RoutineState {
    std::uint64_t id = 0;
    // Identity of the owner; ownerRef tells whether it still exists.
    const Behaviour* owner = nullptr;
    Ref<Behaviour> ownerRef;
    std::string name;
    Routine::Handle root;
    // The frame whose wait is being checked (a nested routine's, while one runs).
    Routine::Handle innermost;
    RoutineScheduler* scheduler = nullptr;
    bool running = false;
    bool stopRequested = false;
    bool finished = false;
};
} // namespace detail

class RoutineScheduler {
public:
    explicit RoutineScheduler(World& world);
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    Coroutine Start(Behaviour& owner, Routine routine, std::string name);
    void Stop(const Coroutine& handle);
    void StopAll(const Behaviour* owner);
    void StopNamed(const Behaviour* owner, std::string_view name);
    bool IsRunning(const Coroutine& handle) const;
    int RunningCount() const;
    int RunningCount(const Behaviour* owner) const;
    // Ends every routine (world teardown).
    void Clear();

    // Inside each fixed step, after the physics systems.
    void RunFixedStepWaits();
    // After Update: next frame, game and real seconds, predicates, other routines.
    void RunFrameWaits();
    // After LateUpdate.
    void RunEndOfFrameWaits();

    // Used by the awaiters.
    void Stamp(Routine::Wait& wait);
    bool StartNested(Routine::Handle parent, Routine::Handle child);

private:
    enum class Phase { Fixed, Frame, EndOfFrame };
    bool Due(detail::RoutineState& state, Phase phase, std::uint64_t phaseSerial);
    void Resume(detail::RoutineState& state);
    void Finish(detail::RoutineState& state);
    void RunPhase(Phase phase);
    void Compact();

    World& world_;
    std::vector<std::unique_ptr<detail::RoutineState>> states_;
    std::unordered_map<std::uint64_t, detail::RoutineState*> byId_;
    std::uint64_t nextId_ = 1;
    std::uint64_t serial_ = 0;
    int phaseDepth_ = 0;
};

} // namespace engine
