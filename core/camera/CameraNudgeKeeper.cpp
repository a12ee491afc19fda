#include "core/camera/CameraNudgeKeeper.hpp"

#include "engine/GameObject.hpp"
#include "engine/Transform.hpp"
#include "engine/content/TypeBuilder.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<CameraNudgeKeeper>("CameraNudgeKeeper");
}

void CameraNudgeKeeper::Start() {
    settled_ = transform->GetLocalPosition();
    StartCoroutine(Keep());
}

engine::Routine CameraNudgeKeeper::Keep() {
    for (;;) {
        // Routines waiting a frame resume after every frame step, before the late steps.
        co_yield nullptr;
        // Local to the rig: the rig's own motion in its frame step is no nudge.
        afterFrameSteps_ = transform->GetLocalPosition();
        nudge_ = afterFrameSteps_ - settled_;
        co_await engine::WaitForEndOfFrame();
        const engine::Vector3 placed = transform->GetLocalPosition();
        if (placed == afterFrameSteps_) {
            // Nothing placed the camera late: the nudge is already in.
            settled_ = placed - nudge_;
        } else {
            settled_ = placed;
            transform->SetLocalPosition(placed + nudge_);
        }
    }
}

} // namespace Tallowick::Wrenfall
