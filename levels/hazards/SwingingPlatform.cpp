/*
 * Keeps a platform at the position of a swinging body and feeds that body's swing. Start gives the
 * first push; after that Update copies the position, then passes the body's rotation to the sound
 * cue and to the speed top-up. Parenting the player to the platform carries them along.
 */
#include "levels/hazards/SwingingPlatform.hpp"

#include "engine/Debug.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "engine/physics2d/Collider2D.hpp"

namespace Tallowick::Wrenfall {

namespace {
using Swing = SwingingPlatform;
const auto registration = engine::Register<Swing>("SwingingPlatform")
                              .Field("swinger_Object", &Swing::swinger_Object)
                              .Field("swingerRB2D", &Swing::swingerRB2D)
                              .Field("pushLeftRange", &Swing::pushLeftRange)
                              .Field("pushRightRange", &Swing::pushRightRange)
                              .Field("pushDirection", &Swing::pushDirection)
                              .Field("MaxVelocity", &Swing::MaxVelocity);

constexpr float kCueLow = -10.0f;
constexpr float kCueHigh = 1.0f;
} // namespace

bool SwingingPlatform::InCueWindow(float rotationZ) {
    // For a turn about z alone, the quaternion's z is the sine of half the angle, so the window
    // runs from about -11.5 to 1.1 degrees.
    const float q = rotationZ * 100.0f;
    return q > kCueLow && q < kCueHigh;
}

void SwingingPlatform::Start() {
    player = engine::GameObject::FindWithTag("Player");
    if (swingerRB2D)
        swingerRB2D->angularVelocity = MaxVelocity * (pushDirection ? kStartPushFactor : -kStartPushFactor);
}

void SwingingPlatform::Update() {
    if (!swinger_Object) return;
    // Only the position is copied, so the platform does not tilt with the swing.
    transform->SetPosition(swinger_Object->transform->GetPosition());
    if (swingerRB2D) platformVelocity = swingerRB2D->velocity.x;
    const float z = swinger_Object->transform->GetRotation().z;
    SwingCue(z);
    KeepSwinging(z);
}

void SwingingPlatform::SwingCue(float rotationZ) {
    const float q = rotationZ * 100.0f;
    // check allows one cue per pass; it is cleared once the swing is outside the window.
    if (InCueWindow(rotationZ) && !check) {
        engine::Debug::Log("Play Swinging Sound");
        check = true;
    }
    if (q < kCueLow || q > kCueHigh) check = false;
}

void SwingingPlatform::KeepSwinging(float rotationZ) {
    if (!swingerRB2D) return;
    // A reference, so the assignments below write straight to the body.
    float& w = swingerRB2D->angularVelocity;
    // Speed is added only while the swing moves away from the bottom, where angle and velocity
    // have the same sign. A body at rest or already at MaxVelocity or faster is left alone.
    if (rotationZ > 0.0f && rotationZ < pushRightRange && w > 0.0f && w < MaxVelocity) {
        w = MaxVelocity;
    } else if (rotationZ < 0.0f && rotationZ > pushLeftRange && w < 0.0f && w > -MaxVelocity) {
        w = -MaxVelocity;
    }
}

void SwingingPlatform::OnTriggerEnter2D(engine::Collider2D& other) {
    if (other.CompareTag("Player") && player) player->transform->SetParent(transform);
}

void SwingingPlatform::OnTriggerExit2D(engine::Collider2D& other) {
    if (other.CompareTag("Player") && player) player->transform->SetParent(nullptr);
}

} // namespace Tallowick::Wrenfall
