#pragma once
// The story-mode player character. It keeps its own velocity, adds gravity
// every physics step and hands velocity x step to its ray-cast mover (Move),
// which clips the displacement against terrain and enemies and moves the
// object by its transform. The 2D body acts only on a balloon, for knockback,
// spike pushes and dash drag. Enemies, hazards and projectiles hurt it only
// through its health operations; it fights back by melee, dash, air slam and
// the gun pose. The networked character derives from this class and replaces
// the virtual operations below, in this slot order.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/common/Enumerators.hpp"
#include "core/player/BaseWrenfallCharacter.hpp"
#include "core/player/CollisionInfo.hpp"
#include "core/player/ISoundManager.hpp"
#include "core/player/RaycastOrigins.hpp"
#include "engine/Coroutine.hpp"
#include "engine/LayerMask.hpp"
#include "engine/Ref.hpp"
#include "engine/Routine.hpp"
#include "engine/Vector2.hpp"
#include "engine/Vector3.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/SkinnedMeshRenderer.hpp"
#include "engine/render/TrailRenderer.hpp"
#include "engine/render/VirtualCamera.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Text.hpp"

namespace engine {
class Animator;
class BoxCollider2D;
class CanvasGroup;
class GameObject;
class Image;
class Material;
class ObjectTemplate;
class ParticleSystem;
class Rigidbody2D;
class SkinnedMeshRenderer;
class Slider;
class Text;
class TrailRenderer;
class Transform;
class Collision2D;
class Collider2D;
class HingeJoint2D;
} // namespace engine

namespace Tallowick::Wrenfall {

class EmblemController;
class Jetpack;
class PlayerInventory;
class StatsTracker;
class WeaponMetrics;

class PlayerController : public BaseWrenfallCharacter {
public:
    using EmblemTypes = Enumerators::EmblemTypes;
    using DamageType = Enumerators::DamageType;

    static constexpr float skinWidth = 0.015f;
    static constexpr float damageEffectMaxTime = 0.5f;

    PlayerController();
    ~PlayerController() override;

    // ---- virtual operations, in slot order
    // On start: set-up of rays, jump physics, name map, sounds and collaborators.
    void Start() override;
    // On creation: idle income on, player finder.
    void Awake() override;
    virtual void FindGameobjects();
    void Update() override;
    virtual void UpdateDistanceTravelled();
    void FixedUpdate() override;
    // The physics step's state update; calls Move.
    virtual void HandlePlayerStates();
    // Wakes the floating health bar (hits, balloon contacts, the spike push).
    virtual void HealthFadeReset();
    // Every frame: the bar follows the character, shows health / 100 and fades.
    virtual void UpdatePlayerHealthUI();
    virtual void Jump(bool isDoubleJump);
    // Clips the displacement (world units for this step) and moves the object.
    virtual void Move(engine::Vector3 displacement);
    // One push per held direction (-1, 0 re-arms, 1) while hanging on a balloon.
    virtual void Swinging(int direction);
    // A punch with a dash while the dash is ready; remoteUpdate replays a remote attack.
    virtual void Melee(bool remoteUpdate);
    // Deadly areas and crates.
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    // The power-ups decide whether a hit lands; attacker may be null.
    virtual void TakeDamage(float amount, DamageType damageType, engine::GameObject* attacker);
    virtual void Death();
    virtual void ApplyKnockback(engine::Vector2 direction, float force);
    virtual void HandleDash();
    virtual void CalculateNormalMovement(int lookDirection, engine::Vector2 moveVelocity);

    // ---- collision mover
    void CalculateRaySpacing();
    void UpdateRaycastOrigins();
    void HorizontalCollisions(engine::Vector3& displacement);
    void VerticalCollisions(engine::Vector3& displacement);
    void DescendSlope(engine::Vector3& displacement);
    bool IsPlatformEdge();

    // ---- movement input and states
    void SetRunning(engine::Vector3 v, bool isSetByInput);
    void SetWalking(engine::Vector3 v, bool isSetByInput);
    void StopRunning();
    void StopWalking();
    void Run(engine::Vector3 direction);
    void Walk(engine::Vector3 direction);
    void SetDirection(int direction);
    void Sleep();
    void SetWalkingVFX();
    void Slide();
    void AddEnergy();
    bool CheckOnBalloon();

