/*
 * Moves the wall left on each Update and recolours it to show whether it is moving. The speed
 * field drives both: its value sets the step, and whether it is zero chooses between the red and
 * cyan sets. Paint then updates the eight wall materials, the gradient sprite and the animation,
 * skipping those that are not set.
 */
#include "levels/hazards/DeathWallController.hpp"

#include "engine/Transform.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "engine/render/SpriteRenderer.hpp"

namespace Tallowick::Wrenfall {

namespace {
using Wall = DeathWallController;
// Names differ by case alone here: deathwall is a material to colour, while deathWall is the
// object that carries the animator. Keep the two apart when editing.
const auto registration = engine::Register<Wall>("DeathWallController")
                              .Field("speed", &Wall::speed)
                              .Field("deathwall", &Wall::deathwall)
                              .Field("deathwall2", &Wall::deathwall2)
                              .Field("deathwall3", &Wall::deathwall3)
                              .Field("deathwall4", &Wall::deathwall4)
                              .Field("deathwall5", &Wall::deathwall5)
                              .Field("deathwall6", &Wall::deathwall6)
                              .Field("deathwall7", &Wall::deathwall7)
                              .Field("deathwall8", &Wall::deathwall8)
                              .Field("deathwallRed", &Wall::deathwallRed)
                              .Field("deathwallCyan", &Wall::deathwallCyan)
                              .Field("deathwall2Red", &Wall::deathwall2Red)
                              .Field("deathwall2Cyan", &Wall::deathwall2Cyan)
                              .Field("deathwall3Red", &Wall::deathwall3Red)
                              .Field("deathwall3Cyan", &Wall::deathwall3Cyan)
                              .Field("deathwall4White", &Wall::deathwall4White)
                              .Field("deathwall5White", &Wall::deathwall5White)
                              .Field("deathwall6Red", &Wall::deathwall6Red)
                              .Field("deathwall6Cyan", &Wall::deathwall6Cyan)
                              .Field("deathwall7Red", &Wall::deathwall7Red)
                              .Field("deathwall7Cyan", &Wall::deathwall7Cyan)
                              .Field("deathwall8Red", &Wall::deathwall8Red)
                              .Field("deathwall8Cyan", &Wall::deathwall8Cyan)
                              .Field("gradientWall", &Wall::gradientWall)
                              .Field("gradientRed", &Wall::gradientRed)
                              .Field("gradientCyan", &Wall::gradientCyan)
                              .Field("deathWall", &Wall::deathWall);

// The colour is written into the material object itself, so whatever else draws with that object
// changes too.
void SetColor(const std::shared_ptr<engine::Material>& material, const engine::Color& color) {
    if (material) material->SetColor("_Color", color);
}
} // namespace

void DeathWallController::Update() {
    // The step is not scaled by frame time, so speed is a distance per Update: 0.1 moves the wall
    // 1 unit in ten calls. World space keeps the direction along negative x however the wall is
    // turned.
    transform->Translate(engine::Vector3(-speed, 0.0f, 0.0f), engine::Space::World);
    // Any non-zero speed counts as moving, including a negative one, which sends the wall to the
    // right.
    Paint(speed != 0.0f);
}

void DeathWallController::Paint(bool moving) {
    SetColor(deathwall, moving ? deathwallRed : deathwallCyan);
    SetColor(deathwall2, moving ? deathwall2Red : deathwall2Cyan);
    SetColor(deathwall3, moving ? deathwall3Red : deathwall3Cyan);
    // Walls 4 and 5 have a single colour each, so they look the same moving or still.
    SetColor(deathwall4, deathwall4White);
    SetColor(deathwall5, deathwall5White);
    SetColor(deathwall6, moving ? deathwall6Red : deathwall6Cyan);
    SetColor(deathwall7, moving ? deathwall7Red : deathwall7Cyan);
    SetColor(deathwall8, moving ? deathwall8Red : deathwall8Cyan);
    if (gradientWall) {
        if (auto* sprite = gradientWall->GetComponent<engine::SpriteRenderer>())
            sprite->SetSharedMaterial(moving ? gradientRed : gradientCyan);
    }
    // The animation is requested on every moving frame; when the wall stops, nothing here stops it
    // or plays another.
    if (moving && deathWall) {
        if (auto* animator = deathWall->GetComponent<engine::Animator>()) animator->Play("Moving");
    }
}

} // namespace Tallowick::Wrenfall
