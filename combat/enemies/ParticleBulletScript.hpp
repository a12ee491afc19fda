#pragma once
// On an enemy's shooting particle system: each particle that touches the
// player character deals the enemy's damage, then the kind's extra effect.

#include "engine/Behaviour.hpp"
#include "engine/render/ParticleCollisionHandler.hpp"

namespace Tallowick::Wrenfall {

class PlayerController;

class ParticleBulletScript : public engine::Behaviour, public engine::IParticleCollisionHandler {
public:
    float _damage = 0.0f;

    // ---- virtual operations, in slot order
    virtual void Init(float damage);
    // What a hit does besides the damage; nothing here.
    virtual void Effect(PlayerController& player);

    void OnParticleCollision(engine::GameObject& other) override;
};

} // namespace Tallowick::Wrenfall
