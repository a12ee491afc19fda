#pragma once
// A subsystem plugged into the frame loop (2D and 3D physics, animation,
// audio). Added with World::AddSystem; systems run in ascending `order`,
// then in the order they were added.

namespace engine {

class IWorldSystem {
public:
    virtual ~IWorldSystem() = default;
    // Inside each fixed step, after the FixedUpdate hooks and before the
    // routines waiting for the physics step. Physics steps here and delivers
    // its contact callbacks before returning.
    virtual void FixedStep(float fixedDeltaTime) { (void)fixedDeltaTime; }
    // Once a frame after Update, the resumed routines and the Invoke timers,
    // before LateUpdate (animation, audio).
    virtual void FrameUpdate(float deltaTime) { (void)deltaTime; }
    // Once a frame, last, after the deferred destroys.
    virtual void FrameEnd() {}
};

} // namespace engine
