// 2D physics costs. Ray casts against a level of 2,000 static colliders:
// through Physics2D::Raycast, and the same rays straight on the Box2D world
// with a closest-hit callback and the same layer filter (the floor); then a
// cast right after moving one collider, and after moving every one of them.
// Last, one fixed step with many dynamic bodies that never come to rest.
// Counter per_item: the time of one cast (or one step); the ratio lines follow the run.

#include <benchmark/benchmark.h>

#include <vector>

#include "engine/Debug.hpp"
#include "engine/GameObject.hpp"
#include "engine/Random.hpp"
#include "engine/World.hpp"
#include "engine/physics2d/BoxCollider2D.hpp"
#include "engine/physics2d/CircleCollider2D.hpp"
#include "engine/physics2d/Physics2D.hpp"
#include "engine/physics2d/PhysicsWorld2D.hpp"
#include "engine/physics2d/Rigidbody2D.hpp"
#include "support/RatioReport.hpp"

using namespace engine;

namespace {

// The names must match the registered benchmarks. Both reports divide by the same Box2D run, so
// their ratios can be compared with each other.
const benchsupport::RatioReport rayRatio("raycast_vs_box2d", "BM_RaycastAgainstLevel", "BM_Box2DRaycastAgainstLevel",
                                         1.5);
const benchsupport::RatioReport oneMoveRatio("raycast_after_one_move_vs_box2d", "BM_RaycastAfterMovingOne",
                                             "BM_Box2DRaycastAgainstLevel", 0.0);

constexpr int levelColliders = 2000;
constexpr int raysPerIteration = 1000;
constexpr int dynamicBodies = 500;
// Used as a bit position in the masks, so it must stay below 32: layer 11 gives mask 2048.
constexpr int levelLayer = 11;
constexpr float rayLength = 20.0f;

// A level of 2,000 blocks in rows, half of them under a parent like authored scenes.
struct Level {
    World world;
    std::vector<GameObject*> blocks;
    std::vector<Vector2> origins;
    std::vector<Vector2> directions;

    // The world is made current before any object is created, and the one tick runs here so that
    // its work falls outside the timed loops.
    Level() {
        Debug::SetEchoToStderr(false);
        Physics2D::ResetSettings();
        world.MakeCurrent();
        GameObject* root = world.CreateGameObject("Level");
        for (int i = 0; i < levelColliders; ++i) {
            GameObject* block = world.CreateGameObject("Block");
            if (i % 2 == 0) {
                block->transform->SetParent(root->transform, false);
            }
            // Placed after parenting. The root is never moved, so parented and loose blocks share
            // one grid.
            block->transform->SetPosition(Home(i));
            block->layer = levelLayer;
            block->AddComponent<BoxCollider2D>()->size = {2.0f, 1.0f};
            blocks.push_back(block);
        }
        world.Tick(0.02f);
        for (int i = 0; i < raysPerIteration; ++i) {
            // Origins spread over the level's whole area, with directions of unit length taking
            // turns: even rays go down to the right, odd ones straight left. Ray 301 starts at
            // (1.5, 61.5) and goes left.
            origins.emplace_back(static_cast<float>(i % 300) + 0.5f, static_cast<float>(i % 80) + 0.5f);
            directions.push_back(i % 2 == 0 ? Vector2(0.6f, -0.8f) : Vector2(-1.0f, 0.0f));
        }
    }

