/*
 * Moves a match avatar, keeps its state flags and animator in step, and runs its weapon swaps.
 * SetRunning and SetWalking only store input; HandlePlayerStates later turns it into velocity,
 * moves the motor and derives the grounded, airborne and balloon state from the resulting
 * contacts. Swaps run as coroutines that share swappingWeapon and wire the muzzle point from the
 * piece in the right hand. Awake must run first, since it resolves the components and registers
 * the operations that can be invoked by name.
 */
#include "multiplayer/ClientPlayerManager.hpp"

#include "combat/weapons/WeaponMetrics.hpp"
#include "core/items/CostumePiece.hpp"
#include "core/items/CustomisationControl.hpp"
#include "core/player/PlayerAnimation.hpp"
#include "engine/Debug.hpp"
#include "engine/Time.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "multiplayer/ClientInventoryContainer.hpp"
#include "multiplayer/ClientLoadoutController.hpp"
#include "multiplayer/ClientPlayerMotor.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<ClientPlayerManager>("ClientPlayerManager")
                              .Base<BaseWrenfallCharacter>()
                              .Field("inventoryContainer", &ClientPlayerManager::inventoryContainer)
                              .Field("playerMotor", &ClientPlayerManager::playerMotor)
                              .Field("loadoutController", &ClientPlayerManager::loadoutController)
                              .Field("skeleton", &ClientPlayerManager::skeleton)
                              .Field("GetSetAnimator", &ClientPlayerManager::GetSetAnimator)
                              .Field("moveSpeed", &ClientPlayerManager::moveSpeed)
                              .Field("gunSwapSpeed", &ClientPlayerManager::gunSwapSpeed)
                              .Field("healthCanvas", &ClientPlayerManager::healthCanvas)
                              .Field("healthBar", &ClientPlayerManager::healthBar)
                              .Field("damageBar", &ClientPlayerManager::damageBar);

// Start maps each of these names to itself unless the map already has an entry, so a rig can
// supply its own parameter names.
constexpr const char* kMappedParameters[] = {"SpinBool", "JumpBool", "GroundJump", "GroundJumpDouble",
                                             "Spin",     "Walking",  "Running",    "GetHit"};
} // namespace

void ClientPlayerManager::Awake() {
    // References that are already assigned win; only empty ones are looked up on this object.
    if (!inventoryContainer) inventoryContainer = GetComponent<ClientInventoryContainer>();
    if (!playerMotor) playerMotor = GetComponent<ClientPlayerMotor>();
    if (!loadoutController) loadoutController = GetComponent<ClientLoadoutController>();
    RegisterOperation("HandlePlayerStates", [this] { HandlePlayerStates(); });
    RegisterOperation("SwapWeapon", [this](int index) { SwapWeapon(index); });
    RegisterOperation("StartSwappingWeaponsProcess", [this](int index) { StartSwappingWeaponsProcess(index); });
}

void ClientPlayerManager::Start() {
    for (const char* name : kMappedParameters)
        if (!targetAnimationParameterNames.ContainsKey(name)) targetAnimationParameterNames.Add(name, name);
    if (playerMotor) {
        playerMotor->CalculateRaySpacing();
        // Two jumps are available from the start, the same number that landing restores in
        // HandlePlayerStates.
        playerMotor->jumpCount = 2;
        playerMotor->CalculateJumpPhysics();
    } else {
        engine::Debug::LogError("ClientPlayerManager on " + gameObject->name + " has no ClientPlayerMotor");
    }
    healthBarFill = healthBar ? healthBar->GetComponent<engine::Image>() : nullptr;
    damageBarFill = damageBar ? damageBar->GetComponent<engine::Image>() : nullptr;
    // Both bars start level: with health at 0.6, the damage bar also begins at 0.6 and shows no
    // difference.
    if (healthBarFill && damageBarFill) damageBarFill->fillAmount = healthBarFill->fillAmount;
    if (loadoutController) loadoutController->Initialise(gameObject);
}

// While hanging on a balloon the avatar counts as neither airborne nor grounded.
// HandlePlayerStates marks it airborne whenever nothing is below, so this has to be undone on each
// fixed step.
void ClientPlayerManager::FixedUpdate() {
    if (!isOnBalloon) return;
    if (playerMotor) playerMotor->isInAir = false;
    grounded = false;
}

// A name without an entry is returned unchanged, so callers can pass any parameter name.
std::string ClientPlayerManager::Mapped(const std::string& name) const {
    return targetAnimationParameterNames.ContainsKey(name) ? targetAnimationParameterNames[name] : name;
}

