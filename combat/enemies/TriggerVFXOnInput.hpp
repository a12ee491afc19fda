#pragma once
// A test tool: the left mouse button or a key spawns an effect at the spawn
// point (this object when none is set), once per press or, held, every few
// frames; the effect is removed after `timeToDestroy` seconds.

#include <memory>

#include "engine/Behaviour.hpp"
#include "engine/Ref.hpp"
#include "engine/Transform.hpp"
#include "engine/input/KeyCode.hpp"
#include "engine/resources/ObjectTemplate.hpp"
#include "engine/ui/Event.hpp"

namespace Tallowick::Wrenfall {

class TriggerVFXOnInput : public engine::Behaviour {
public:
    std::shared_ptr<engine::ObjectTemplate> VFXObject;
    engine::Ref<engine::Transform> spawnPoint;
    engine::KeyCode spawnKey = engine::KeyCode::Space;
    float timeToDestroy = 2.0f;
    bool shootContinuously = false;
    int shootEveryXFrames = 5;
    engine::Event<> OnVFXTriggered;

protected:
    void Awake() override;
    void Update() override;

private:
    void Trigger();

    int _frameCount = 0;
};

} // namespace Tallowick::Wrenfall
