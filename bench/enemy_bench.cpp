// Cost of one world step (one physics step and one frame, 0.02 s) of a level
// with 200 ordinary enemies in about equal shares of each kind whose template
// exists, on platforms with patrol points, all within look radius of the
// player; without and with 500 of the guns' pooled bullets in flight (in lanes
// of their own, so none is spent on a hit). The baseline is the same level with
// the enemies' kind components switched off. Counter per_item: the time of one
// step; the ratio lines divide each step by the baseline's.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "combat/enemies/BaseEnemyScript.hpp"
#include "combat/enemies/BugEnemyScript.hpp"
#include "combat/enemies/ButterflyEnemyScript.hpp"
#include "combat/enemies/SlimeEnemyScript.hpp"
#include "combat/weapons/BulletObjectPool.hpp"
#include "combat/weapons/WeaponMetrics.hpp"
#include "core/input/InputManager.hpp"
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
#include "levels/flow/GamePlayUI.hpp"
#include "support/RatioReport.hpp"

using namespace engine;
using namespace Tallowick::Wrenfall;

namespace {

const benchsupport::RatioReport enemies("enemies_vs_switched_off", "StepEnemies", "StepEnemiesSwitchedOff", 0.0);
const benchsupport::RatioReport withBullets("enemies_and_500_bullets_vs_switched_off", "StepEnemiesWithBullets",
                                            "StepEnemiesSwitchedOff", 0.0);

constexpr int kEnemies = 200;
constexpr int kBullets = 500;
// Two rows of ten platforms, ten enemies on each, every one in a cell of its own.
constexpr int kColumns = 10;
constexpr int kPerPlatform = 10;
constexpr float kCellWidth = 4.0f;
constexpr float kPlatformWidth = kPerPlatform * kCellWidth;
constexpr float kPlatformGap = 5.0f;
constexpr float kRowHeight = 8.0f;

// Every kind of the ordinary enemies; a template not yet in the content is skipped.
const char* const kKinds[] = {"Bug", "Butterfly", "Slime", "Ugly", "Rhino", "ShellBug", "ShellBugBoss", "Crab"};

void Block(Vector2 centre, Vector2 size) {
    GameObject* go = GameObject::Create("Platform");
    go->layer = LayerMask::NameToLayer("3DObject");
    go->tag = "Ground";
    go->transform->SetPosition({centre.x, centre.y, 0.0f});
    go->AddComponent<BoxCollider2D>()->size = size;
}

Ref<Transform> Point(Vector2 at) {
    GameObject* go = GameObject::Create("PatrolPoint");
    go->transform->SetPosition({at.x, at.y, 0.0f});
    return Ref<Transform>(go->transform);
}

// Each enemy has a cell of its own platform: walkers get its two ends as patrol points, fliers two above them.
void GivePatrolPoints(GameObject* enemy, float left, float right, float top) {
    const std::vector<Ref<Transform>> ground = {Point({left, top + 0.5f}), Point({right, top + 0.5f})};
    const std::vector<Ref<Transform>> air = {Point({left, top + 3.5f}), Point({right, top + 4.5f})};
    if (auto* bug = enemy->GetComponent<BugEnemyScript>()) bug->patrolPoints = air;
    if (auto* butterfly = enemy->GetComponent<ButterflyEnemyScript>()) butterfly->patrolPoints = air;
    if (auto* slime = enemy->GetComponent<SlimeEnemyScript>()) slime->patrolPoints = ground;
}

struct Level {
    std::unique_ptr<World> world;
    std::vector<BaseEnemyScript*> enemies;
    int kinds = 0;
};

Level Build(bool withBulletsInFlight) {
    Debug::SetEchoToStderr(false);
    Physics2D::ResetSettings();
    Level level;
    level.world = std::make_unique<World>();
    level.world->MakeCurrent();

    std::vector<std::shared_ptr<ObjectTemplate>> templates;
    for (const char* kind : kKinds) {
        if (auto t = Resources::Load<ObjectTemplate>(std::string("templates/enemies/") + kind)) templates.push_back(t);
    }
    level.kinds = static_cast<int>(templates.size());
    if (templates.empty()) return level;

    // The player stands in the middle of the platforms, within every enemy's look radius.
    // A floor under the whole level catches what walks off a platform, above the bullets' lanes.
    const float width = kColumns * (kPlatformWidth + kPlatformGap);
    const float middle = width * 0.5f;
    Block({middle, -20.5f}, {width + 20.0f, 1.0f});
    GameObject* player = Instantiate(Resources::Load<ObjectTemplate>("templates/Player"), Vector3(middle, -18.0f, 0.0f),
                                     Quaternion::identity);
    if (auto* controller = player ? player->GetComponent<PlayerController>() : nullptr) controller->health = 1e9f;
    GameObject* canvas = GameObject::Create("GameplayUI");
    canvas->AddComponent<GamePlayUI>();
    Instantiate(Resources::Load<ObjectTemplate>("templates/input/InputManager"), canvas->transform);

    for (int i = 0; i < kEnemies; ++i) {
        const int platform = i / kPerPlatform;
        const float left = static_cast<float>(platform % kColumns) * (kPlatformWidth + kPlatformGap);
        const float top = static_cast<float>(platform / kColumns) * kRowHeight;
        if (i % kPerPlatform == 0) Block({left + kPlatformWidth * 0.5f, top - 0.5f}, {kPlatformWidth, 1.0f});
        const float cell = left + static_cast<float>(i % kPerPlatform) * kCellWidth;
        GameObject* enemy = Instantiate(templates[static_cast<std::size_t>(i) % templates.size()],
                                        Vector3(cell + kCellWidth * 0.5f, top + 1.5f, 0.0f), Quaternion::identity);
        if (!enemy) continue;
        GivePatrolPoints(enemy, cell + 0.5f, cell + kCellWidth - 0.5f, top);
        if (auto* kind = enemy->GetComponent<BaseEnemyScript>()) {
            kind->enemyLookRadius = 1000.0f;
            level.enemies.push_back(kind);
        }
    }

    if (withBulletsInFlight && player) {
        GameObject* rifle =
            Instantiate(Resources::Load<ObjectTemplate>("templates/weapons/RifleGun"), player->transform);
        auto* gun = rifle ? rifle->GetComponent<WeaponMetrics>() : nullptr;
        if (gun) {
            // Far lanes below the level, never out of range: every bullet stays in flight.
            gun->maxBulletDistance = 1e9f;
            auto* pool = GameObject::Create("BenchBullets")->AddComponent<BulletObjectPool>();
            pool->noOfBullets = kBullets;
            pool->CreateBullets(gun, Resources::Load<ObjectTemplate>("templates/weapons/bullets/RifleGunBullet"));
            for (int i = 0; i < kBullets; ++i) {
                GameObject* bullet = pool->bulletsInPool[static_cast<std::size_t>(i)].Get();
                if (!bullet) continue;
                bullet->transform->SetPosition(
                    {static_cast<float>(i / 10) * 3.0f, -60.0f - static_cast<float>(i % 10) * 2.0f, 0.0f});
                bullet->SetActive(true);
                if (auto* body = bullet->GetComponent<Rigidbody2D>()) body->velocity = Vector2(30.0f, 0.0f);
            }
        }
    }
    // Every enemy started, found its target and settled into its rhythm.
    for (int i = 0; i < 300; ++i) level.world->Tick(Time::fixedDeltaTime);
    return level;
}

// Enemies still in the level; with `targetedOnly`, those that have found the player.
int Enemies(bool targetedOnly) {
    int n = 0;
    for (BaseEnemyScript* kind : Object::FindObjectsOfType<BaseEnemyScript>())
        n += !targetedOnly || kind->GetEnemyTargetReference() ? 1 : 0;
    return n;
}

int BulletsInFlight() {
    int n = 0;
    for (BulletObjectPool* pool : Object::FindObjectsOfType<BulletObjectPool>()) {
        for (const auto& bullet : pool->bulletsInPool) n += bullet && bullet->IsActiveSelf() ? 1 : 0;
    }
    return n;
}

void Step(benchmark::State& state, bool withBulletsInFlight, bool switchedOff) {
    Level level = Build(withBulletsInFlight);
    if (level.kinds == 0) {
        state.SkipWithError("no enemy templates found");
        return;
    }
    if (switchedOff) {
        for (BaseEnemyScript* kind : level.enemies) kind->SetEnabled(false);
    }
    int steps = 0;
    for (auto _ : state) {
        level.world->Tick(Time::fixedDeltaTime);
        ++steps;
    }
    state.counters["kinds"] = static_cast<double>(level.kinds);
    state.counters["enemies"] = static_cast<double>(Enemies(false));
    state.counters["targeting"] = static_cast<double>(Enemies(true));
    state.counters["bullets_in_flight"] = static_cast<double>(BulletsInFlight());
    state.counters["per_item"] =
        benchmark::Counter(static_cast<double>(steps), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    level.world.reset();
    Debug::SetEchoToStderr(true);
}

void StepEnemies(benchmark::State& state) { Step(state, false, false); }
void StepEnemiesWithBullets(benchmark::State& state) { Step(state, true, false); }
void StepEnemiesSwitchedOff(benchmark::State& state) { Step(state, false, true); }

} // namespace

BENCHMARK(StepEnemies)->Unit(benchmark::kMicrosecond);
BENCHMARK(StepEnemiesWithBullets)->Unit(benchmark::kMicrosecond);
BENCHMARK(StepEnemiesSwitchedOff)->Unit(benchmark::kMicrosecond);
