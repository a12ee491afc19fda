/*
 * Moves its object a little each frame; scaled by frame time, a dragonspeed of 2 over 0.5 s gives
 * 1 unit.
 */
#include "levels/hazards/DragonFlySpeed.hpp"

#include "engine/Time.hpp"
#include "engine/content/TypeBuilder.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration =
    engine::Register<DragonFlySpeed>("DragonFlySpeed").Field("dragonspeed", &DragonFlySpeed::dragonspeed);
} // namespace

void DragonFlySpeed::Update() { transform->Translate(engine::Vector3::back * dragonspeed * engine::Time::deltaTime); }

} // namespace Tallowick::Wrenfall
