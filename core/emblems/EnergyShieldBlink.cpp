/*
 * Warns that the shield is running out by switching its mesh on and off, and plays a particle
 * burst on a hit. Start prepares the burst and caches the mesh, Update runs the two timers, and
 * ShieldHit replays the prepared burst.
 */
#include "core/emblems/EnergyShieldBlink.hpp"

#include "engine/Debug.hpp"
#include "engine/GameObject.hpp"
#include "engine/Quaternion.hpp"
#include "engine/Time.hpp"
#include "engine/Transform.hpp"
#include "engine/content/Instantiate.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/resources/ObjectTemplate.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<EnergyShieldBlink>("EnergyShieldBlink")
                              .Field("Duration", &EnergyShieldBlink::Duration)
                              .Field("hitVFX", &EnergyShieldBlink::hitVFX);
} // namespace

void EnergyShieldBlink::Start() {
    engine::Debug::Log("Started Shield Blinker");
    if (hitVFX) {
        engine::GameObject* hit =
            engine::Instantiate(hitVFX, transform->GetPosition() + engine::Vector3(0.0f, 0.0f, 1.0f),
                                engine::Quaternion::identity, transform);
        // The particle system is expected on the first child of the effect; it is enlarged a
        // hundredfold and stopped, so that it stays quiet until ShieldHit.
        engine::Transform* burst = hit ? hit->transform->GetChild(0) : nullptr;
        if (burst) {
            burst->SetLocalScale(burst->GetLocalScale() * 100.0f);
            _particles = burst->gameObject->GetComponent<engine::ParticleSystem>();
            if (_particles) _particles->Stop();
        }
    }
    _mesh = GetComponent<engine::MeshRenderer>();
}

void EnergyShieldBlink::Update() {
    _timer += engine::Time::deltaTime;
    float interval = 0.0f;
    // The later threshold is tested first, since a time past three quarters is also past half.
    // With 20 s, slow blinking starts at 10 s and fast at 15 s.
    if (_timer >= Duration * 0.75f)
        interval = fastBlink;
    else if (_timer >= Duration * 0.5f)
        interval = slowBlink;
    if (interval <= 0.0f) return;
    _blinkTimer += engine::Time::deltaTime;
    if (_blinkTimer >= interval) {
        if (_mesh) _mesh->SetEnabled(!_mesh->IsEnabled());
        // Restarting from zero makes the next switch wait a full interval.
        _blinkTimer = 0.0f;
    }
}

void EnergyShieldBlink::ShieldHit() {
    if (_particles) _particles->Play();
}

} // namespace Tallowick::Wrenfall
