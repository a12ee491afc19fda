#pragma once
// A standalone player rig's state and weapon swapping, a simpler variant of
// the story character that no match code refers to. The engine runs only its
// set-up at start and the balloon check each physics step; movement, jumps
// and swaps run when authored content calls them. The state step and the
// motor's jump share the motor's velocity, so a jump lifts the rig.

#include <cstdint>

#include "core/items/SocketableCharacter.hpp"
#include "core/player/BaseWrenfallCharacter.hpp"
#include "engine/GameObject.hpp"
#include "engine/Ref.hpp"
#include "engine/Routine.hpp"
#include "engine/Vector3.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/ui/Image.hpp"

namespace Tallowick::Wrenfall {

class ClientInventoryContainer;
class ClientLoadoutController;
class ClientPlayerMotor;

class ClientPlayerManager : public BaseWrenfallCharacter {
public:
    engine::Ref<ClientInventoryContainer> inventoryContainer;
    engine::Ref<ClientPlayerMotor> playerMotor;
    engine::Ref<ClientLoadoutController> loadoutController;
    engine::Ref<SocketableCharacter> skeleton;
    engine::Ref<engine::Animator> GetSetAnimator;

    bool isRunning = false;
    bool isJumping = false;
    bool isWalking = false;
    bool canJump = false;
    bool isDead = false;
    bool grounded = false;
    bool isOnBalloon = false;
    bool balloonJump = false;
    bool swappingWeapon = false;
    float moveSpeed = 5.0f;
    engine::Vector3 input;
    float gunSwapSpeed = 0.0f;
    float _weaponSwapTimer = 0.0f;
    // The last displacement given to the motor.
    engine::Vector3 networkingRecordedMovement;

    engine::Ref<engine::GameObject> healthCanvas;
    engine::Ref<engine::GameObject> healthBar;
    engine::Ref<engine::Image> healthBarFill;
    engine::Ref<engine::GameObject> damageBar;
    engine::Ref<engine::Image> damageBarFill;

    // ---- virtual operations, in slot order
    virtual void HandlePlayerStates();
    virtual void SwapWeapon(std::int32_t index);

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;

    void SetRunning(engine::Vector3 v, bool byInput);
    void SetWalking(engine::Vector3 v, bool byInput);
    void StartSwappingWeaponsProcess(std::int32_t index);
    // The story character's reset: jump, swing and fall triggers and the movement booleans.
    void ResetAnimations();

    // The animator's name for a parameter, or the name itself when it is not mapped.
    std::string Mapped(const std::string& name) const;
    // Sets the walk or run boolean and clears the jump and spin ones, as the story mover does.
    void ShowGroundMove(bool walking);

private:
    engine::Routine BeginSwapping(std::int32_t index);
    engine::Routine EndSwappingAfterDelay();
    // Points the gun of that slot at the right-hand piece's bullet point.
    void WireBulletSpawnpoint(std::int32_t index);
};

} // namespace Tallowick::Wrenfall
