#pragma once
// The trigger on a slime's brain: a player bullet touching it makes the slime explode.

#include "engine/Behaviour.hpp"
#include "engine/Ref.hpp"

namespace Tallowick::Wrenfall {

class SlimeEnemyScript;

class BrainExplodeScript : public engine::Behaviour {
public:
    engine::Ref<SlimeEnemyScript> slime;

protected:
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

} // namespace Tallowick::Wrenfall
