#pragma once
// Implemented by components that want to hear when particles touch a 2D
// collider: called on the particle system's object (other = the collider's
// object) and on the collider's object (other = the particle system's object).

namespace engine {

class GameObject;

class IParticleCollisionHandler {
public:
    virtual ~IParticleCollisionHandler() = default;
    virtual void OnParticleCollision(GameObject& other) = 0;
};

} // namespace engine
