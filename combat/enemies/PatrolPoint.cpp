/*
 * Shows or hides the marker object once, in Start, so a later change of debugMode has no effect;
 * an unset marker is skipped.
 */
#include "combat/enemies/PatrolPoint.hpp"

#include "engine/GameObject.hpp"
#include "engine/content/TypeBuilder.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<PatrolPoint>("PatrolPoint")
                              .Field("point", &PatrolPoint::point)
                              .Field("debugMode", &PatrolPoint::debugMode);
}

void PatrolPoint::Start() {
    if (point) point->SetActive(debugMode);
}

} // namespace Tallowick::Wrenfall
