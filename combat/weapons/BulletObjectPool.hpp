#pragma once
// A gun's fixed pool of bullet (or hit-effect) copies under a root object at
// the top of the scene, so moving the player moves no bullets in flight. A
// copy is in the pool while inactive and returns by deactivating itself; the
// pool never grows and hands out the first free copy in creation order. The
// root and every copy go with the pool.

#include <memory>
#include <vector>

#include "engine/Behaviour.hpp"
#include "engine/Ref.hpp"
#include "engine/resources/ObjectTemplate.hpp"

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace Tallowick::Wrenfall {

class WeaponMetrics;

class BulletObjectPool : public engine::Behaviour {
public:
    // ---- fields, in declared order
    int noOfBullets = 30;
    // Copies in creation order.
    std::vector<engine::Ref<engine::GameObject>> bulletsInPool;
    // The template copied; a template given to CreateBullets replaces it.
    std::shared_ptr<engine::ObjectTemplate> bulletObject;
    // The pool's root object ("Bullets_<gun name>").
    engine::Ref<engine::Transform> bulletsParent;

    // Makes the root and noOfBullets inactive copies; nothing without a template.
    void CreateBullets(WeaponMetrics* gun, std::shared_ptr<engine::ObjectTemplate> objectTemplate);
    // The first inactive copy, or none when all are in flight.
    engine::GameObject* GetNextBullet() const;
    // A new list of every object under the root.
    std::vector<engine::GameObject*> GetBullets() const;

    void OnDestroy() override;
};

} // namespace Tallowick::Wrenfall
