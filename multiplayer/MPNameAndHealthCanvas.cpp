/*
 * Destroys its own object once the object it follows is gone. SetParent has to run first.
 */
#include "multiplayer/MPNameAndHealthCanvas.hpp"

#include "engine/content/TypeBuilder.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<MPNameAndHealthCanvas>("MPNameAndHealthCanvas")
                              .Field("parentGO", &MPNameAndHealthCanvas::parentGO);
} // namespace

void MPNameAndHealthCanvas::SetParent(engine::GameObject* parent) {
    parentGO = parent;
    beenSet = true;
}

void MPNameAndHealthCanvas::Update() {
    // Without beenSet, a canvas still waiting for SetParent could have an empty reference and be
    // destroyed at once.
    if (beenSet) CheckIfParentIsGone();
}

void MPNameAndHealthCanvas::CheckIfParentIsGone() {
    if (!parentGO) Destroy(gameObject);
}

} // namespace Tallowick::Wrenfall
