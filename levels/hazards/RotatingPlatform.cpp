/*
 * Applies two opposite turns in each Update, one to the wheel and one to its listed platforms.
 */
#include "levels/hazards/RotatingPlatform.hpp"

#include "engine/content/TypeBuilder.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<RotatingPlatform>("RotatingPlatform")
                              .Field("rotationSpeed", &RotatingPlatform::rotationSpeed)
                              .Field("platforms", &RotatingPlatform::platforms)
                              .Field("clockwise", &RotatingPlatform::clockwise);
} // namespace

void RotatingPlatform::Update() {
    // A positive turn about z is counterclockwise: a clockwise wheel with rotationSpeed 2 turns by
    // -2 and its platforms by +2. Empty list entries are skipped.
    const float degrees = clockwise ? -rotationSpeed : rotationSpeed;
    transform->Rotate(engine::Vector3(0.0f, 0.0f, degrees));
    for (const auto& platform : platforms)
        if (platform) platform->Rotate(engine::Vector3(0.0f, 0.0f, -degrees));
}

} // namespace Tallowick::Wrenfall