    // ---- jumps and falls
    void AddJumpVelocity(engine::Vector3 unused);
    void TrampolineJump();
    void Fall();
    void JumpingUp();
    void OnCollisionEnter2D(engine::Collision2D& collision) override;

    // ---- animation helpers
    void Idle();
    void ResetAnimations();
    void ResetAnimLayerWeight();
    void PlayJumpTrails();
    void StopJumpTrails();
    void StopShooting();
    void PlayAirSlamEffect();
    void DropFromBalloon();
    void AutomaticSwinging();
    void StartSpikeThruster();
    // The collision mover's box off / on (the level end switches it off).
    void DisableBoxCollider();
    void EnableBoxCollider();

    // ---- combat
    void MeleeAirSlam();
    // Only the dash move, for a replayed remote dash.
    void NetworkingReplayingHandleDash();
    bool IsAnimationPlaying(int layer, int stateHash);
    float GetCurrentAnimationLength(int layer);
    // The gun pose (the fire control drives it while a gun fires); StopShooting ends it.
    bool CheckIfShooting() const { return isShooting; }
    void Shooting(engine::Vector3 tapDirection);
    void GunChange();
    void StopSlide();
    // Pulls the uncollected coins in view towards the character at `speed` units a second.
    void DoCoinMagnetism(float speed);

    // ---- health and status
    void AddHealth(float amount);
    bool CheckIfDead() const { return isDead; }
    void StunPlayer(float seconds);
    void SlowDown(float seconds, float speedMultiplier);
    // ticks hits one second apart, each damagePercentage of the health left.
    void StartBurn(engine::GameObject* attacker, float damagePercentage, int ticks);
    // Called repeatedly by content: the first call paralyses, later ones count the time.
    void Paralyzed();
    void TimeTravelHealth();
    void IncreaseDamageScale(float amount);
    void DecreaseScale(float amount);
    void StopSpikeThruster();
    void OnCollisionStay2D(engine::Collision2D& collision) override;
    void OnCollisionExit2D(engine::Collision2D& collision) override;

    // ---- balloons (Swinging, AutomaticSwinging and DropFromBalloon above)
    // The hinge joint to a balloon, or null. A joint being destroyed already counts as gone:
    // the engine removes it only at the end of the frame.
    engine::HingeJoint2D* BalloonJoint() const;

    // ---- properties
    float GetDashDamage() const { return dashDamage; }
    bool HasDashHitEnemy() const { return _hasDashHitEnemy; }
    void HasDashHitEnemy(bool value) { _hasDashHitEnemy = value; }
    bool IsDamagedBySpikes() const { return _isDamagedBySpikes; }
    void IsDamagedBySpikes(bool value) { _isDamagedBySpikes = value; }
    engine::Animator* GetSetAnimator() const;
    void GetSetAnimator(engine::Animator* animator);
    const std::vector<EmblemTypes>& GetActiveEmblems() const { return activeEmblems; }
    engine::Vector2 GetSetDoubleJumpVelocity() const { return doubleJumpVelocity; }
    void GetSetDoubleJumpVelocity(engine::Vector2 value) { doubleJumpVelocity = value; }
    engine::Vector2 GetVelocity() const { return {velocity.x, velocity.y}; }
    ISoundManager* GetSoundManager() const { return soundManagerReference.get(); }
    engine::GameObject* GetSetLastBalloon() const;
    void GetSetLastBalloon(engine::GameObject* balloon);
    std::uint16_t Get_networkId() const { return _networkId; }
    bool GetIsWalking() const { return isWalking; }
    bool IsRunning() const { return isRunning; }
    bool GetIsRunning() const { return isRunning; }
    bool GetIsJumping() const { return isJumping; }
    bool IsJumping() const { return isJumping; }
    bool GetGrounded() const { return grounded; }
    bool Grounded() const { return grounded; }
    bool GetIsPunching() const { return isPunching; }
    bool GetIsDashing() const { return dashing; }
    bool GetIsSlamming() const { return _isSlamming; }
    bool CoinCollected() const { return _coinCollectedBool; }
    void CoinCollected(bool value) { _coinCollectedBool = value; }
    bool GetIsOnBalloon() const { return isOnBalloon_; }
    void SetIsOnBalloon(bool value) { isOnBalloon_ = value; }
    bool GetSetIsStunned() const { return isStunned; }
    void GetSetIsStunned(bool value) { isStunned = value; }
    bool GetIsFlipped() const { return isFlipped_; }
    void SetIsFlipped(bool value) { isFlipped_ = value; }
    bool GetIsVulnerable() const { return isVulnerable_; }
    void SetIsVulnerable(bool value) { isVulnerable_ = value; }
    bool HasJustLanded() const { return _hasJustLanded; }
    void HasJustLanded(bool value) { _hasJustLanded = value; }
    bool IsDead() const { return isDead; }
    float GetSetRunSpeed() const { return runSpeed; }
    void GetSetRunSpeed(float value) { runSpeed = value; }
    float GetSetDamage() const { return damage; }
    void GetSetDamage(float value) { damage = value; }
    bool GetIsIdling() const { return !isWalking && !isRunning && !isJumping && !dashing; }
    // The object of the emblem picked up last among those in use; null when none is.
    engine::GameObject* GetRecentEmblem() const;
    bool GetSwapGun() const;
    engine::GameObject* WasHitBy() const;
    void WasHitBy(engine::GameObject* attacker);
    float GetSetHealth() const { return health; }
    void GetSetHealth(float value);
    bool HasEmblem(EmblemTypes type) const;
    // The jetpack emblem in use; null when none is.
    Jetpack* ActiveJetpack() const;

