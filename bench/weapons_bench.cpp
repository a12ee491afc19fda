// Cost of one physics step of a level with 50 enemies and eight player
// characters on the ground, against the same step with each character holding
// fire with a rifle at 1200 rounds a minute. The guns face open ground and the
// enemies stand behind them, out of reach, and each character has a floor of its own, so each gun searches for targets
// every step and every pooled bullet stays in flight (the pool is exhausted,
// as it is under held fire at this rate). Counter per_item: the time of one
// fixed step; the ratio line divides the step with guns by the step without.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "combat/enemies/BaseEnemyScript.hpp"
#include "combat/weapons/BulletObjectPool.hpp"
#include "combat/weapons/WeaponMetrics.hpp"
#include "core/inventory/PlayerInventory.hpp"
#include "core/player/PlayerController.hpp"
#include "engine/Debug.hpp"
#include "engine/GameObject.hpp"
#include "engine/LayerMask.hpp"
#include "engine/Time.hpp"
#include "engine/World.hpp"
#include "engine/content/Instantiate.hpp"
#include "engine/physics2d/BoxCollider2D.hpp"
#include "engine/physics2d/Physics2D.hpp"
#include "engine/physics2d/Rigidbody2D.hpp"
#include "engine/resources/ObjectTemplate.hpp"
#include "engine/resources/Resources.hpp"
#include "support/RatioReport.hpp"

using namespace engine;
using Tallowick::Wrenfall::BaseEnemyScript;
using Tallowick::Wrenfall::PlayerController;
using Tallowick::Wrenfall::PlayerInventory;
using Tallowick::Wrenfall::WeaponMetrics;

namespace {

const benchsupport::RatioReport guns("step_with_8_guns_vs_none", "StepWithGuns", "StepWithoutGuns", 0.0);

constexpr int kEnemies = 50;
constexpr int kShooters = 8;

void Ground(float left, float right, float top) {
    GameObject* go = GameObject::Create("Ground");
    go->layer = LayerMask::NameToLayer("3DObject");
    go->tag = "Ground";
    go->transform->SetPosition({(left + right) * 0.5f, top - 0.5f, 0.0f});
    go->AddComponent<BoxCollider2D>()->size = Vector2(right - left, 1.0f);
}

void Enemy(Vector2 at) {
    GameObject* go = GameObject::Create("Enemy");
    go->layer = LayerMask::NameToLayer("Monsters");
    go->tag = "Enemy";
    go->transform->SetPosition({at.x, at.y, 0.0f});
    auto* body = go->AddComponent<Rigidbody2D>();
    body->bodyType = RigidbodyType2D::Kinematic;
    go->AddComponent<BoxCollider2D>()->size = Vector2(1.0f, 1.0f);
    go->AddComponent<BaseEnemyScript>();
}

PlayerController* Shooter(float x, float floor) {
    GameObject* go = GameObject::Create("Player2D");
    go->tag = "Player";
    go->layer = LayerMask::NameToLayer("PlayerObject");
    go->transform->SetPosition({x, floor + 1.0f, 0.0f});
    go->AddComponent<Rigidbody2D>()->bodyType = RigidbodyType2D::Kinematic;
    go->AddComponent<BoxCollider2D>()->size = Vector2(1.0f, 2.0f);
    auto* player = go->AddComponent<PlayerController>();
    player->collisionMask = LayerMask::GetMask("Default", "3DObject");
    auto* inventory = go->AddComponent<PlayerInventory>();
    // Set up by hand: the gun is put in the hand below, without a loadout.
    inventory->isLoadoutInitialised = true;
    return player;
}

WeaponMetrics* GiveRifle(PlayerController* owner) {
    auto rifle = Resources::Load<ObjectTemplate>("templates/weapons/RifleGun");
    if (!rifle) return nullptr;
    GameObject* gun = Instantiate(rifle, owner->transform);
    GameObject* muzzle = GameObject::Create("BulletPoint");
    muzzle->transform->SetParent(gun->transform, false);
    auto* fire = gun->GetComponent<WeaponMetrics>();
    fire->bulletSpawnpoint = muzzle->transform;
    fire->roundsPerMinute = 1200;
    fire->maxShotsBeforeOverheat = 0;
    fire->SetToShoot(true);
    return fire;
}

// Bullets of the guns' pools out of the pool.
int InFlight(const std::vector<WeaponMetrics*>& guns) {
    int n = 0;
    for (WeaponMetrics* gun : guns) {
        if (!gun || !gun->bulletObjectPool) continue;
        for (const auto& bullet : gun->bulletObjectPool->bulletsInPool) n += bullet && bullet->IsActiveSelf() ? 1 : 0;
    }
    return n;
}

void Step(benchmark::State& state, bool withGuns) {
    Debug::SetEchoToStderr(false);
    Physics2D::ResetSettings();
    auto world = std::make_unique<World>();
    world->MakeCurrent();
    // Behind the shooters and out of their reach.
    Ground(-80.0f, -20.0f, 0.0f);
    for (int i = 0; i < kEnemies; ++i) Enemy({-75.0f + static_cast<float>(i), 0.5f});
    // One floor each, 4 apart, so no shooter stands in another's line of fire.
    std::vector<PlayerController*> shooters;
    for (int i = 0; i < kShooters; ++i) {
        const float floor = static_cast<float>(i) * 4.0f;
        Ground(-5.0f, 200.0f, floor);
        shooters.push_back(Shooter(0.0f, floor));
    }
    world->Tick(Time::fixedDeltaTime);
    std::vector<WeaponMetrics*> held;
    if (withGuns) {
        for (PlayerController* p : shooters) held.push_back(GiveRifle(p));
    }
    // Long enough for the pools to run dry.
    for (int i = 0; i < 300; ++i) world->Tick(Time::fixedDeltaTime);

    int steps = 0;
    for (auto _ : state) {
        world->Tick(Time::fixedDeltaTime);
        ++steps;
    }
    state.counters["bullets_in_flight"] = static_cast<double>(InFlight(held));
    state.counters["per_item"] =
        benchmark::Counter(static_cast<double>(steps), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    world.reset();
    Debug::SetEchoToStderr(true);
}

void StepWithGuns(benchmark::State& state) { Step(state, true); }
void StepWithoutGuns(benchmark::State& state) { Step(state, false); }

} // namespace

BENCHMARK(StepWithGuns)->Unit(benchmark::kMicrosecond);
BENCHMARK(StepWithoutGuns)->Unit(benchmark::kMicrosecond);
