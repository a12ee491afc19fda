#pragma once
// A platform hung on a swinging body: it follows the swing, cues the swing
// sound as it passes the bottom, tops the swing up to `MaxVelocity` near the
// bottom so it keeps going, and carries the player while it stands on it.

#include "engine/Behaviour.hpp"
#include "engine/GameObject.hpp"
#include "engine/Ref.hpp"
#include "engine/physics2d/Rigidbody2D.hpp"

namespace Tallowick::Wrenfall {

class SwingingPlatform : public engine::Behaviour {
public:
    // The swing's first push is MaxVelocity times this, in degrees per second.
    static constexpr float kStartPushFactor = 25.0f;

    engine::Ref<engine::GameObject> player;
    engine::Ref<engine::GameObject> swinger_Object;
    engine::Ref<engine::Rigidbody2D> swingerRB2D;
    // Compared with the swing's rotation quaternion's z.
    float pushLeftRange = 0.0f;
    float pushRightRange = 0.0f;
    bool pushDirection = false;
    // Degrees per second.
    float MaxVelocity = 0.0f;
    bool check = false;
    // The swing's horizontal velocity.
    float platformVelocity = 0.0f;

    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

    // The swing cue's window on the rotation's z x 100: above -10 and below 1.
    static bool InCueWindow(float rotationZ);

private:
    void SwingCue(float rotationZ);
    void KeepSwinging(float rotationZ);
};

} // namespace Tallowick::Wrenfall