    // ---- fields, in declaration order
    float fallTimeTestValue = 0.5f;
    std::uint16_t Team = 0;
    std::uint16_t CaptureTheFlyScore = 0;
    bool hasFly = false;
    engine::Ref<engine::VirtualCamera> _vCam;
    engine::Vector3 networkingRecordedMovement;
    engine::Ref<engine::Slider> breakoutSlider;
    engine::Ref<engine::Text> breakoutPercentage;
    // The power-up controller on this object.
    engine::Ref<EmblemController> emblemController;
    std::vector<EmblemTypes> activeEmblems;
    engine::Ref<engine::BoxCollider2D> specAttackCollider;
    engine::Ref<engine::BoxCollider2D> normAttackCollider;
    std::unique_ptr<ISoundManager> soundManagerReference;
    engine::Vector3 lastYPosition;
    engine::Ref<engine::Animator> animatorReference;
    engine::Ref<engine::TrailRenderer> trailRenderer;
    engine::Ref<engine::Rigidbody2D> rigidBodyReference;
    engine::Ref<engine::BoxCollider2D> boxCollider2D;
    // The in-level inventory on this object, asked about weapon swaps.
    engine::Ref<PlayerInventory> playerInventoryReference;
    float sleepBreakoutTapAmount = 0.0f;
    float sleepBreakoutSpeed = 0.0f;
    float health = 1000.0f;
    float sleepBreakoutAmount = 0.0f;
    float runSpeed = 6.0f;
    float velocityOffset = 0.0f;
    float damage = 1.0f;
    float attackCooldown = 1.0f;
    float healthProgress = 0.0f;
    float undergroundValue = -50.0f;
    float shootAngle = 0.0f;
    float paralyzedTimer = 0.0f;
    float paralyzedTime = 3.0f;
    float damageScale = 1.0f;
    float meleeDamageScale = 1.0f;
    float jumpUpDelay = 0.0f;
    int jumpCount = 0;
    float timeSinceLastInput = 0.0f;
    float healthBarFadeTime = 5.0f;
    engine::Vector3 lastPosition;
    float dashSpeed = 7.5f;
    float startDashTime = 1.0f;
    float dashDamage = 10.0f;
    float slamDamage = 50.0f;
    float energyCooldown = 1.0f;
    int maxEnergy = 0;
    float health5SecondsAgo = 0.0f;
    float health10SecondsAgo = 0.0f;
    float fallTime = 0.0f;
    float jumpUpTimer = 0.0f;
    float fallHeightToCrash = 6.0f;
    float damageEffectTimer = 0.0f;
    int effectSpeed = 120;
    int meleeAnimHash = 0;
    int animationLayer = 0;
    std::vector<engine::Ref<engine::GameObject>> _coinsInLevel;
    engine::LayerMask collisionMask;
    engine::LayerMask monsterCollisionMask;
    int horizontalRayCount = 4;
    int verticalRayCount = 4;
    float _maxClimbAngle = 80.0f;
    float _maxDescendAngle = 75.0f;
    float _horizontalRaySpacing = 0.0f;
    float _verticalRaySpacing = 0.0f;
    float _accelerationTimeAirborne = 0.2f;
    float _accelerationTmeGrounded = 0.1f;
    float moveSpeed = 8.0f;
    float jumpHeight = 3.0f;
    float doubleJumpHeight = 3.3f;
    float timeToJumpApex = 0.4f;
    float timeToDoubleJumpApex = 0.4f;
    float _spikeThrust = 0.0f;
    float _baseThrustTimer = 0.0f;
    float _thrustTimer = 0.0f;
    bool _startSpikeThrustTimer = false;
    bool _thrustPlayer = false;
    bool _isOnVerticalSpikes = false;
    bool _isOnHorizontalSpikes = false;
    bool _isDamagedBySpikes = false;
    float gravity = 0.0f;
    float _jumpVelocity = 0.0f;
    float _doubleJumpVelocity = 0.0f;
    engine::Vector3 velocity;
    engine::Vector3 input;
    float _velocityXSmoothing = 0.0f;
    RaycastOrigins raycastOrigins;
    CollisionInfo collisions;
    int lastDirection = 0;
    int lastSwingDirection = 0;
    std::vector<engine::Ref<engine::SkinnedMeshRenderer>> _playerSkinRenderer;
    std::vector<engine::Ref<engine::SkinnedMeshRenderer>> _playerHairRenderer;
    std::shared_ptr<engine::Material> _skinMaterial;
    std::shared_ptr<engine::Material> _hairMaterial;
    std::shared_ptr<engine::Material> _redFlashMaterial;
    bool isStunned = false;
    bool isInput = false;
    bool hasJumpedUp = false;
    bool fallenLong = false;
    bool hitUnderside = false;
    bool hasReachedJumpUpY = false;
    bool isjumpingBack = false;
    bool touchedGround = false;
    bool swingingLeft = false;
    bool swingingRight = false;
    bool onMonsterVertical = false;
    bool onMonsterHorizontal = false;
    bool startShoot = false;
    bool isJumpingUp = false;
    bool isDoubleJumping = false;
    bool grounded = false;
    bool isInAir = false;
    bool isApplyingSpikeDamage = false;
    bool dashing = false;
    bool isPunching = false;
    bool isJumping = false;
    bool isRunning = false;
    bool isWalking = false;
    bool isSleeping = false;
    bool isDead = false;
    bool isParalyzed = false;
    bool canDamage = false;
    bool canAttack = true;
    bool automaticSwinging = false;
    bool canJump = true;
    // Starts clear: set, no balloon hang could ever lift (only its own cool-down clears it).
    bool balloonJump = false;
    bool isUsingJetpack = false;
    bool isShooting = false;
    bool _coinCollectedBool = false;
    engine::Vector2 lastHangPos;
    engine::Vector2 jumpVelocity{0.0f, 4.0f};
    engine::Vector2 specialJumpVelocity{0.0f, 4.0f};
    engine::Vector2 doubleJumpVelocity{0.0f, 6.0f};
    engine::Vector2 swingVelocty{50.0f, 0.0f};
    engine::Ref<engine::GameObject> breakoutUI;
    engine::Ref<engine::GameObject> lastBalloon;
    engine::Ref<engine::GameObject> healthCanvas;
    engine::Ref<engine::GameObject> healthBar;
    engine::Ref<engine::GameObject> damageBar;
    engine::Ref<engine::Image> healthBarFill;
    engine::Ref<engine::Image> damageBarFill;
    engine::Ref<engine::GameObject> gameplayUI;
    std::shared_ptr<engine::ObjectTemplate> gameplayUIPrefab;
    std::string currentWeapon = "Default Gun";
    std::string healthCanvasUIObjectName = "HealthBar_Canvas";
    std::string healthBarUIObjectName = "FullHealthBig";
    std::string damageBarUIObjectName = "EmptyHealthBig";
    bool canDash = true;
    bool canSlam = true;
    bool _isSlamming = false;
    bool _canBallonGrab = true;
    bool _isSlowed = false;
    bool _hasJustLanded = false;
    bool _hasDashHitEnemy = false;
    engine::LayerMask _platformEdgeLayerMask;
    engine::Ref<engine::Text> playerEnergyText;
    int playerEnergy = 2;
    engine::Vector3 _lastMoveDir;
    float dashTime = 1.2f;
    bool isKeyInput = false;
    // The level statistics on the game manager's object.
    engine::Ref<StatsTracker> stats;
    bool shotHappened = false;
    std::shared_ptr<engine::ObjectTemplate> dashEffect;
    std::shared_ptr<engine::ObjectTemplate> playerFallEffect;
    std::shared_ptr<engine::ObjectTemplate> playerFootstepEffect;
    engine::Ref<engine::GameObject> playerJumpEffect;
    engine::Ref<engine::GameObject> playerMeleeSlashEffect;
    engine::Ref<engine::Transform> fallTransform;
    engine::Ref<engine::Transform> footstepTransform;
    std::vector<engine::Ref<engine::TrailRenderer>> jumpTrails;
    std::vector<engine::Ref<engine::ParticleSystem>> meleeSlashEffect;
    engine::Ref<engine::GameObject> _dashHitBox;
    bool _isOwn = false;
    std::uint16_t _networkId = 0;
    std::string _networkName;
    bool isNetworkDashing = false;
    engine::Coroutine networkDashingCoroutine;
    engine::Ref<engine::GameObject> _wasHitBy;
    float _resetHitByTimer = 0.0f;

private:
    bool isOnBalloon_ = false;
    bool isFlipped_ = false;
    bool isVulnerable_ = false;

public:
    bool energyCoroutineRunning = false;
    float timeBetweenFootsteps = 0.0f;
    float startTimeBetweenFootstepSpawns = 0.0f;
    float BaseRunSpeed = 6.0f;

protected:
    // Routines
    engine::Routine EnergyRegain();
    engine::Routine VelocityOffsetRoutine();
    engine::Routine BalloonJumpCooldown();
    engine::Routine LongFallCheck();
    engine::Routine DashCooldown();
    engine::Routine AirSlamCooldown();
    engine::Routine MeleeHitBoxRoutine(float seconds);
    engine::Routine AttackCooldownRoutine();
    engine::Routine CoinPull(engine::Ref<engine::GameObject> coin, float speed);
    engine::Routine HealthSnapshots();
    engine::Routine StunRoutine(float seconds);
    engine::Routine SlowDownRoutine(float seconds, float speedMultiplier);
    engine::Routine BurnRoutine(engine::Ref<engine::GameObject> attacker, float damagePercentage, int ticks);
    // The body of TakeDamage; a hit that comes without attacker as a matter of course (a burn
    // outliving the shot that lit it) is not reported as a missing attacker.
    void Hurt(float amount, DamageType damageType, engine::GameObject* attacker, bool attackerExpected);
    engine::Routine SpikePush();
    // Sets `material` (none: the normal ones) on hair and skin; a duration above 0 flashes it.
    engine::Routine MaterialRoutine(std::shared_ptr<engine::Material> material, float duration);

