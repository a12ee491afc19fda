#pragma once
// The hex shield's warning: from half its duration the shield blinks every
// 0.5 s, from three quarters every 0.25 s. A hit plays its hit effect.

#include <memory>

#include "engine/Behaviour.hpp"
#include "engine/Ref.hpp"

namespace engine {
class MeshRenderer;
class ObjectTemplate;
class ParticleSystem;
} // namespace engine

namespace Tallowick::Wrenfall {

class EnergyShieldBlink : public engine::Behaviour {
public:
    static constexpr float slowBlink = 0.5f;
    static constexpr float fastBlink = 0.25f;

    void Start() override;
    void Update() override;

    void ShieldHit();

    // ---- fields, in declaration order
    float Duration = 20.0f;
    std::shared_ptr<engine::ObjectTemplate> hitVFX;
    engine::Ref<engine::ParticleSystem> _particles;
    engine::Ref<engine::MeshRenderer> _mesh;
    float _timer = 0.0f;
    float _blinkTimer = 0.0f;
};

} // namespace Tallowick::Wrenfall
