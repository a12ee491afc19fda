#pragma once
// The shell bug: walks after the player within its look radius and fires
// shots that fly along an arc to the player, in pairs on the game clock, with
// a long pause after a series. It has no states: each frame decides from
// distances and times alone, and isDead ends it.

#include <string>

#include "combat/enemies/BaseEnemyScript.hpp"
#include "engine/Ref.hpp"
#include "engine/render/ParticleSystem.hpp"

namespace Tallowick::Wrenfall {

class Shell_Bug_Enemy_Script : public BaseEnemyScript {
public:
    // Shots counted towards the shell and the armour; nothing counts them yet.
    float _shotFired = 0.0f;
    // In its shell the bug does not shoot.
    bool inShell = false;
    // Nothing sets it yet.
    bool canShell = false;
    bool canWalk = true;
    // World height of the arc's middle control point.
    float shotHeight = 1.0f;
    // The emitter whose particles a shot carries.
    engine::Ref<engine::ParticleSystem> m_System;
    // Speed handed to each shot.
    float speed = 20.0f;

    // Hides in the shell for 5 s on a roll below 20.
    void ShellUP();
    // On every third counted shot, 20 armour on a roll below 15.
    void ArmourChanceOnHit();

protected:
    void Start() override;
    void Update() override;
    void OnAnimationEvent(const std::string& eventName) override;

    // Sends one shot along its arc; false when the bug has nothing to shoot with.
    virtual bool ShellShoot();
    // Start, control and end points of an arc to the player, the control at `height`.
    void FireArc(engine::ParticleSystem* emitter, float height, float miss);

private:
    void Shoot();
    engine::Routine LeaveShell();
};

} // namespace Tallowick::Wrenfall
