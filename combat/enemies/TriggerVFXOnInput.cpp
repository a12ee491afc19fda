/*
 * Polls the mouse button and the key each frame and turns them into calls of Trigger, which raises
 * the event and spawns an effect that removes itself later. `_frameCount` spaces out the shots
 * while the input is held.
 */
#include "combat/enemies/TriggerVFXOnInput.hpp"

#include "engine/Debug.hpp"
#include "engine/GameObject.hpp"
#include "engine/content/Instantiate.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "engine/input/Input.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<TriggerVFXOnInput>("TriggerVFXOnInput")
                              .Field("VFXObject", &TriggerVFXOnInput::VFXObject)
                              .Field("spawnPoint", &TriggerVFXOnInput::spawnPoint)
                              .Field("timeToDestroy", &TriggerVFXOnInput::timeToDestroy)
                              .Field("shootContinuously", &TriggerVFXOnInput::shootContinuously)
                              .Field("shootEveryXFrames", &TriggerVFXOnInput::shootEveryXFrames)
                              .Field("OnVFXTriggered", &TriggerVFXOnInput::OnVFXTriggered);
} // namespace

void TriggerVFXOnInput::Awake() {
    if (!spawnPoint) spawnPoint = transform;
}

void TriggerVFXOnInput::Update() {
    using engine::Input;
    if (!shootContinuously) {
        if (Input::GetMouseButtonDown(0) || Input::GetKeyDown(spawnKey)) Trigger();
        return;
    }
    // With 5, a shot sets the count to 5 and the next five frames bring it to 0, so the fifth
    // fires again. It also runs down while nothing is held, so a press after a pause fires at
    // once. Zero or less fires every frame.
    if (_frameCount > 0) --_frameCount;
    if (_frameCount <= 0 && (Input::GetMouseButton(0) || Input::GetKey(spawnKey))) {
        Trigger();
        _frameCount = shootEveryXFrames;
    }
}

void TriggerVFXOnInput::Trigger() {
    // Raised before the template check, so listeners run even when there is no effect to spawn.
    OnVFXTriggered.Invoke();
    if (!VFXObject) {
        engine::Debug::LogError("There is no VFX in the field VFXObject");
        return;
    }
    engine::Transform* at = spawnPoint ? spawnPoint.Get() : transform;
    if (engine::GameObject* effect = engine::Instantiate(VFXObject, at->GetPosition(), at->GetRotation()))
        Destroy(effect, timeToDestroy);
}

} // namespace Tallowick::Wrenfall