    // A hundred blocks to a row, 3 apart, with rows 4 apart: block 250 is column 50 of row 2, at
    // (150, 8). Blocks are 2 by 1, which leaves gaps for rays to pass through.
    static Vector3 Home(int i) {
        return Vector3(static_cast<float>(i % 100) * 3.0f, static_cast<float>(i / 100) * 4.0f, 0.0f);
    }
    // A small back-and-forth shift, so the level keeps its shape.
    void Nudge(int i, int iteration) {
        // Measured from Home, not from the current position, so shifts never add up. A block only
        // really moves if the iteration's parity differs from that of its last nudge.
        const float shift = iteration % 2 == 0 ? 0.01f : 0.0f;
        blocks[static_cast<size_t>(i)]->transform->SetPosition(Home(i) + Vector3(shift, 0.0f, 0.0f));
    }
};

// The casts argument is the number per iteration. The inverted rate gives time per cast: 50
// iterations of 1000 casts in 0.5 s come to 10 microseconds each.
void ReportPerCast(benchmark::State& state, int casts) {
    state.counters["per_item"] = benchmark::Counter(static_cast<double>(state.iterations()) * casts,
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// No block moves between casts, so this is the cost of a cast against an unchanged level.
void BM_RaycastAgainstLevel(benchmark::State& state) {
    Level level;
    const int mask = 1 << levelLayer;
    int hits = 0;
    for (auto _ : state) {
        for (int i = 0; i < raysPerIteration; ++i) {
            hits += Physics2D::Raycast(level.origins[i], level.directions[i], rayLength, mask) ? 1 : 0;
        }
    }
    // Using the total keeps the compiler from dropping the casts as unused work.
    benchmark::DoNotOptimize(hits);
    ReportPerCast(state, raysPerIteration);
}
BENCHMARK(BM_RaycastAgainstLevel)->Unit(benchmark::kMillisecond);

// The same rays on Box2D itself: closest hit, level layer only, nothing else.
void BM_Box2DRaycastAgainstLevel(benchmark::State& state) {
    Level level;
    b2World& box2d = PhysicsWorld2D::For(level.world).GetB2World();
    // Box2D reports fixtures in no particular order. Returning the fraction cuts the ray at that
    // hit, so later reports can only be nearer and the last one stored is the closest.
    class Closest : public b2RayCastCallback {
    public:
        explicit Closest(unsigned mask) : mask_(mask) {}
        float ReportFixture(b2Fixture* fixture, const b2Vec2&, const b2Vec2&, float fraction) override {
            // Relies on each fixture's user data holding a Collider2D pointer; anything else
            // stored there would break this cast.
            const auto* collider = reinterpret_cast<const Collider2D*>(fixture->GetUserData().pointer);
            const int layer = collider->gameObject->layer;
            // Returning -1 makes Box2D ignore this fixture and go on with the ray at its current
            // length.
            if ((mask_ & (1u << layer)) == 0) return -1.0f;
            hit = fixture;
            return fraction;
        }
        b2Fixture* hit = nullptr;

    private:
        unsigned mask_;
    };
    int hits = 0;
    for (auto _ : state) {
        for (int i = 0; i < raysPerIteration; ++i) {
            b2Vec2 direction(level.directions[i].x, level.directions[i].y);
            direction.Normalize();
            const b2Vec2 from(level.origins[i].x, level.origins[i].y);
            // A new callback per ray, so that hit starts out null and a miss is not counted as the
            // previous ray's hit.
            Closest closest(1u << levelLayer);
            // Box2D takes an end point rather than a length: ray 0 runs from (0.5, 0.5) to (12.5,
            // -15.5).
            box2d.RayCast(&closest, from, from + rayLength * direction);
            hits += closest.hit ? 1 : 0;
        }
    }
    benchmark::DoNotOptimize(hits);
    ReportPerCast(state, raysPerIteration);
}
BENCHMARK(BM_Box2DRaycastAgainstLevel)->Unit(benchmark::kMillisecond);

// Move one block, then cast: the sync handles just that block.
void BM_RaycastAfterMovingOne(benchmark::State& state) {
    Level level;
    const int mask = 1 << levelLayer;
    int hits = 0;
    int iteration = 0;
    for (auto _ : state) {
        for (int i = 0; i < raysPerIteration; ++i) {
            // 7 and 2000 share no factor, so the 1000 casts of a pass move 1000 different blocks:
            // 0, 7, 14, and after 1995 on to 2.
            level.Nudge((i * 7) % levelColliders, iteration);
            hits += Physics2D::Raycast(level.origins[i], level.directions[i], rayLength, mask) ? 1 : 0;
        }
        // Raised once per pass, not per cast, so the same blocks shift by 0.01 in one pass and
        // return in the next, and every nudge is a real move.
        ++iteration;
    }
    benchmark::DoNotOptimize(hits);
    ReportPerCast(state, raysPerIteration);
}
BENCHMARK(BM_RaycastAfterMovingOne)->Unit(benchmark::kMillisecond);

// Move every block, then cast once: the worst case, all 2,000 synced.
void BM_RaycastAfterMovingAll(benchmark::State& state) {
    Level level;
    const int mask = 1 << levelLayer;
    int hits = 0;
    int iteration = 0;
    for (auto _ : state) {
        for (int b = 0; b < levelColliders; ++b) level.Nudge(b, iteration);
        // One ray per iteration, taken in turn; the modulo starts again at ray 0 after 1000
        // iterations.
        hits += Physics2D::Raycast(level.origins[iteration % raysPerIteration],
                                   level.directions[iteration % raysPerIteration], rayLength, mask)
                    ? 1
                    : 0;
        ++iteration;
    }
    benchmark::DoNotOptimize(hits);
    // One cast per iteration, so per_item also includes the 2,000 moves before it.
    ReportPerCast(state, 1);
}
BENCHMARK(BM_RaycastAfterMovingAll)->Unit(benchmark::kMillisecond);

void BM_StepWithDynamicBodies(benchmark::State& state) {
    Debug::SetEchoToStderr(false);
    Physics2D::ResetSettings();
    // Set after the reset, which would otherwise undo it. Without gravity the bodies do not pile
    // up on the floor.
    Physics2D::gravity = Vector2::zero;
    World world;
    world.MakeCurrent();
    // A closed arena so the bodies keep bouncing and never sleep.
    const float size = 60.0f;
    // Each row is a wall's centre and size. The inner faces lie at 0 and 60: the bottom wall is
    // centred at y = -1 and 2 high, so its top is at 0. The extra 2 in length makes the walls
    // overlap at the corners.
    const Vector2 walls[4][2] = {{{size / 2, -1}, {size + 2, 2}},
                                 {{size / 2, size + 1}, {size + 2, 2}},
                                 {{-1, size / 2}, {2, size + 2}},
                                 {{size + 1, size / 2}, {2, size + 2}}};
    for (const auto& wall : walls) {
        GameObject* go = world.CreateGameObject("Wall");
        go->transform->SetPosition(Vector3(wall[0].x, wall[0].y, 0.0f));
        auto* box = go->AddComponent<BoxCollider2D>();
        box->size = wall[1];
        box->bounciness = 1.0f;
    }
    // A fixed seed, since the library may call this function several times while choosing an
    // iteration count, and each call should start from the same velocities.
    Random::InitState(7);
    for (int i = 0; i < dynamicBodies; ++i) {
        GameObject* go = world.CreateGameObject("Ball");
        // 25 columns and 20 rows, 2.2 apart, reaching (54.8, 43.8), so all bodies start inside the
        // arena. Body 30 is column 5 of row 1, at (13, 4.2).
        go->transform->SetPosition(Vector3(2.0f + static_cast<float>(i % 25) * 2.2f, 2.0f + static_cast<float>(i / 25) * 2.2f, 0.0f));
        auto* body = go->AddComponent<Rigidbody2D>();
        body->velocity = Vector2(Random::Range(-5.0f, 5.0f), Random::Range(-5.0f, 5.0f));
        // Circles and boxes take turns, so the contacts mix both shapes.
        if (i % 2 == 0) {
            auto* circle = go->AddComponent<CircleCollider2D>();
            circle->bounciness = 1.0f;
        } else {
            auto* box = go->AddComponent<BoxCollider2D>();
            box->bounciness = 1.0f;
        }
    }
    PhysicsWorld2D& physics = PhysicsWorld2D::For(world);
    // An untimed first step, keeping its one-off work out of the loop. Stepping the physics
    // directly, not through World::Tick, leaves the rest of a frame out of the figure.
    physics.FixedStep(0.02f);
    for (auto _ : state) {
        physics.FixedStep(0.02f);
    }
    state.counters["per_item"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    // Gravity is shared by all worlds, so the zero set above must not carry over to whatever runs
    // next.
    Physics2D::ResetSettings();
}
BENCHMARK(BM_StepWithDynamicBodies)->Unit(benchmark::kMillisecond);

} // namespace
