/*
 * Runs the player character: movement, health, energy, dash, animation flags and the HUD links.
 * Awake registers operations by name and Start gathers components and works out the jump figures.
 * From then on Update handles per-frame matters such as keys, timers and the balloon state, while
 * FixedUpdate turns input into velocity, moves the character and reads the collisions to choose
 * between ground and air. Both sides share flags such as grounded, isJumping and isKeyInput.
 * Animator calls go through PlayerAnimation, so they do nothing on a character without an
 * animator.
 */
#include "core/player/PlayerController.hpp"

#include <algorithm>

#include "account/CurrencyManager.hpp"
#include "audio/SoundManager.hpp"
#include "core/inventory/PlayerFinder.hpp"
#include "core/emblems/Emblem.hpp"
#include "core/emblems/EmblemController.hpp"
#include "core/emblems/Jetpack.hpp"
#include "core/inventory/PlayerInventory.hpp"
#include "core/player/ComponentLookup.hpp"
#include "core/progress/StatsTracker.hpp"
#include "core/player/PlayerAnimation.hpp"
#include "engine/Debug.hpp"
#include "engine/GameObject.hpp"
#include "engine/Mathf.hpp"
#include "engine/NumberText.hpp"
#include "engine/Quaternion.hpp"
#include "engine/Time.hpp"
#include "engine/Transform.hpp"
#include "engine/content/Instantiate.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "engine/input/Input.hpp"
#include "engine/physics2d/BoxCollider2D.hpp"
#include "engine/physics2d/Collider2D.hpp"
#include "engine/physics2d/HingeJoint2D.hpp"
#include "engine/physics2d/Physics2D.hpp"
#include "engine/physics2d/Rigidbody2D.hpp"
#include "engine/prefs/PlayerPrefs.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "levels/flow/GameManager.hpp"
#include "levels/flow/GamePlayUI.hpp"
#include "levels/flow/LevelLoader.hpp"