    // Animation through the model's animator, when there is one.
    void AnimSetBool(std::string_view name, bool value);
    void AnimSetFloat(std::string_view name, float value);
    void AnimSetTrigger(std::string_view name);
    void AnimResetTrigger(std::string_view name);
    // Ground move flags: the jump flags off, walking or running on.
    void ShowGroundMove(bool walking);
    // The name in this character's state machine for an operation's name.
    const std::string& Mapped(std::string_view name) const;
    // The in-game canvas's jump button animator (Normal / Disabled).
    void JumpButtonTrigger(std::string_view trigger);
    // True for the networked character, which overrides this.
    virtual bool HasNetworkedVariant() const { return false; }
    void PlayJumpVoice();
    void ScheduleAirSlamEffect();
    void MakeEffect(const std::shared_ptr<engine::ObjectTemplate>& effect, engine::Transform* at, float lifetime);
    // Casts one ray; hits on this character's own colliders are skipped.
    struct RayHit {
        bool hit = false;
        float distance = 0.0f;
        engine::Vector2 normal;
        engine::GameObject* object = nullptr;
    };
    RayHit CastRay(engine::Vector2 origin, engine::Vector2 direction, float length, int layerMask) const;
    // Health-bar transparency: the canvas group above the bar.
    engine::CanvasGroup* HealthBarGroup() const;
    // The active gun fire control among the children, or null.
    const WeaponMetrics* HeldGun() const;
    // True when the collision's object carries a spike hazard.
    static bool IsSpikeHazard(const engine::Collision2D& collision);
    // Refusals shared by melee and slam.
    bool CannotAttack() const;

    bool keyInputLastStep_ = false;
};

} // namespace Tallowick::Wrenfall
