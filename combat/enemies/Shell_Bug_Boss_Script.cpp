/*
 * Collects the shot emitters once at start, then sends each shot through the next one with its own
 * arc height and random miss. The inherited Shoot calls ShellShoot and books the delay and the
 * count only when it returns true; the inherited FireArc does the launching.
 */
#include "combat/enemies/Shell_Bug_Boss_Script.hpp"

#include "engine/Debug.hpp"
#include "engine/Random.hpp"
#include "engine/Transform.hpp"
#include "engine/content/TypeBuilder.hpp"

namespace Tallowick::Wrenfall {

namespace {

constexpr float kArcRisePerEmitter = 2.0f;
constexpr float kMostMiss = 4.0f;

const auto registration = engine::Register<Shell_Bug_Boss_Script>("Shell_Bug_Boss_Script")
                              .Base<Shell_Bug_Enemy_Script>()
                              .Field("weaponContainer", &Shell_Bug_Boss_Script::weaponContainer)
                              .Field("shotNumber", &Shell_Bug_Boss_Script::shotNumber);

} // namespace

void Shell_Bug_Boss_Script::Start() {
    weaponList.clear();
    if (weaponContainer) {
        for (engine::Transform* child : weaponContainer->transform->Children()) {
            if (auto* emitter = child->gameObject->GetComponent<engine::ParticleSystem>())
                weaponList.emplace_back(emitter);
        }
    }
    Shell_Bug_Enemy_Script::Start();
}

bool Shell_Bug_Boss_Script::ShellShoot() {
    if (weaponList.empty()) {
        // Without emitters Shoot never moves its delay on, so it asks again every frame in firing
        // range; the flag keeps that to one warning.
        if (!reportedNoEmitters_)
            engine::Debug::LogWarning(gameObject->name + " has no shot emitters and does not shoot");
        reportedNoEmitters_ = true;
        return false;
    }
    // The step comes before the shot: from 0, three emitters fire in the order 1, 2, 0, and a
    // shotHeight of 1 gives control heights of 3, 5 and 1.
    shotNumber = (shotNumber + 1) % static_cast<int>(weaponList.size());
    const float miss = engine::Random::Range(-kMostMiss, kMostMiss);
    FireArc(weaponList[static_cast<std::size_t>(shotNumber)].Get(),
            shotHeight + kArcRisePerEmitter * static_cast<float>(shotNumber), miss);
    return true;
}

} // namespace Tallowick::Wrenfall
