#pragma once
// The grenade's bounce sound: once for each of its first three 2D contacts per flight.

#include "engine/Behaviour.hpp"

namespace engine {
class Collision2D;
}

namespace Tallowick::Wrenfall {

class GrenadeBulletAudio : public engine::Behaviour {
public:
    static constexpr int kSoundedBounces = 3;

    // The world's frame loop drives the audio system.
    void Awake() override;
    void OnEnable() override;
    void OnCollisionEnter2D(engine::Collision2D& collision) override;

    int hits = 0;
};

} // namespace Tallowick::Wrenfall
