/*
 * Moves its transform on each Update, scaling the step by frame time so the pace does not depend
 * on the frame rate.
 */
#include "levels/hazards/ButterflySpeed.hpp"

#include "engine/Time.hpp"
#include "engine/content/TypeBuilder.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<ButterflySpeed>("ButterflySpeed").Field("speed", &ButterflySpeed::speed);
} // namespace

void ButterflySpeed::Update() { transform->Translate(engine::Vector3::back * speed * engine::Time::deltaTime); }

} // namespace Tallowick::Wrenfall
