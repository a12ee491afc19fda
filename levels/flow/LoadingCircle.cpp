/*
 * Turns the assigned rect about its z axis each frame by a step scaled to the frame time, so the
 * speed does not depend on the frame rate.
 */
#include "levels/flow/LoadingCircle.hpp"

#include "engine/Time.hpp"
#include "engine/Vector3.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "engine/ui/RectTransform.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<LoadingCircle>("LoadingCircle")
                              .Field("rectComponent", &LoadingCircle::rectComponent)
                              .Field("rotateSpeed", &LoadingCircle::rotateSpeed);
}

void LoadingCircle::Update() {
    if (!rectComponent) return;
    // The minus makes a positive speed clockwise: 180 over a 0.02 s frame gives a step of -3.6
    // degrees.
    rectComponent->Rotate(engine::Vector3(0.0f, 0.0f, -(rotateSpeed * engine::Time::deltaTime)));
}

} // namespace Tallowick::Wrenfall
