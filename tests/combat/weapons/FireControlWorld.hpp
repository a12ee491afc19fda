#pragma once
// The weapon world with what the fire control asks of its owner: an animator
// with the shooting triggers on the character's model, and an in-level
// inventory that is set up and not swapping. The character itself is switched
// off, so it stands still at the origin facing +x and only the gun steps.

#include <string>

#include "WeaponWorld.hpp"
#include "core/inventory/PlayerInventory.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/animation/AnimatorController.hpp"

namespace weapontest {

using Tallowick::Wrenfall::PlayerInventory;

class FireControlWorld : public WeaponWorld {
protected:
    static constexpr const char* ShootingController = R"({
      "parameters": [{"name": "Shoot", "type": "Trigger"}, {"name": "ShootEnd", "type": "Trigger"},
                     {"name": "Slide", "type": "Trigger"}, {"name": "GunChange", "type": "Trigger"},
                     {"name": "ShootingAngle", "type": "Float"}],
      "layers": [{"name": "Base Layer", "defaultState": "Idle", "states": [{"name": "Idle"}]}]})";

    // The character at the origin with its model's animator and a set-up inventory.
    PlayerController* Owner() {
        PlayerController* p = Player({0.0f, 0.0f});
        p->SetEnabled(false);
        engine::GameObject* model = Create("Model");
        model->transform->SetParent(p->transform, false);
        auto* animator = model->AddComponent<engine::Animator>();
        std::string error;
        animator->runtimeAnimatorController =
            engine::AnimatorController::FromJsonText(ShootingController, "Shooting", error);
        p->animatorReference = animator;
        inventory = p->gameObject->AddComponent<PlayerInventory>();
        inventory->isLoadoutInitialised = true;
        return p;
    }
    // A gun in the owner's hand firing `rpm` rounds a minute, started.
    WeaponMetrics* HeldGun(PlayerController* p, int rpm = 600, int bullets = 8) {
        WeaponMetrics* gun = Gun(p, BulletTemplate(), bullets);
        gun->roundsPerMinute = rpm;
        StepFixed();
        return gun;
    }
    static bool Trigger(PlayerController* p, const char* name) { return p->animatorReference->GetBool(name); }
    static int InFlight(WeaponMetrics* gun) {
        int n = 0;
        for (const auto& b : gun->bulletObjectPool->bulletsInPool) n += b && b->IsActiveSelf() ? 1 : 0;
        return n;
    }

    PlayerInventory* inventory = nullptr;
};

} // namespace weapontest
