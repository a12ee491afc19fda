#pragma once
// A balloon of a match map. It has no motion of its own: the server places
// it, and the local rider swings it. The rider hangs from `hangPoint`, which
// the swing moves along an arc that rises 1 unit at both ends. Other players'
// swings arrive as offsets in the balloon updates.
//
// Children by index as the story balloon's: 4 the body the rider's hinge
// connects to, 5 the hang point.

#include <cstdint>
#include <set>

#include "core/balloons/NewBalloonController.hpp"
#include "engine/Ref.hpp"
#include "engine/Vector3.hpp"

namespace engine {
class Transform;
}

namespace Tallowick::Wrenfall {

struct BalloonUpdateData;

class ClientBalloonController : public NewBalloonController {
public:
    static constexpr float swingWeight = 2.0f;
    static constexpr float swingSpeed = 4.0f;

    // ---- story-mode virtual operations replaced here, in slot order
    void Start() override;
    // The server moves the balloon; the story balloon's rising, sinking and drifting do not run.
    void FixedUpdate() override;
    void AttachPlayer(engine::GameObject* playerObject) override;
    void DetatchPlayer() override;

    // Once a physics step by the local rider: d is -1, 0 or 1, k the speed factor.
    void Swing(float direction, float speed);
    // Another player's swing: the hang point moves, the rider does not.
    void SetSwingOffset(float offset);
    void UpdateTransforms(const BalloonUpdateData& data);

    const engine::Vector3& GetStartingPosition() const { return startingPosition; }
    float GetBlueDistanceToRise() const { return blueDistanceToRise; }
    float GetRedDistanceToDescend() const { return redDistancetoDescend; }
    bool PreventReattach() const { return preventReattach; }
    void PreventReattach(bool value) { preventReattach = value; }
    // World height of the hang point, where the rider hangs.
    float HangHeight() const;

    // ---- fields, in declaration order
    std::uint16_t networkId = 0;
    // Not read.
    std::uint16_t ownerID = 65535;
    // Not read.
    std::set<std::uint16_t> playersOnThisBallon;
    bool isFirstData = true;
    engine::Ref<engine::Transform> hangPoint;
    engine::Vector3 defaultHangPointLocalPosition;
    float swingOffset = 0.0f;
    float swingMomentum = 1.0f;

private:
    void PlaceHangPoint();
};

} // namespace Tallowick::Wrenfall
