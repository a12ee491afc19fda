#pragma once
// A designer's hand adjustment of one collider of a platform run.

#include "engine/Behaviour.hpp"
#include "engine/Ref.hpp"

namespace engine {
class GameObject;
}

namespace Tallowick::Wrenfall {

class EditIndividualCollider : public engine::Behaviour {
public:
    float colliderRotation = 0.0f;
    float colliderPositionY = 0.0f;
    engine::Ref<engine::GameObject> objectReference;
    engine::Ref<engine::GameObject> colliderZoneReference;
};

} // namespace Tallowick::Wrenfall
