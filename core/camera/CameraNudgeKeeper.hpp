#pragma once
// On the main camera: keeps what frame steps do to the camera (the rhino's
// ground shake moves it in its frame step) on top of where the late steps put
// it, since the rig's virtual camera places the camera again after every frame
// step. A nudge stays until a later frame step moves the camera again.

#include "engine/Behaviour.hpp"
#include "engine/Routine.hpp"
#include "engine/Vector3.hpp"

namespace Tallowick::Wrenfall {

class CameraNudgeKeeper : public engine::Behaviour {
public:
    // The displacement the frame steps gave the camera, local to its parent, as kept this frame.
    engine::Vector3 GetNudge() const { return nudge_; }

    void Start() override;

private:
    engine::Routine Keep();

    // Where the late steps left the camera (locally), without the nudge.
    engine::Vector3 settled_;
    engine::Vector3 afterFrameSteps_;
    engine::Vector3 nudge_;
};

} // namespace Tallowick::Wrenfall
