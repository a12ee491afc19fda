#pragma once
// The networked avatar of a match. The local one (its identity is this
// client's) moves at once on the player's input with the story mover, sends
// that input as one message a physics step and keeps, per sent frame, where
// it got to; when the server's state for a frame differs by more than 0.2
// units it snaps there and replays the frames still unanswered. Every other
// avatar follows the server's snapshots: interpolated position, facing,
// shots, swaps, state flags and animator parameters. The server decides
// health, deaths and respawns; the local avatar only counts down 3 seconds.

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/player/PlayerController.hpp"
#include "engine/Coroutine.hpp"
#include "engine/Ref.hpp"
#include "engine/Routine.hpp"
#include "engine/Vector2.hpp"
#include "engine/Vector3.hpp"
#include "engine/animation/AnimatorControllerParameter.hpp"
#include "multiplayer/MPEmblemType.hpp"
#include "multiplayer/ReconciliationInfo.hpp"
#include "net/messages/AnimationData.hpp"
#include "net/messages/AnimatorTypeContainer.hpp"
#include "net/messages/PlayerInputData.hpp"
#include "net/messages/PlayerUpdateData.hpp"
#include "net/messages/ShootingAngleData.hpp"
#include "net/messages/ShootingAnimationData.hpp"

namespace engine {
class ObjectTemplate;
class Material;
} // namespace engine

namespace Tallowick::Wrenfall {

class ClientBalloonController;
class ClientPlayerInventory;
class GameModeOverlay;
class NetworkIdentity;
class PlayerInterpolation;

class ClientPlayerController : public PlayerController {
public:
    using AnimationEntry = std::pair<std::string, AnimatorTypeContainer>;

    static constexpr std::uint16_t NoBalloonId = 99;
    static constexpr std::int32_t NoSwap = 3;
    static constexpr float CorrectionThreshold = 0.2f;
    static constexpr float RespawnCountdownSeconds = 3.0f;
    static constexpr float DamageFlashSeconds = 0.2f;
    static inline const engine::Vector3 FallbackRespawn{-0.96f, 60.4f, 0.0f};

    // ---- story-mode virtual operations replaced here
    void Start() override;
    void Awake() override;
    void FindGameobjects() override;
    void Update() override;
    void FixedUpdate() override;
    void HandlePlayerStates() override;
    void UpdatePlayerHealthUI() override;
    void Jump(bool isDoubleJump) override;
    void Move(engine::Vector3 displacement) override;
    void Swinging(int direction) override;
    void Melee(bool remoteUpdate) override;
    // The server decides every hit: story contacts and local damage do nothing.
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void TakeDamage(float amount, DamageType damageType, engine::GameObject* attacker) override;
    void Death() override;

    // ---- input requests (the networked input manager and the keys call these)
    void NetworkMove(float x, float y);
    void NetworkedJump(bool isDoubleJump);
    void NetworkedMelee();
    void NetworkedSwinging(int direction);

    // ---- prediction and reconciliation
    void AddedNewUpdatesFromServerToReconciliationList(std::vector<PlayerUpdateData> updates);
    void Reconciliate(const std::vector<PlayerUpdateData>& updates);
    void GetCurrentAnimationState();
    void NetworkingCheckIfPlayerIsOnBallon();
    void ResetSelfAndBallonIfIsOn();
    void AscendWithPlayer();
    void DescendWithPlayer();
    void SetVelocityToZero();
    // The animator entries that changed since the last message.
    AnimationData BuildAnimationDelta();

    // ---- lifecycle and remote players
    void Initialize(std::uint16_t id, const std::string& name, engine::Vector3 position, std::uint16_t rotation);
    void UpdateRemotePlayer(const std::vector<PlayerUpdateData>& updates);
    void UpdateRegularAnimations(const AnimationData& data);
    void UpdateShootingAnimations(const ShootingAnimationData& data);
    void UpdateShootingAngle(const ShootingAngleData& data);
    void RespawnRemotePlayer();
    void SetDefaultMaterials();
    void SetCustomMaterial(const std::shared_ptr<engine::Material>& material);
    void SetMaterialForDuration(std::shared_ptr<engine::Material> material, float seconds);
    void PlayDamageEffect();
    void GetDefaultMaterials();
    void StopFiringWeapons();
    void SpawnDeathEffectsAndDisablePlayerOnDeath();

