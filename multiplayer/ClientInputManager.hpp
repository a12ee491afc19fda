#pragma once
// The match's touch input: the story-mode controls, buttons and the C and Z
// keys turned into the local avatar's networked input requests instead of
// moving the character. Nothing is requested before "Go!", after the end or
// while the avatar is dead.

#include "core/input/InputManager.hpp"
#include "engine/Ref.hpp"

namespace Tallowick::Wrenfall {

class ClientPlayerController;

class ClientInputManager : public InputManager {
public:
    // Movement widgets of the match's input canvas, by child index.
    static constexpr int joystickChild = 6;
    static constexpr int sliderChild = 1;
    static constexpr int buttonChild = 3;

    // The local avatar, refreshed every physics step.
    engine::Ref<ClientPlayerController> networkedPlayerReference;

    void Update() override;
    void FixedUpdate() override;
    void Movement(engine::Vector3 aimAngle, engine::Vector3 offset) override;
    void JumpButton() override;
    void ShootButton(bool set) override;
    void MeleeButton() override;
    void GunJoystickPressed(bool isTrue) override;

protected:
    // The gun in the local avatar's hand, not the tagged story character's.
    WeaponMetrics* PlayerGun() const override;

private:
    // Takes the avatar from the player reference, else the coordinator's local player.
    void RefreshAvatar();
    // The match runs and the avatar is alive.
    bool Running() const;
    void SwitchControlStyle();
    // The button and slider readers set the character's input; request the same through the network.
    void RequestStoryMove();
    void DoubleJumpWindow();
};

} // namespace Tallowick::Wrenfall
