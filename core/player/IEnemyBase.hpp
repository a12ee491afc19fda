#pragma once
// What the character asks of an enemy it hits or is hit by: damage with the
// giver, and the dirty status that raises what the enemy deals.
// Seam until `BaseEnemyScript` exists; callers then use that class and this goes.

#include "engine/GameObject.hpp"

namespace Tallowick::Wrenfall {

class IEnemyBase {
public:
    virtual ~IEnemyBase() = default;
    // giver: the object that dealt the hit, or null.
    virtual void TakeDamage(float amount, engine::GameObject* giver) = 0;
    virtual bool IsDirty() const = 0;
    virtual float DirtyMultiplier() const = 0;

    // The enemy base the object carries, or null.
    static IEnemyBase* On(const engine::GameObject& object) {
        for (engine::Component* c : object.GetComponents<engine::Component>()) {
            if (auto* enemy = dynamic_cast<IEnemyBase*>(c)) return enemy;
        }
        return nullptr;
    }
};

} // namespace Tallowick::Wrenfall