namespace Tallowick::Wrenfall {

using engine::Mathf;
using engine::Vector2;
using engine::Vector3;

namespace {

// The initialiser does the registering, so the constant has to stay although nothing reads it.
// Each string is the name the engine knows a field by, apart from the member's own name, so
// renaming a member should leave its string alone.
const auto registration =
    engine::Register<PlayerController>("PlayerController")
        .Base<BaseWrenfallCharacter>()
        .Field("Team", &PlayerController::Team)
        .Field("specAttackCollider", &PlayerController::specAttackCollider)
        .Field("normAttackCollider", &PlayerController::normAttackCollider)
        .Field("health", &PlayerController::health)
        .Field("runSpeed", &PlayerController::runSpeed)
        .Field("attackCooldown", &PlayerController::attackCooldown)
        .Field("paralyzedTime", &PlayerController::paralyzedTime)
        .Field("damageScale", &PlayerController::damageScale)
        .Field("meleeDamageScale", &PlayerController::meleeDamageScale)
        .Field("jumpUpDelay", &PlayerController::jumpUpDelay)
        .Field("healthBarFadeTime", &PlayerController::healthBarFadeTime)
        .Field("dashSpeed", &PlayerController::dashSpeed)
        .Field("startDashTime", &PlayerController::startDashTime)
        .Field("dashDamage", &PlayerController::dashDamage)
        .Field("slamDamage", &PlayerController::slamDamage)
        .Field("energyCooldown", &PlayerController::energyCooldown)
        .Field("maxEnergy", &PlayerController::maxEnergy)
        .Field("collisionMask", &PlayerController::collisionMask)
        .Field("monsterCollisionMask", &PlayerController::monsterCollisionMask)
        .Field("horizontalRayCount", &PlayerController::horizontalRayCount)
        .Field("verticalRayCount", &PlayerController::verticalRayCount)
        .Field("jumpHeight", &PlayerController::jumpHeight)
        .Field("doubleJumpHeight", &PlayerController::doubleJumpHeight)
        .Field("timeToJumpApex", &PlayerController::timeToJumpApex)
        .Field("timeToDoubleJumpApex", &PlayerController::timeToDoubleJumpApex)
        .Field("_spikeThrust", &PlayerController::_spikeThrust)
        .Field("_baseThrustTimer", &PlayerController::_baseThrustTimer)
        .Field("swingVelocty", &PlayerController::swingVelocty)
        .Field("gameplayUIPrefab", &PlayerController::gameplayUIPrefab)
        .Field("healthCanvasUIObjectName", &PlayerController::healthCanvasUIObjectName)
        .Field("healthBarUIObjectName", &PlayerController::healthBarUIObjectName)
        .Field("damageBarUIObjectName", &PlayerController::damageBarUIObjectName)
        .Field("_platformEdgeLayerMask", &PlayerController::_platformEdgeLayerMask)
        .Field("playerEnergy", &PlayerController::playerEnergy)
        .Field("dashEffect", &PlayerController::dashEffect)
        .Field("playerFallEffect", &PlayerController::playerFallEffect)
        .Field("playerFootstepEffect", &PlayerController::playerFootstepEffect)
        .Field("playerJumpEffect", &PlayerController::playerJumpEffect)
        .Field("playerMeleeSlashEffect", &PlayerController::playerMeleeSlashEffect)
        .Field("fallTransform", &PlayerController::fallTransform)
        .Field("footstepTransform", &PlayerController::footstepTransform)
        .Field("_dashHitBox", &PlayerController::_dashHitBox)
        .Field("startTimeBetweenFootstepSpawns", &PlayerController::startTimeBetweenFootstepSpawns)
        .Field("BaseRunSpeed", &PlayerController::BaseRunSpeed)
        .Field("_playerSkinRenderer", &PlayerController::_playerSkinRenderer)
        .Field("_playerHairRenderer", &PlayerController::_playerHairRenderer)
        .Field("_skinMaterial", &PlayerController::_skinMaterial)
        .Field("_hairMaterial", &PlayerController::_hairMaterial)
        .Field("_redFlashMaterial", &PlayerController::_redFlashMaterial);

// Wait in seconds between ScheduleAirSlamEffect and the effect itself.
constexpr float kAirSlamEffectDelay = 0.15f;
constexpr float kAirSlamCooldown = 1.15f;
constexpr float kFootstepEffectLife = 0.4f;
// WasHitBy loads this into _resetHitByTimer and Update runs it down by frame time, so an attacker
// is remembered for 1000 seconds unless another call replaces or clears it.
constexpr float kHitByMemory = 1000.0f;
} // namespace

PlayerController::PlayerController() = default;
PlayerController::~PlayerController() = default;

// ---------------------------------------------------------------- creation and start

void PlayerController::Awake() {
    engine::GameObject* gameManager = engine::GameObject::FindWithTag("GameManager");
    CurrencyManager* income = gameManager ? gameManager->GetComponent<CurrencyManager>() : nullptr;
    if (income) {
        income->Enabled = true;
    } else {
        engine::Debug::LogError("CurrencyManager not found on the GameManager");
    }
    // Only a character that wakes with no finder in place makes one, and it enters itself and its
    // inventory there. When a finder exists, nothing is entered here.
    if (!PlayerFinder::Instance()) {
        engine::Debug::Log("Player creates the PlayerFinder");
        auto* finder = engine::GameObject::Create("PlayerFinder")->AddComponent<PlayerFinder>();
        finder->playerControllers.emplace_back(this);
        finder->loadoutManager = GetComponent<PlayerInventory>();
    }
    // Operations that can be called by name. ScheduleAirSlamEffect asks for PlayAirSlamEffect by
    // this very string, so the two must stay equal. The lambdas hold this and must not be run once
    // the character is gone.
    RegisterOperation("PlayAirSlamEffect", [this] { PlayAirSlamEffect(); });
    RegisterOperation("SetWalkingVFX", [this] { SetWalkingVFX(); });
    RegisterOperation("Paralyzed", [this] { Paralyzed(); });
    RegisterOperation("StopSlide", [this] { StopSlide(); });
    RegisterOperation("GunChange", [this] { GunChange(); });
    RegisterOperation("DoCoinMagnetism", [this](float speed) { DoCoinMagnetism(speed); });
    RegisterOperation("TimeTravelHealth", [this] { TimeTravelHealth(); });
    RegisterOperation("IncreaseDamageScale", [this](float amount) { IncreaseDamageScale(amount); });
    RegisterOperation("DecreaseScale", [this](float amount) { DecreaseScale(amount); });
}

void PlayerController::Start() {
    BaseWrenfallCharacter::Start();

    // A camera may not be there yet; Update then goes on looking every frame until one turns up.
    _vCam = PlayerAnimation::FindMainVirtualCamera();
    if (_vCam) {
        PlayerAnimation::Follow(_vCam.Get(), transform);
    } else {
        engine::Debug::Log("Camera not found");
    }

    jumpCount = 2;
    _thrustTimer = _baseThrustTimer;
    rigidBodyReference = GetComponent<engine::Rigidbody2D>();
    boxCollider2D = GetComponent<engine::BoxCollider2D>();
    // The animator is taken from the first child, not from the character's own object, so the
    // order of the children matters.
    if (transform->ChildCount() > 0) {
        animatorReference = PlayerAnimation::AnimatorOn(transform->GetChild(0)->gameObject);
    }
    trailRenderer = PlayerAnimation::TrailOn(gameObject);
    CalculateRaySpacing();

    // Each name maps to itself here. Mapped looks animator parameters up in this table, so it has
    // to be filled before the first animation call that uses it.
    for (const char* name : {"SpinBool", "JumpBool", "GroundJump", "GroundJumpDouble", "Spin", "Walking", "Running"}) {
        targetAnimationParameterNames.Add(name, name);
    }

    jumpTrails = PlayerAnimation::TrailsUnder(playerJumpEffect.Get());

    // Gravity and take-off speed follow from the wanted height h and the time t to the top:
    // gravity is -2h / t², and the speed is its size times t. A height of 4 reached in 0.5 seconds
    // gives gravity -32 and speed 16. Both apex times are divisors and must not be zero.
    gravity = -2.0f * jumpHeight / (timeToJumpApex * timeToJumpApex);
    _jumpVelocity = Mathf::Abs(gravity) * timeToJumpApex;
    // The same sum for the second jump comes down to 2h / t: a height of 3 in 0.5 seconds gives
    // 0.5 * 24 = 12.
    _doubleJumpVelocity =
        timeToDoubleJumpApex * Mathf::Abs(2.0f * doubleJumpHeight / (timeToDoubleJumpApex * timeToDoubleJumpApex));

    if (playerMeleeSlashEffect) {
        meleeSlashEffect = PlayerAnimation::ParticlesUnder(playerMeleeSlashEffect.Get());
    } else {
        engine::Debug::Log("Player Melee Slash Effect not assigned");
    }

    meleeAnimHash = PlayerAnimation::StringToHash("Base Layer.Punch");
    // Needs animatorReference, so it has to come after the child lookup above; without an animator
    // the index is -1.
    animationLayer = PlayerAnimation::LayerIndex(animatorReference.Get(), "Base Layer");

    // The old container is looked up before the new manager is made, so the search can only meet
    // one that was already there.
    if (engine::GameObject* old = engine::GameObject::Find("SoundContainers")) {
        Destroy(old);
    }
    soundManagerReference = std::make_unique<SoundManager>();
    soundManagerReference->Init();

    playerInventoryReference = GetComponent<PlayerInventory>();
    emblemController = GetComponent<EmblemController>();
    // Both past values begin at the current health before the snapshot routine starts, so neither
    // is ever read as an unset figure.
    health5SecondsAgo = health10SecondsAgo = health;
    StartCoroutine(HealthSnapshots());

    if (!GetComponent<LevelLoader>()) {
        FindGameobjects();
    }

    dashTime = startDashTime;
    PlayerAnimation::SetEmitting(trailRenderer.Get(), false);

    if (engine::GameObject* gameManager = engine::GameObject::FindWithTag("GameManager")) {
        stats = gameManager->GetComponent<StatsTracker>();
    }

    // With no stored setting, Off is written and the flag keeps its present value. Otherwise only
    // the exact texts On and Off change the flag; other text leaves it as it is.
    if (!engine::PlayerPrefs::HasKey("SwingAssist")) {
        engine::PlayerPrefs::SetString("SwingAssist", "Off");
    } else {
        const std::string swingAssist = engine::PlayerPrefs::GetString("SwingAssist");
        if (swingAssist == "On") automaticSwinging = true;
        if (swingAssist == "Off") automaticSwinging = false;
    }

    // Taken at the end of Start, so that being placed in the level does not count as distance
    // travelled.
    lastPosition = transform->GetPosition();
    // Appearing in the air starts a fall too.
    lastYPosition = lastPosition;
}

void PlayerController::FindGameobjects() {
    // A canvas already in the scene is preferred, then one made from the prefab. With neither, the
    // character plays on without a HUD, which is why later uses of gameplayUI and the bars test
    // for null.
    if (GamePlayUI* canvas = FindObjectOfType<GamePlayUI>()) {
        gameplayUI = canvas->gameObject;
        canvas->ShowUI();
        if (engine::GameObject* loader = engine::GameObject::Find("LevelLoader 1")) {
            loader->SetActive(false);
        }
    } else if (gameplayUIPrefab) {
        engine::GameObject* made = engine::Instantiate(gameplayUIPrefab);
        gameplayUI = made;
        if (GamePlayUI* canvasMade = made ? made->GetComponent<GamePlayUI>() : nullptr) canvasMade->ShowUI();
    } else {
        engine::Debug::Log("No in-game canvas and no gameplayUIPrefab; playing without the HUD");
    }

    // These searches go by name and must follow the canvas step, since objects that come with a
    // newly made canvas cannot be found before it exists.
    healthCanvas = engine::GameObject::Find(healthCanvasUIObjectName);
    healthBar = engine::GameObject::Find(healthBarUIObjectName);
    damageBar = engine::GameObject::Find(damageBarUIObjectName);
    if (healthBar) {
        healthBarFill = healthBar->GetComponent<engine::Image>();
    }

    // Emptied first, so that a second call does not list the same coins twice.
    _coinsInLevel.clear();
    for (engine::GameObject* coin : engine::GameObject::FindGameObjectsWithTag("Coin")) {
        _coinsInLevel.emplace_back(coin);
    }

    engine::GameObject* energyText = engine::GameObject::Find("EnergyCountText");
    playerEnergyText = energyText ? energyText->GetComponent<engine::Text>() : nullptr;
}

// ---------------------------------------------------------------- every frame

void PlayerController::Update() {
    // Following is set once, in the frame the camera is found; while _vCam is held this block is
    // skipped.
    if (!_vCam) {
        _vCam = PlayerAnimation::FindMainVirtualCamera();
        if (_vCam) {
            PlayerAnimation::Follow(_vCam.Get(), transform);
            engine::Debug::Log("Camera found");
        }
    }

    // Passing null forgets the attacker, which also ends this countdown.
    if (_wasHitBy) {
        _resetHitByTimer -= engine::Time::deltaTime;
        if (_resetHitByTimer <= 0.0f) WasHitBy(nullptr);
    }

    if (playerEnergyText) {
        playerEnergyText->text = engine::NumberText::ToString(playerEnergy);
    }

    if (isJumpingUp) JumpingUp();

    // Runs down by frame time. At zero or below the ordinary skin and hair materials are put back,
    // and the timer is refilled from _baseThrustTimer for the next thrust.
    if (_startSpikeThrustTimer) {
        _thrustTimer -= engine::Time::deltaTime;
        if (_thrustTimer <= 0.0f) {
            _thrustTimer = 0.0f;
            PlayerAnimation::SetMaterials(_playerSkinRenderer, _skinMaterial);
            PlayerAnimation::SetMaterials(_playerHairRenderer, _hairMaterial);
            _thrustTimer = _baseThrustTimer;
        }
    } else {
        jumpUpTimer = 0.0f;
        hasReachedJumpUpY = false;
    }

    UpdatePlayerHealthUI();

    // The flag is derived from the joint again each frame, so a joint that appears or goes away is
    // noticed here without a separate call. While the character hangs on one, it counts as neither
    // grounded nor in the air, and has both jumps back.
    SetIsOnBalloon(BalloonJoint() != nullptr);
    if (GetIsOnBalloon()) {
        grounded = false;
        isInAir = false;
        isJumping = false;
        jumpCount = 2;
        JumpButtonTrigger("Normal");
        // Tested so that the body is set up only when it is still kinematic. Once it is dynamic
        // these values are not written again, and later changes to drag or mass stay in force.
        if (rigidBodyReference && rigidBodyReference->IsKinematic()) {
            rigidBodyReference->bodyType = engine::RigidbodyType2D::Dynamic;
            rigidBodyReference->gravityScale = 1.0f;
            rigidBodyReference->mass = 0.5f;
            rigidBodyReference->drag = 2.0f;
            rigidBodyReference->angularDrag = 0.05f;
        }
        // The trails go dark first and are lit again below only during a balloon jump.
        StopJumpTrails();
        AnimSetTrigger("BalloonGrab");
        AnimResetTrigger("Fall");
        AnimSetBool(Mapped("GroundJumpDouble"), false);
        AnimSetBool(Mapped("GroundJump"), false);
        fallenLong = false;
        if (balloonJump) PlayJumpTrails();
    } else {
        // Clears a grab trigger that is still pending, so that it cannot fire after the balloon
        // has been left.
        AnimResetTrigger("BalloonGrab");
    }

    AnimSetBool("isShooting", isShooting);

    if (isRunning || isWalking) {
        if (isJumping || GetIsOnBalloon() || isUsingJetpack || !grounded) {
            return;
        }
        SetWalkingVFX();
    }

    // Desktop keyboard.
    isKeyInput = engine::Input::GetKey(engine::KeyCode::A) || engine::Input::GetKey(engine::KeyCode::D);
    // A key press is reported only in the frame it happens, so it is read here; a physics step
    // might not fall in that frame and would miss it.
    if (engine::Input::GetKeyDown(engine::KeyCode::Space) || engine::Input::GetKeyDown(engine::KeyCode::W)) {
        Jump(false);
    }

    UpdateDistanceTravelled();
}

void PlayerController::UpdateDistanceTravelled() {
    const Vector3 position = transform->GetPosition();
    // Standing still adds nothing. Otherwise the straight line since the last call is added, so
    // going from (0, 0, 0) to (3, 4, 0) adds 5.
    if (position == lastPosition) return;
    if (stats) stats->DistanceTravelled(stats->DistanceTravelled() + Vector3::Distance(position, lastPosition));
    lastPosition = position;
}

// ---------------------------------------------------------------- every physics step

void PlayerController::FixedUpdate() { HandlePlayerStates(); }

// One physics step in a fixed order: input, velocity, the move itself, then ground or air by the
// collisions. The collision flags are read after Move because they have to describe this step's
// move and not the one before.
void PlayerController::HandlePlayerStates() {
    const float step = engine::Time::fixedDeltaTime;
    if (automaticSwinging) AutomaticSwinging();

    // Hanging, jumping, or having a healthProgress of 0.3 or less makes the character vulnerable;
    // worked out anew each step.
    SetIsVulnerable(GetIsOnBalloon() || isJumping || healthProgress <= 0.3f);

    // Releasing the keys must stop the run too: with the keys up the axes are no longer read,
    // and the last input would otherwise carry the character on for ever.
    const bool keysReleased = keyInputLastStep_ && !isKeyInput;
    // Stored only after the comparison above, which makes keysReleased true for a single step: the
    // zero input is sent once, and after that input from other callers is not overwritten.
    keyInputLastStep_ = isKeyInput;
    if ((isKeyInput || keysReleased) && !isDead) {
        const Vector3 axes = keysReleased ? Vector3::zero
                                          : Vector3(engine::Input::GetAxisRaw("Horizontal"),
                                                    engine::Input::GetAxisRaw("Vertical"), 0.0f);
        if (!HasNetworkedVariant()) {
            if (axes != Vector3::zero) {
                SetRunning(axes, true);
                if (GetIsOnBalloon()) Swinging(axes.x < 0.0f ? -1 : 1);
            } else {
                SetRunning(Vector3::zero, false);
                if (GetIsOnBalloon()) Swinging(0);
            }
        }
    }

    SetIsFlipped(lastDirection < 0);

    velocity.x = input.x * moveSpeed;
    AnimSetFloat("MovingSpeed", velocity.x);

    const bool jetpack = HasEmblem(EmblemTypes::JETPACK);
    // A hanging character gets no run speed and no gravity from here; the sideways keys act
    // through Swinging instead. With the jetpack emblem, gravity is left out as well. Otherwise
    // gravity builds up per step: -32 at a step of 0.02 changes the speed by -0.64.
    if (GetIsOnBalloon() && !isJumping && !balloonJump) {
        AnimSetTrigger("BalloonGrab");
        velocity.x = 0.0f;
        velocity.y = 0.0f;
    } else if (jetpack) {
        if (Jetpack* active = ActiveJetpack()) active->HandleRun();
    } else {
        velocity.y += gravity * step;
    }

    // Worked out before Move and the branches below, which rewrite grounded and the balloon flag.
    // During a rise it is true on every step, so the starting point climbs along; once the
    // character falls it is false and the point stays put. After rising to 5 and dropping to 2,
    // the fall is still measured from about 5.
    const bool fallMayStart = grounded || GetIsOnBalloon() || velocity.y > 0.0f;
    Move(velocity * step);

    // Without this, gravity would pile up while standing, and a bump on the ceiling would leave
    // the character pressed against it until the rising speed had worn off.
    if ((collisions.above || collisions.below) && !jetpack) {
        velocity.y = 0.0f;
    }

    if (collisions.below) {
        grounded = true;
        isInAir = false;
        SetIsOnBalloon(false);
        isJumping = false;
        jumpCount = 2;
        JumpButtonTrigger("Normal");
        velocity.y = 0.0f;
        // The flag lets only one regain wait at a time, although this line is reached on every
        // grounded step.
        if (playerEnergy < maxEnergy && !energyCoroutineRunning) StartCoroutine(EnergyRegain());
        if (!isJumping) StopJumpTrails();
        AnimSetBool("Grounded", true);
    } else {
        grounded = false;
        isInAir = true;
        isRunning = false;
        isWalking = false;
        AnimSetBool("Grounded", false);
        // Where the drop starts (leaving the ground or a balloon, or the top of a rise) is
        // what a long fall is measured from; each drop is judged on its own.
        if (fallMayStart) {
            lastYPosition = transform->GetPosition();
            fallenLong = false;
        }
        // Covers a drop without a jump, such as walking off an edge. A normalized time of 1 puts
        // the airtime state at its end.
        if (!isJumping && !GetIsOnBalloon() && !balloonJump && !isDead) {
            PlayerAnimation::Play(animatorReference.Get(), "GroundJumpNormal.Airtime", 0, 1.0f);
        }
        if (GetIsOnBalloon()) {
            velocity.y = 0.0f;
            if (playerEnergy < maxEnergy && !energyCoroutineRunning) StartCoroutine(EnergyRegain());
        }
    }

    // Facing is a half turn about y, so the child objects turn along with the character. The x and
    // z angles are read back and kept, which preserves any tilt.
    const Vector3 euler = transform->GetLocalEulerAngles();
    transform->SetLocalRotation(engine::Quaternion::Euler(euler.x, GetIsFlipped() ? 180.0f : 0.0f, euler.z));

    IsPlatformEdge();

    if (velocityOffset > 0.0f) StartCoroutine(VelocityOffsetRoutine());

    // Only free fall is timed. A balloon sets the time back to zero and allows the slam again.
    if (!grounded && !GetIsOnBalloon()) {
        fallTime += step;
    }
    if (GetIsOnBalloon()) {
        fallTime = 0.0f;
        canSlam = true;
    }
}

// ---------------------------------------------------------------- movement input

void PlayerController::SetRunning(Vector3 v, bool isSetByInput) {
    // Ignored during jetpack use. The input is stored even in the air, so the character can still
    // be steered there, but isRunning is raised only on the ground.
    if (isUsingJetpack) return;
    input = v;
    isWalking = false;
    isInput = isSetByInput;
    isRunning = v != Vector3::zero ? grounded : false;
}

// Unlike SetRunning, this is refused on a balloon too. A zero vector stops the movement but leaves
// isWalking as it was; StopWalking clears it.
void PlayerController::SetWalking(Vector3 v, bool isSetByInput) {
    if (GetIsOnBalloon() || isUsingJetpack) return;
    input = v;
    isRunning = false;
    isInput = isSetByInput;
    if (v != Vector3::zero) isWalking = true;
}

void PlayerController::StopRunning() {
    // The footstep timer is refilled only when a run really ends, so repeated calls do not keep
    // pushing the next footstep back.
    if (isRunning) {
        isRunning = false;
        timeBetweenFootsteps = startTimeBetweenFootstepSpawns;
    }
}

void PlayerController::StopWalking() { isWalking = false; }

// Any look direction other than 1 faces left, and a zero velocity only turns the character.
// Exactly half input to either side walks and anything else runs: (0.5, 0) goes to SetWalking, (1,
// 0) to SetRunning.
void PlayerController::CalculateNormalMovement(int lookDirection, Vector2 moveVelocity) {
    SetIsFlipped(lookDirection != 1);
    if (moveVelocity == Vector2::zero) return;
    const Vector3 v(moveVelocity.x, moveVelocity.y, 0.0f);
    if (moveVelocity == Vector2(0.5f, 0.0f) || moveVelocity == Vector2(-0.5f, 0.0f)) {
        SetWalking(v, true);
    } else {
        SetRunning(v, true);
    }
}

void PlayerController::Run(Vector3 direction) {
    // States in which the character cannot act; Walk refuses in the same ones. The direction is
    // not recorded either, so _lastMoveDir keeps the last accepted move.
    if (isDead || isStunned || isParalyzed || isSleeping || isJumpingUp) return;
    _lastMoveDir = direction;
    isRunning = true;
    if (HasEmblem(EmblemTypes::JETPACK)) {
        float facing = direction.x < 0.0f ? -1.0f : 1.0f;
        if (HasEmblem(EmblemTypes::REVERSED_MOVEMENT)) facing = -facing;
        if (facing == -1.0f) SetIsFlipped(false);
        if (Jetpack* active = ActiveJetpack()) active->HandleRun(direction);
    }
}

void PlayerController::Walk(Vector3 direction) {
    if (isDead || isStunned || isParalyzed || isSleeping || isJumpingUp) return;
    _lastMoveDir = direction;
    isRunning = true;
    if (grounded) {
        ShowGroundMove(true);
    } else if (HasEmblem(EmblemTypes::JETPACK)) {
        if (Jetpack* active = ActiveJetpack()) active->HandleRun(direction);
    }
}

void PlayerController::SetDirection(int direction) {
    if (direction != 1 && direction != -1) {
        engine::Debug::Log("Unable to set direction, be sure to pass in either 1 (Right) or -1 (Left)");
        return;
    }
    SetIsFlipped(direction == -1);
}

void PlayerController::Sleep() {
    // A second call returns here, before the animator and the run are touched again.
    if (isSleeping) return;
    PlayerAnimation::SetAnimatorEnabled(animatorReference.Get(), false);
    StopRunning();
    isSleeping = true;
}

// Called per frame while moving, so the timer runs in frame time. With a spacing of 0.5 and frames
// of 0.25 it goes from 0.5 to 0.25 to 0, and the call after that makes the next effect. The state
// is tested here as well because the method can also be called by its registered name.
void PlayerController::SetWalkingVFX() {
    if (isJumping || GetIsOnBalloon() || !grounded) return;
    if (timeBetweenFootsteps <= 0.0f) {
        MakeEffect(playerFootstepEffect, footstepTransform.Get(), kFootstepEffectLife);
        timeBetweenFootsteps = startTimeBetweenFootstepSpawns;
    } else {
        timeBetweenFootsteps -= engine::Time::deltaTime;
    }
}

void PlayerController::Slide() {}

void PlayerController::AddEnergy() { playerEnergy += 1; }

bool PlayerController::CheckOnBalloon() { return GetIsOnBalloon(); }

// ---------------------------------------------------------------- health, death, dash

void PlayerController::GetSetHealth(float value) {
    // The value is the new health, not a change to it. After death it is ignored, which keeps
    // Death from running twice through this path. A value of zero or less skips the hit animation
    // and goes straight to Death.
    if (isDead) return;
    health = value;
    if (value > 0.0f) AnimSetTrigger(Mapped("GetHit"));
    if (health <= 0.0f) {
        engine::Debug::Log("potential bug death 1");
        Death();
    }
}

void PlayerController::Death() {
    engine::GameObject* gameManagerObject = engine::GameObject::FindWithTag("GameManager");
    if (GameManager* gameManager = gameManagerObject ? gameManagerObject->GetComponent<GameManager>() : nullptr) {
        gameManager->DeathScreen();
    } else {
        engine::Debug::Log("No GameManager In Scene!");
    }
    // _vCam itself is kept: Update looks for a camera only when it holds none, so the following is
    // not taken up again.
    PlayerAnimation::Follow(_vCam.Get(), nullptr);
    if (GetIsOnBalloon()) {
        fallenLong = false;
        velocityOffset = 0.0f;
        DropFromBalloon();
        canJump = false;
    }
    // Pending triggers and flags are cleared before the Death trigger is set, so that no earlier
    // animation competes with it. GetHit is reset separately below, as ResetAnimations does not
    // cover it.
    ResetAnimations();
    StopShooting();
    StopRunning();
    isDead = true;
    AnimResetTrigger(Mapped("GetHit"));
    AnimSetTrigger("Death");
    engine::Debug::Log("Death animation");
}

// Only the sign of direction.x counts, and zero pushes left. The lift is always upward at 0.4 of
// the force: a force of 10 gives (10, 4) or (-10, 4). Speed is cleared first, so an ongoing run
// does not add to the push.
void PlayerController::ApplyKnockback(Vector2 direction, float force) {
    velocity = Vector3::zero;
    if (rigidBodyReference) {
        const float s = direction.x > 0.0f ? 1.0f : -1.0f;
        rigidBodyReference->AddForce(Vector2(s * force, 0.4f * force));
    }
}

// Moves the character, then switches on the hit box, which turns itself off again. dashSpeed goes
// to Move without the time step that HandlePlayerStates multiplies in, so it works as a distance
// for this one call and not as a speed per second.
void PlayerController::HandleDash() {
    PlayerAnimation::SetEmitting(trailRenderer.Get(), true);
    isNetworkDashing = true;
    Move(Vector3(GetIsFlipped() ? -dashSpeed : dashSpeed, 0.0f, 0.0f));
    if (_dashHitBox) _dashHitBox->SetActive(true);
    // canDash is read before it is cleared below. The effect is parented to the character, so it
    // travels along, and it is removed when the dash time is over.
    if (canDash && dashEffect) {
        if (engine::GameObject* effect = engine::Instantiate(
                dashEffect, transform->GetPosition(), engine::Quaternion::Euler(0.0f, -90.0f, 0.0f), transform)) {
            Destroy(effect, startDashTime);
        }
    }
    canDash = false;
    networkDashingCoroutine = StartCoroutine(DashCooldown());
}

// ---------------------------------------------------------------- helpers and properties

void PlayerController::Idle() { AnimSetTrigger("Idle"); }

// Brings triggers and flags to a neutral state, including both swing flags. Grounded is only down
// until the next physics step, which sets it from the collisions.
void PlayerController::ResetAnimations() {
    AnimResetTrigger("Idle");
    AnimResetTrigger("BalloonGrab");
    AnimResetTrigger(Mapped("Spin"));
    for (const char* trigger :
         {"Jump", "Flip", "SwingRight", "SwingLeft", "Slide", "LandOnGround", "Fall", "CrashLanding"}) {
        AnimResetTrigger(trigger);
    }
    AnimSetBool(Mapped("SpinBool"), false);
    AnimSetBool("Grounded", false);
    AnimSetBool("Hanging", false);
    AnimSetBool(Mapped("GroundJump"), false);
    AnimSetBool(Mapped("GroundJumpDouble"), false);
    AnimSetBool(Mapped("Running"), false);
    AnimSetBool(Mapped("JumpBool"), false);
    swingingLeft = false;
    swingingRight = false;
}

// An animator without a second layer is left alone by the index test in SetLayerWeight.
void PlayerController::ResetAnimLayerWeight() {
    PlayerAnimation::SetLayerWeight(animatorReference.Get(), 0, 1.0f);
    PlayerAnimation::SetLayerWeight(animatorReference.Get(), 1, 0.0f);
}

void PlayerController::PlayJumpTrails() {
    for (const auto& trail : jumpTrails) PlayerAnimation::SetEmitting(trail.Get(), true);
}

void PlayerController::StopJumpTrails() {
    for (const auto& trail : jumpTrails) PlayerAnimation::SetEmitting(trail.Get(), false);
}

// The effect lasts as long as paralyzedTime, so a change to that value changes both.
void PlayerController::PlayAirSlamEffect() { MakeEffect(playerFallEffect, fallTransform.Get(), paralyzedTime); }

void PlayerController::DisableBoxCollider() {
    // Falls back to a lookup because the kept reference is filled in Start, and the call may come
    // earlier.
    if (auto* box = boxCollider2D ? boxCollider2D.Get() : GetComponent<engine::BoxCollider2D>()) box->SetEnabled(false);
}

void PlayerController::EnableBoxCollider() {
    if (auto* box = boxCollider2D ? boxCollider2D.Get() : GetComponent<engine::BoxCollider2D>()) box->SetEnabled(true);
}

// In these pairs the form without an argument reads and the form with one writes.
engine::Animator* PlayerController::GetSetAnimator() const { return animatorReference.Get(); }
void PlayerController::GetSetAnimator(engine::Animator* animator) { animatorReference = animator; }
engine::GameObject* PlayerController::GetSetLastBalloon() const { return lastBalloon.Get(); }
void PlayerController::GetSetLastBalloon(engine::GameObject* balloon) { lastBalloon = balloon; }

bool PlayerController::GetSwapGun() const {
    return playerInventoryReference && playerInventoryReference->swappingWeapon;
}

engine::GameObject* PlayerController::WasHitBy() const { return _wasHitBy.Get(); }

// A new attacker replaces the old one and restarts the full memory time; null clears it at once.
void PlayerController::WasHitBy(engine::GameObject* attacker) {
    _wasHitBy = attacker;
    if (attacker) _resetHitByTimer = kHitByMemory;
}

// The last entry in ActiveEmblems counts as the most recent. The result is null with no
// controller, an empty list or an empty entry.
engine::GameObject* PlayerController::GetRecentEmblem() const {
    if (!emblemController || emblemController->ActiveEmblems.empty()) return nullptr;
    const Emblem* recent = emblemController->ActiveEmblems.back().Get();
    return recent ? recent->gameObject : nullptr;
}

Jetpack* PlayerController::ActiveJetpack() const {
    return emblemController ? emblemController->ActiveJetpack.Get() : nullptr;
}

bool PlayerController::HasEmblem(EmblemTypes type) const {
    return std::find(activeEmblems.begin(), activeEmblems.end(), type) != activeEmblems.end();
}

// Returns a reference into the table, so the entry must not be removed while the name is in use.
const std::string& PlayerController::Mapped(std::string_view name) const { return targetAnimationParameterNames[name]; }

// Clears the air animations first, then sets Walking and Running as opposites, so one of the two
// is always on.
void PlayerController::ShowGroundMove(bool walking) {
    AnimSetBool(Mapped("SpinBool"), false);
    AnimSetBool(Mapped("JumpBool"), false);
    AnimSetBool(Mapped("GroundJump"), false);
    AnimSetBool(Mapped("GroundJumpDouble"), false);
    AnimResetTrigger(Mapped("Spin"));
    AnimSetBool(Mapped("Walking"), walking);
    AnimSetBool(Mapped("Running"), !walking);
}

void PlayerController::AnimSetBool(std::string_view name, bool value) {
    PlayerAnimation::SetBool(animatorReference.Get(), name, value);
}
void PlayerController::AnimSetFloat(std::string_view name, float value) {
    PlayerAnimation::SetFloat(animatorReference.Get(), name, value);
}
void PlayerController::AnimSetTrigger(std::string_view name) {
    PlayerAnimation::SetTrigger(animatorReference.Get(), name);
}
void PlayerController::AnimResetTrigger(std::string_view name) {
    PlayerAnimation::ResetTrigger(animatorReference.Get(), name);
}

// Looks the canvas up on every call, so it copes with a HUD that is absent or replaced; without a
// canvas or a jump button nothing happens.
void PlayerController::JumpButtonTrigger(std::string_view trigger) {
    GamePlayUI* canvas = gameplayUI ? gameplayUI->GetComponent<GamePlayUI>() : nullptr;
    if (canvas && canvas->jump)
        PlayerAnimation::SetTrigger(PlayerAnimation::AnimatorOn(canvas->jump->gameObject).Get(), trigger);
}

void PlayerController::PlayJumpVoice() {
    // Does nothing until Start has made the manager. In ISoundManager's order the flags mean no
    // loop, no playlist, keep the background music, drop the old sound, return no hash code, and
    // pick at random.
    if (soundManagerReference) {
        soundManagerReference->PlaySound(Enumerators::SoundType::JUMPING_VOICE, 128, -1.0f, nullptr, false, false,
                                         false, true, false, true);
    }
}

void PlayerController::ScheduleAirSlamEffect() { Invoke("PlayAirSlamEffect", kAirSlamEffectDelay); }

// Without a template nothing is made, and without a transform the character's own position is
// used. The effect has no parent, so it stays where it was made while the character moves on.
void PlayerController::MakeEffect(const std::shared_ptr<engine::ObjectTemplate>& effect, engine::Transform* at,
                                  float lifetime) {
    if (!effect) return;
    const Vector3 position = at ? at->GetPosition() : transform->GetPosition();
    if (engine::GameObject* made = engine::Instantiate(effect, position, engine::Quaternion::identity)) {
        Destroy(made, lifetime);
    }
}

// ---------------------------------------------------------------- routines

engine::Routine PlayerController::EnergyRegain() {
    // Raised before the wait so that the following physics steps do not start a second regain. One
    // unit is added per run: with a maximum of 3, energy 1 and a cooldown of 2 seconds, it takes
    // two runs, about 4 seconds, to fill up. The flag comes down at the end, so the routine has to
    // run through.
    energyCoroutineRunning = true;
    co_await engine::WaitForSeconds(energyCooldown);
    AddEnergy();
    energyCoroutineRunning = false;
}

// HandlePlayerStates starts one of these on each step while the offset is above zero, so several
// overlap. Each takes off 0.5 after its wait, and the lower bound absorbs the late ones: 1.0 goes
// to 0.5, then 0, and stays there.
engine::Routine PlayerController::VelocityOffsetRoutine() {
    co_await engine::WaitForSeconds(0.1f);
    velocityOffset = Mathf::Max(0.0f, velocityOffset - 0.5f);
    co_yield nullptr;
}

// Waits out startDashTime, the same span the dash effect lives for, then darkens the trail and
// sets canDash again.
engine::Routine PlayerController::DashCooldown() {
    co_await engine::WaitForSeconds(startDashTime);
    if (rigidBodyReference) rigidBodyReference->drag = 5.0f;
    PlayerAnimation::SetEmitting(trailRenderer.Get(), false);
    dashing = false;
    if (rigidBodyReference) rigidBodyReference->drag = 2.0f;
    canDash = true;
}

// Blocks attacks and slams together for the cooldown. Grabbing a balloon gives canSlam back
// earlier through HandlePlayerStates, while canAttack waits for the end.
engine::Routine PlayerController::AirSlamCooldown() {
    canAttack = false;
    canSlam = false;
    co_await engine::WaitForSeconds(kAirSlamCooldown);
    canAttack = true;
    canSlam = true;
}

} // namespace Tallowick::Wrenfall