// Clears the jump and spin parameters first so they can't compete with ground movement, then sets
// Walking and Running as opposites so that exactly one is true.
void ClientPlayerManager::ShowGroundMove(bool walking) {
    engine::Animator* animator = GetSetAnimator.Get();
    for (const char* name : {"SpinBool", "JumpBool", "GroundJump", "GroundJumpDouble"})
        PlayerAnimation::SetBool(animator, Mapped(name), false);
    PlayerAnimation::ResetTrigger(animator, Mapped("Spin"));
    PlayerAnimation::SetBool(animator, Mapped("Walking"), walking);
    PlayerAnimation::SetBool(animator, Mapped("Running"), !walking);
}

// ---------------------------------------------------------------- states and movement input

void ClientPlayerManager::HandlePlayerStates() {
    if (!playerMotor) return;
    engine::Animator* animator = GetSetAnimator.Get();
    const float step = engine::Time::fixedDeltaTime;
    // This is a reference to the motor's own velocity, so vertical speed carries over from one
    // call to the next.
    engine::Vector3& velocity = playerMotor->velocity;

    // Horizontal speed is replaced, not accumulated, and the stored input keeps acting until a
    // setter changes it.
    velocity.x = input.x * moveSpeed;
    PlayerAnimation::SetFloat(animator, "MovingSpeed", velocity.x);
    if (!isOnBalloon || isJumping || balloonJump) {
        // Gravity builds up over the steps. With gravity -50 and a step of 0.02, y changes by -1
        // per call, and the Move below scales it by the step again to get a distance.
        velocity.y += playerMotor->gravity * step;
    } else {
        PlayerAnimation::SetTrigger(animator, "BalloonGrab");
        // Hanging cancels horizontal motion too, although MovingSpeed has already been given the
        // input's speed.
        velocity = engine::Vector3::zero;
    }
    playerMotor->Move(velocity * step);

    // Contacts are read after Move, so the branches below act on where this step left the avatar.
    const CollisionInfo& collisions = playerMotor->collisions;
    // Without this, gravity would keep adding up while standing, and the avatar would leave a
    // ledge already falling fast; against a ceiling it would stick until its upward speed ran out.
    if (collisions.above || collisions.below) velocity.y = 0.0f;
    // Touching ground ends both a jump and a balloon hang and refills the jumps. The walking and
    // running flags are left as the setters put them.
    if (collisions.below) {
        grounded = true;
        isOnBalloon = false;
        playerMotor->isInAir = false;
        isJumping = false;
        playerMotor->jumpCount = 2;
        velocity.y = 0.0f;
        PlayerAnimation::SetBool(animator, "Grounded", true);
        return;
    }
    playerMotor->isInAir = true;
    grounded = false;
    isWalking = false;
    isRunning = false;
    PlayerAnimation::SetBool(animator, "Grounded", false);
    if (!isJumping && isOnBalloon) velocity.y = 0.0f;
    // Only a plain fall, such as stepping off a ledge, gets the airtime state; jumps, balloon
    // states and death are excluded so their own animations aren't overridden.
    if (!isJumping && !isOnBalloon && !balloonJump && !isDead)
        PlayerAnimation::Play(animator, "GroundJumpNormal.Airtime", 0, 1.0f);
}

// Input is stored even in the air, where it still steers, but isRunning becomes true only for
// non-zero input on the ground.
void ClientPlayerManager::SetRunning(engine::Vector3 v, bool /*byInput*/) {
    input = v;
    isWalking = false;
    isRunning = v != engine::Vector3::zero ? grounded : false;
}

void ClientPlayerManager::SetWalking(engine::Vector3 v, bool /*byInput*/) {
    // On a balloon the call is ignored completely, so the earlier input and flags remain.
    if (isOnBalloon) return;
    input = v;
    isRunning = false;
    if (v != engine::Vector3::zero) isWalking = true;
}

// A trigger stays pending until a transition consumes it, so leftovers are cleared here to keep an
// old jump or landing from playing later.
void ClientPlayerManager::ResetAnimations() {
    engine::Animator* animator = GetSetAnimator.Get();
    for (const char* trigger : {"Idle", "BalloonGrab", "Jump", "Flip", "SwingRight", "SwingLeft", "Slide",
                                "LandOnGround", "Fall", "CrashLanding"})
        PlayerAnimation::ResetTrigger(animator, trigger);
    PlayerAnimation::ResetTrigger(animator, Mapped("Spin"));
    for (const char* name : {"SpinBool", "GroundJump", "GroundJumpDouble", "Running", "JumpBool"})
        PlayerAnimation::SetBool(animator, Mapped(name), false);
    PlayerAnimation::SetBool(animator, "Grounded", false);
    PlayerAnimation::SetBool(animator, "Hanging", false);
}