    bool IsLocal() const;
    std::uint16_t ClientId() const;
    NetworkIdentity* Identity() const { return networkIdentity.Get(); }
    ClientBalloonController* ControlledBalloon() const { return clientControlledBalloon.Get(); }
    void SetControlledBalloon(ClientBalloonController* balloon);

    // ---- prediction state
    engine::Ref<NetworkIdentity> networkIdentity;
    std::uint32_t simulationFrame = 0;
    engine::Vector3 networkedVelocity;
    std::array<bool, 2> NetworkedJumps{};
    std::array<bool, 3> NetworkedSwings{};
    bool startedNetworkedMelee = false;
    bool networkedNormalMelee = false;
    std::int32_t networkedWeaponSwap = -1;
    // Set by the balloon when it takes the avatar.
    engine::Ref<ClientBalloonController> clientControlledBalloon;
    std::uint16_t controlledBallonId = 0;
    float ballonVelocity = 10.0f;
    bool startFromBallonLandingRejection = false;
    bool justRevived = false;
    std::deque<ReconciliationInfo> reconciliationHistory;
    std::vector<std::vector<PlayerUpdateData>> serverSimulationStates;
    std::vector<AnimationEntry> currentAnimationStates;
    std::vector<AnimationEntry> networkedAnimations;
    std::vector<engine::AnimatorControllerParameter> animationParameters;
    bool didJustStoppedFiring = false;
    // The last message sent, for the tests and the log.
    PlayerInputData lastSentInput;

    // ---- lifecycle state
    engine::Vector2 respawnPos;
    std::int32_t respawnRot = 0;
    engine::Ref<PlayerInterpolation> playerInterpolation;
    engine::Ref<engine::GameObject> nameCanvas;
    std::vector<std::shared_ptr<engine::ObjectTemplate>> playerDeathEffects;
    std::vector<std::shared_ptr<engine::Material>> defaultHairMaterials;
    std::vector<std::shared_ptr<engine::Material>> defaultSkinMaterials;
    std::vector<engine::Ref<engine::SkinnedMeshRenderer>> skinnedMeshRenderers;
    float lastShootingAngle = 0.0f;
    float nextShootingAngle = 0.0f;
    float shootingAngleLerp = 1.0f;
    engine::Coroutine playDamageEffectCoroutine;
    float initialAttackCoolDownTime = 0.0f;
    std::string LoadutsCode = "01_02_01_02_01_02_01_02>1";
    std::vector<MPEmblemType> activeMPEmblems;
    engine::Ref<GameModeOverlay> gameModeOverlay;
    engine::Ref<engine::GameObject> meleeHitBox;
    double respawnTime = 0.0;

protected:
    bool HasNetworkedVariant() const override { return true; }

private:
    void ClearInput();
    void GroundStep(std::array<bool, 10>& keys);
    void BalloonStep(std::array<bool, 10>& keys);
    void SendInput(const std::array<bool, 10>& keys, std::uint16_t ownedBalloonId, AnimationData animation);
    std::array<bool, 10> KeyFlags() const;
    std::array<bool, 10> StateFlags() const;
    void DestroyHingeJoints();
    void ResetRotationToBalloonFree();
    void PlaceAt(engine::Vector2 position, std::int32_t rotation);
    void ShowBody(bool visible);
    bool MatchStarted() const;
    bool MatchEnded() const;
    engine::Routine ReSpawnAfterTimer();
    engine::Routine MaterialForDuration(std::shared_ptr<engine::Material> material, float seconds);
    engine::Routine MeleeHitBoxesOff(float seconds);

    // Sum of this step's own moves; replays add nothing.
    engine::Vector3 stepDisplacement_;
    bool replaying_ = false;
    bool reportedShotWithoutSpawnData_ = false;
};

} // namespace Tallowick::Wrenfall