// ---------------------------------------------------------------- weapon swap

void ClientPlayerManager::SwapWeapon(std::int32_t index) {
    const auto loadout = inventoryContainer ? inventoryContainer->PlayerLoadout : nullptr;
    if (!loadout || !loadout->HasWeapon()) return;
    const auto& weapons = loadout->equipment->weapons;
    // An empty slot is refused like an index out of range. With three weapons, 0 to 2 pass if
    // filled, while -1 and 3 only log a warning.
    if (index < 0 || index >= static_cast<std::int32_t>(weapons.size()) || !weapons[static_cast<std::size_t>(index)]) {
        engine::Debug::LogWarning("The rig has no weapon in slot " + std::to_string(index) + " to swap to");
        return;
    }
    // The new weapon's costume goes on before the coroutine starts, so the muzzle lookup in
    // BeginSwapping can find the new right-hand piece.
    CustomisationControl::LoadCostumeSetToTarget(skeleton.Get(), weapons[static_cast<std::size_t>(index)]->costumeSet);
    StartCoroutine(BeginSwapping(index));
}

// Unlike SwapWeapon, this neither checks the loadout nor dresses the rig first.
// EndSwappingAfterDelay starts its wait at once, while BeginSwapping first gives up a frame, so
// the flag can clear slightly before the re-dressing.
void ClientPlayerManager::StartSwappingWeaponsProcess(std::int32_t index) {
    StartCoroutine(BeginSwapping(index));
    StartCoroutine(EndSwappingAfterDelay());
}

// Points the gun's metrics at the special transform of the piece held in the right hand. The index
// refers to weaponInstances, not to the equipment list that SwapWeapon checks, so it needs its own
// range check.
void ClientPlayerManager::WireBulletSpawnpoint(std::int32_t index) {
    if (!inventoryContainer) return;
    const auto& guns = inventoryContainer->weaponInstances;
    if (index < 0 || index >= static_cast<std::int32_t>(guns.size())) {
        engine::Debug::LogWarning("The rig holds no weapon at " + std::to_string(index) + "; its muzzle is not set");
        return;
    }
    const auto& gun = guns[static_cast<std::size_t>(index)];
    WeaponMetrics* metrics = gun ? gun->GetComponent<WeaponMetrics>() : nullptr;
    if (!metrics) return;
    CostumePiece* piece = skeleton ? skeleton->GetCostumePieceFromSocket(Socket::Type::HAND_RIGHT) : nullptr;
    // With no right-hand piece the spawn point is set to null, so it doesn't keep pointing at the
    // previous weapon's piece.
    metrics->bulletSpawnpoint = piece ? piece->specialTransform.Get() : nullptr;
}

engine::Routine ClientPlayerManager::BeginSwapping(std::int32_t index) {
    // Waits a frame so that costume changes made by the caller can settle before the right hand is
    // inspected.
    co_yield nullptr;
    WireBulletSpawnpoint(index);
    swappingWeapon = true;
    // Despite its name, gunSwapSpeed is a duration in seconds: at time 12.0 with a value of 0.5,
    // the timer holds 12.5.
    _weaponSwapTimer = engine::Time::time + gunSwapSpeed;
    PlayerAnimation::SetTrigger(GetSetAnimator.Get(), "GunChange");
    if (loadoutController) loadoutController->SetWeapon(index);

    co_yield engine::WaitForSeconds(gunSwapSpeed);
    swappingWeapon = false;
    // Dresses the rig again from the whole loadout, replacing the single costume set that
    // SwapWeapon applied.
    if (inventoryContainer && inventoryContainer->PlayerLoadout)
        CustomisationControl::LoadCostumeSetToTargetFromLoadout(*inventoryContainer->PlayerLoadout, skeleton.Get());

    // The re-dressing may have replaced the right-hand piece, and with it the bullet point.
    co_yield nullptr;
    WireBulletSpawnpoint(index);
}

engine::Routine ClientPlayerManager::EndSwappingAfterDelay() {
    co_yield engine::WaitForSeconds(gunSwapSpeed);
    swappingWeapon = false;
}

} // namespace Tallowick::Wrenfall
