/*
 * Brings a networked avatar into a match, refreshes what it shows each frame, applies the server's
 * snapshots and takes it through death and respawn. Initialize gives the avatar the identity on
 * which IsLocal and ClientId rest. Snapshots set flags, animator values and a target angle, and
 * Update blends towards that angle. isDead closes Update and the animation messages until a
 * respawn path clears it: a countdown for the local avatar, a direct call for a remote one. Both
 * paths read respawnPos, so it must be filled in before they place the avatar.
 */
#include "multiplayer/ClientPlayerController.hpp"

// Creation, start, initialisation, the per-frame presentation, health
// display, damage flash, death and both respawns of a networked avatar.

#include <algorithm>
#include <cmath>

#include "core/inventory/PlayerFinder.hpp"
#include "engine/Debug.hpp"
#include "engine/GameObject.hpp"
#include "engine/Mathf.hpp"
#include "engine/NumberText.hpp"
#include "engine/Quaternion.hpp"
#include "engine/Random.hpp"
#include "engine/Time.hpp"
#include "engine/Transform.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/content/Instantiate.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "engine/physics2d/BoxCollider2D.hpp"
#include "engine/physics2d/CircleCollider2D.hpp"
#include "engine/physics2d/Rigidbody2D.hpp"
#include "engine/render/SkinnedMeshRenderer.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "levels/flow/MinimapScript.hpp"
#include "multiplayer/ClientBalloonController.hpp"
#include "multiplayer/ClientGameManager.hpp"
#include "multiplayer/ClientPlayerInventory.hpp"
#include "multiplayer/ClientWeaponMetrics.hpp"
#include "multiplayer/GameModeOverlay.hpp"
#include "multiplayer/NetworkedGamePlayUI.hpp"
#include "multiplayer/NetworkingUIManager.hpp"
#include "multiplayer/PlayerInterpolation.hpp"
#include "net/GlobalClientManager.hpp"
#include "net/NetworkIdentity.hpp"

namespace Tallowick::Wrenfall {

using engine::Vector2;
using engine::Vector3;

namespace {

// The strings are separate from the C++ member names, so renaming a member does not change the
// name its field is registered under.
const auto registration = engine::Register<ClientPlayerController>("ClientPlayerController")
                              .Base<PlayerController>()
                              .Field("ballonVelocity", &ClientPlayerController::ballonVelocity)
                              .Field("playerInterpolation", &ClientPlayerController::playerInterpolation)
                              .Field("nameCanvas", &ClientPlayerController::nameCanvas)
                              .Field("playerDeathEffects", &ClientPlayerController::playerDeathEffects)
                              .Field("LoadutsCode", &ClientPlayerController::LoadutsCode)
                              .Field("gameModeOverlay", &ClientPlayerController::gameModeOverlay)
                              .Field("meleeHitBox", &ClientPlayerController::meleeHitBox)
                              .Field("healthCanvas", &ClientPlayerController::healthCanvas)
                              .Field("healthBar", &ClientPlayerController::healthBar)
                              .Field("damageBar", &ClientPlayerController::damageBar);

// Seconds, passed to Destroy as the delay before a spawned effect goes.
constexpr float kDeathEffectLife = 1.0f;
// Blend progress per second: at 6 a full turn of the angle takes 1/6 s, or ten frames of 0.1 each
// at 60 frames a second.
constexpr float kShootingAngleBlendRate = 6.0f;
// Must equal the number of flags StateFlags packs, since UpdateRemotePlayer reads indexes 0 to 9
// once the size matches.
constexpr int kStateFlagCount = 10;

std::string Text(float value) { return engine::NumberText::ToString(value); }

void SetVisible(engine::GameObject* object, bool visible) {
    if (object) object->SetActive(visible);
}

} // namespace

// ---------------------------------------------------------------- creation and start

void ClientPlayerController::Awake() {
    // The story creation (idle income, a finder of its own) is not run: the match has its finder.
    networkIdentity = GetComponent<NetworkIdentity>();
    // Without a finder the avatar is simply not listed. The loadout manager is filled only while
    // empty, so the first avatar to wake with an inventory supplies it and later ones leave it
    // alone.
    if (PlayerFinder* finder = PlayerFinder::Instance()) {
        finder->playerControllers.emplace_back(this);
        if (!finder->loadoutManager) finder->loadoutManager = GetComponent<PlayerInventory>();
    }
}

// The base start runs first, and the lines after it replace or complete what it set up.
void ClientPlayerController::Start() {
    PlayerController::Start();
    // Melee overwrites attackCooldown with the length of the punch clip, so the configured value
    // is kept here for the case where no clip is playing.
    initialAttackCoolDownTime = attackCooldown;
    if (auto* inventory = GetComponent<ClientPlayerInventory>()) playerInventoryReference = inventory;
    if (!animatorReference) {
        engine::Debug::Log("Animator is null");
        animatorReference = GetComponentInChildren<engine::Animator>();
        if (!animatorReference) engine::Debug::Log("Animator is null again");
    }
    engine::Debug::Log("start got called for client with id " + std::to_string(ClientId()));
    // This cached list is the filter for incoming animator entries: UpdateRegularAnimations drops
    // names that are not in it, so while it is empty no entry is applied.
    if (animatorReference) animationParameters = animatorReference->GetParameters();
    GetCurrentAnimationState();
    // Emptied first so that a repeated start does not list a renderer twice.
    skinnedMeshRenderers.clear();
    for (auto* renderer : GetComponentsInChildren<engine::SkinnedMeshRenderer>(true)) {
        skinnedMeshRenderers.emplace_back(renderer);
    }
    // Has to run before any flash, because whatever the renderers wear at this moment is what
    // SetDefaultMaterials restores later.
    GetDefaultMaterials();
}

void ClientPlayerController::FindGameobjects() {
    // The fills are looked up once here; UpdatePlayerHealthUI uses the cached image and leaves the
    // bar unchanged while it is null.
    if (healthBar) healthBarFill = healthBar->GetComponent<engine::Image>();
    if (damageBar) damageBarFill = damageBar->GetComponent<engine::Image>();
    // Both bars start level, so no damage shows before the first hit.
    if (damageBarFill && healthBarFill) damageBarFill->fillAmount = healthBarFill->fillAmount;
    _coinsInLevel.clear();
    for (engine::GameObject* coin : engine::GameObject::FindGameObjectsWithTag("Coin"))
        _coinsInLevel.emplace_back(coin);
    // Remote avatars run this method too, hence the test: the minimap cycle is started for this
    // client's own avatar.
    if (engine::GameObject* minimap = engine::GameObject::Find("Minimap"); minimap && IsLocal()) {
        if (auto* script = minimap->GetComponent<MinimapScript>()) script->StartCycle();
    }
}

void ClientPlayerController::Initialize(std::uint16_t id, const std::string& name, Vector3 position,
                                        std::uint16_t rotation) {
    // The identity may already be known from Awake, may sit on the object, or may have to be
    // added. After these two lines it can be used without a test.
    if (!networkIdentity) networkIdentity = GetComponent<NetworkIdentity>();
    if (!networkIdentity) networkIdentity = gameObject->AddComponent<NetworkIdentity>();
    // The id is set before IsControlling is asked further down.
    networkIdentity->SetControllerID(id);
    networkIdentity->networkName = name;

    transform->SetLocalPosition(position);
    // Only 0 and 1 are kept as a direction; any other value becomes -1, so 2 gives -1. PlaceAt
    // applies the same mapping on respawn.
    lastDirection = rotation <= 1 ? rotation : -1;
    // A remote avatar would otherwise blend from the origin until its first snapshot.
    if (playerInterpolation) {
        PlayerUpdateData spawn;
        spawn.Id = id;
        spawn.Position = {position.x, position.y};
        // The same snapshot serves as both arguments, so there is no distance between them to
        // blend over.
        playerInterpolation->RefreshToPosition(spawn, spawn);
    }

    const GlobalClientManager* manager = GlobalClientManager::Instance();
    // Without a client manager the own id counts as 0.
    const std::uint16_t ownId = manager ? manager->PlayerId : 0;
    engine::Debug::Log("newID is " + std::to_string(id) + " ,GlobalClientManager.Instance.PlayerId " +
                       std::to_string(ownId));
    // Both conditions must hold before the HUD is bound to this object: the identity says it is
    // controlled here, and the id given matches this client's.
    if (networkIdentity->IsControlling() && id == ownId) {
        if (NetworkedGamePlayUI* ui = NetworkedGamePlayUI::Instance())
            ui->InitGamePlayUIToBeReadyForMultiplayer(gameObject);
        else
            engine::Debug::LogError("ClientPlayerController script # NetworkedGamePlayUI.Instance cannot be null");
    }
}

// ---------------------------------------------------------------- every frame

void ClientPlayerController::Update() {
    // The display stands still before the start, after the end and while dead. A missing game
    // manager counts as not started, so it stops here too.
    if (isDead || !MatchStarted() || MatchEnded()) return;
    UpdatePlayerHealthUI();
    if (IsLocal()) {
        const NetworkedGamePlayUI* ui = NetworkedGamePlayUI::Instance();
        if (ui && ui->energyText) ui->energyText->SetText(std::to_string(playerEnergy));
    }

    // An avatar facing the other way is turned about y, which would mirror its name and health
    // bar. For a canvas hanging under it, a local 180 adds to the parent's 180 and makes 360, so
    // the text reads the right way round. The canvas keeps its own x and z angles.
    const bool turned = transform->GetEulerAngles().y != 0.0f;
    for (engine::GameObject* canvas : {nameCanvas.Get(), healthCanvas.Get()}) {
        if (!canvas) continue;
        const Vector3 euler = canvas->transform->GetLocalEulerAngles();
        canvas->transform->SetLocalEulerAngles(Vector3(euler.x, turned ? 180.0f : 0.0f, euler.z));
    }
    // A hanging avatar is neither standing nor falling, so both flags are held down for as long as
    // the balloon has it.
    if (GetIsOnBalloon()) {
        grounded = false;
        isInAir = false;
    }
    // UpdateRemotePlayer starts a blend by setting the progress to 0; at 1 or more nothing is
    // written and the animator keeps its angle.
    if (shootingAngleLerp < 1.0f) {
        shootingAngleLerp += kShootingAngleBlendRate * engine::Time::deltaTime;
        // The clamp makes the last step land exactly on the target: from 0.95 a step of 0.1 gives
        // 1.05, which is blended as 1.
        AnimSetFloat("ShootingAngle",
                     engine::Mathf::Lerp(lastShootingAngle, nextShootingAngle, std::min(shootingAngleLerp, 1.0f)));
    }
}

void ClientPlayerController::UpdatePlayerHealthUI() {
    if (!healthCanvas) return;
    const Vector3 at = transform->GetPosition();
    // The canvas follows the avatar in x and y but is held at z 0.
    healthCanvas->transform->SetPosition(Vector3(at.x, at.y, 0.0f));
    // Health counts from 0 to 100 and the fill from 0 to 1: 45 gives 0.45, while 130 is held at 1
    // and a negative value at 0.
    healthProgress = engine::Mathf::Clamp01(health / 100.0f);
    if (!healthBar) {
        engine::Debug::Log("health bar doesn't exist");
        return;
    }
    if (healthBarFill) healthBarFill->fillAmount = healthProgress;
}

void ClientPlayerController::OnTriggerEnter2D(engine::Collider2D& /*other*/) {}

void ClientPlayerController::TakeDamage(float /*amount*/, DamageType /*damageType*/, engine::GameObject* /*attacker*/) {
}

// ---------------------------------------------------------------- remote snapshots

void ClientPlayerController::UpdateRemotePlayer(const std::vector<PlayerUpdateData>& updates) {
    // Applies the entries of one player in order, so when several arrive together the last one
    // decides the facing and the target angle. The first entry names the player and others are
    // skipped: with ids 4, 7, 4 the first and third are applied.
    if (updates.empty()) return;
    const std::uint16_t player = updates.front().Id;
    engine::Animator* animator = animatorReference.Get();
    for (const PlayerUpdateData& entry : updates) {
        if (entry.Id != player) continue;
        // Tested before anything is written, so a rejected entry leaves position, facing and
        // animator as they were. The remaining entries are still processed.
        if (!std::isfinite(entry.Position.x) || !std::isfinite(entry.Position.y) ||
            !std::isfinite(entry.EulerAnglesY) || !std::isfinite(entry.BulletSpawnData.shootAngle)) {
            engine::Debug::LogWarning("remote player entry with a value that is not a number dropped");
            continue;
        }
        if (entry.DidShoot) {
            engine::Debug::Log("Bullet spawn data recieved");
            // Spawn data equal to a default-constructed value means that none was sent. The
            // shooting animation below still plays, and the log line appears once per avatar
            // rather than once per shot.
            if (entry.BulletSpawnData == BulletSpawnData{}) {
                if (!reportedShotWithoutSpawnData_) {
                    engine::Debug::Log("remote shot of player " + std::to_string(player) +
                                       " carries no spawn data: shown, no bullet");
                    reportedShotWithoutSpawnData_ = true;
                }
            } else if (ClientWeaponMetrics* gun = ClientWeaponMetrics::Of(*gameObject)) {
                gun->FireBulletRemote(entry.BulletSpawnData);
            }
            // A trigger that is already pending is not set again. With no animator the test fails
            // and the call goes to AnimSetTrigger.
            if (!(animator && animator->GetBool("Shoot"))) AnimSetTrigger("Shoot");
            // A new shot cancels a pending end of shooting, which could otherwise cut the
            // animation short.
            if (animator && animator->GetBool("ShootEnd")) AnimResetTrigger("ShootEnd");
        } else if (animator && animator->GetBool("Shoot")) {
            AnimResetTrigger("Shoot");
        }

        // The blend starts from the angle now showing, not from the previous target. If a blend
        // from 0 to 40 is halfway when the next entry arrives, the new one starts at 20 and the
        // arm does not jump.
        lastShootingAngle = animator ? animator->GetFloat("ShootingAngle") : 0.0f;
        nextShootingAngle = entry.DidShoot ? entry.BulletSpawnData.shootAngle : 0.0f;
        // Equal angles need no restart; a blend still under way then runs between two equal values
        // and holds the angle.
        if (lastShootingAngle != nextShootingAngle) shootingAngleLerp = 0.0f;

        // Facing changes at once, while the position is handed to the interpolation.
        transform->SetLocalRotation(engine::Quaternion::Euler(0.0f, entry.EulerAnglesY, 0.0f));
        if (playerInterpolation) playerInterpolation->SetFramePosition(entry);
        // The true marks a remote punch: Melee then spends no energy, starts no dash and leaves
        // the hit box alone.
        if (entry.Melee) Melee(true);

        // A negative value carries no swap. NoSwap is passed on like a weapon index, and other
        // values must lie below weaponLimit, which keeps an index out of range away from the
        // inventory.
        if (entry.Swap >= 0 && !IsLocal()) {
            engine::Debug::Log("remote player change weapon to " + std::to_string(entry.Swap));
            auto* inventory = GetComponent<ClientPlayerInventory>();
            const bool known = entry.Swap == NoSwap || entry.Swap < PlayerInventory::weaponLimit;
            if (inventory && known) inventory->SwapWeapon(entry.Swap);
        }

        // The flags are positional and must be read in the order StateFlags writes them. A list of
        // another length is ignored as a whole, leaving the current flags in place.
        if (entry.PlayerStateData.size() == kStateFlagCount) {
            const std::vector<bool>& s = entry.PlayerStateData;
            grounded = s[0];
            isWalking = s[1];
            isPunching = s[2];
            _isDamagedBySpikes = s[3];
            isRunning = s[4];
            isJumping = s[5];
            _hasJustLanded = s[6];
            _coinCollectedBool = s[7];
            dashing = s[8];
            _hasDashHitEnemy = s[9];
        }
        UpdateRegularAnimations(entry.PlayerAnimationData);
    }
}

void ClientPlayerController::UpdateRegularAnimations(const AnimationData& data) {
    engine::Debug::Log("incoming size is : " + std::to_string(data.animationNames.size()));
    // The local avatar drives its own animator, so entries for it are refused, as are those
    // addressed to another id.
    if (isDead || MatchEnded() || data.Id != ClientId() || IsLocal()) return;
    engine::Animator* animator = animatorReference.Get();
    if (!animator) return;
    // Names and values come in two parallel lists; the shorter one sets the count, so 5 names with
    // 4 values apply 4.
    const std::size_t n = std::min(data.animationNames.size(), data.animationContainers.size());
    for (std::size_t i = 0; i < n; ++i) {
        const std::string& name = data.animationNames[i];
        const AnimatorTypeContainer& c = data.animationContainers[i];
        // A name the animator does not have is skipped, and so is a type above 3. That leaves type
        // 3, a trigger, as the only one to reach the default case.
        const bool own = std::any_of(animationParameters.begin(), animationParameters.end(),
                                     [&name](const engine::AnimatorControllerParameter& p) { return p.name == name; });
        if (!own || c.type > 3) continue;
        switch (c.type) {
            case 0:
                animator->SetBool(name, c.boolValue);
                break;
            case 1:
                animator->SetInteger(name, c.intValue);
                break;
            case 2:
                engine::Debug::Log("float name is " + name);
                animator->SetFloat(name, c.floatValue);
                break;
            default:
                if (name == "Shoot") {
                    if (!c.triggerValue) {
                        engine::Debug::Log("shooting animation SetTrigger Shoot false");
                        animator->ResetTrigger("Shoot");
                    } else {
                        engine::Debug::Log("shooting animation SetTrigger Shoot true");
                        // Shoot and ShootEnd exclude each other here: setting one first clears the
                        // other, so that both are not left pending.
                        animator->ResetTrigger("ShootEnd");
                        animator->SetTrigger("Shoot");
                    }
                } else if (name == "ShootEnd") {
                    if (!c.triggerValue) {
                        engine::Debug::Log("shooting animation SetTrigger ShootEnd false");
                        // GetBool on a trigger tells whether it is still pending.
                        if (animator->GetBool("ShootEnd")) animator->ResetTrigger("ShootEnd");
                    } else {
                        engine::Debug::Log("shooting animation SetTrigger ShootEnd true");
                        if (animator->GetBool("Shoot")) animator->ResetTrigger("Shoot");
                        if (!animator->GetBool("ShootEnd")) animator->SetTrigger("ShootEnd");
                    }
                } else if (!c.triggerValue) {
                    engine::Debug::Log("reset trigger " + name);
                    animator->ResetTrigger(name);
                } else {
                    engine::Debug::Log("set trigger " + name);
                    animator->SetTrigger(name);
                }
                break;
        }
    }
}

void ClientPlayerController::UpdateShootingAnimations(const ShootingAnimationData& data) {
    engine::Debug::Log("received shooting animation data update");
    // Stricter than UpdateRegularAnimations, since the match must also have started.
    if (isDead || !MatchStarted() || MatchEnded() || data.Id != ClientId() || IsLocal()) return;
    // The two triggers are handled independently, each following its own flag.
    if (data.Shoot) {
        AnimSetTrigger("Shoot");
    } else {
        AnimResetTrigger("Shoot");
    }
    if (data.ShootEnd) {
        AnimSetTrigger("ShootEnd");
    } else {
        AnimResetTrigger("ShootEnd");
    }
}

void ClientPlayerController::UpdateShootingAngle(const ShootingAngleData& data) {
    engine::Debug::Log("received shooting animation data update");
    if (isDead || !MatchStarted() || MatchEnded() || data.Id != ClientId() || IsLocal()) return;
    // Written straight to the animator, without the blend that snapshot angles go through.
    AnimSetFloat("ShootingAngle", data.ShootingAngle);
}

// ---------------------------------------------------------------- materials and the damage flash

void ClientPlayerController::GetDefaultMaterials() {
    engine::Debug::Log("Getting default materials " + std::to_string(_playerHairRenderer.size()));
    defaultHairMaterials.clear();
    defaultSkinMaterials.clear();
    // A missing renderer still adds an empty slot, because SetDefaultMaterials pairs renderers and
    // materials by index.
    for (const auto& r : _playerHairRenderer) defaultHairMaterials.push_back(r ? r->GetSharedMaterial() : nullptr);
    for (const auto& r : _playerSkinRenderer) defaultSkinMaterials.push_back(r ? r->GetSharedMaterial() : nullptr);
}

void ClientPlayerController::SetDefaultMaterials() {
    // Both sizes bound the loop, so a renderer added after the defaults were taken keeps the
    // material it has.
    for (std::size_t i = 0; i < _playerHairRenderer.size() && i < defaultHairMaterials.size(); ++i) {
        if (_playerHairRenderer[i]) _playerHairRenderer[i]->SetSharedMaterial(defaultHairMaterials[i]);
    }
    for (std::size_t i = 0; i < _playerSkinRenderer.size() && i < defaultSkinMaterials.size(); ++i) {
        if (_playerSkinRenderer[i]) _playerSkinRenderer[i]->SetSharedMaterial(defaultSkinMaterials[i]);
    }
}

void ClientPlayerController::SetCustomMaterial(const std::shared_ptr<engine::Material>& material) {
    // A null material is ignored and the avatar keeps its look.
    if (!material) return;
    for (const auto& r : _playerHairRenderer) {
        if (r) r->SetSharedMaterial(material);
    }
    for (const auto& r : _playerSkinRenderer) {
        if (r) r->SetSharedMaterial(material);
    }
}

// The running flash is stopped first, since its restore would cut the new one short: with flashes
// of 0.2 s begun at 0 and 0.1, the colour would go at 0.2 instead of 0.3.
void ClientPlayerController::SetMaterialForDuration(std::shared_ptr<engine::Material> material, float seconds) {
    StopCoroutine(playDamageEffectCoroutine);
    playDamageEffectCoroutine = StartCoroutine(MaterialForDuration(std::move(material), seconds));
}

void ClientPlayerController::PlayDamageEffect() { SetMaterialForDuration(_redFlashMaterial, DamageFlashSeconds); }

// The material is taken by value, so the suspended routine holds its own reference across the
// wait. When it is stopped before the restore, the flash that replaces it does the restoring.
engine::Routine ClientPlayerController::MaterialForDuration(std::shared_ptr<engine::Material> material, float seconds) {
    SetCustomMaterial(material);
    co_await engine::WaitForSeconds(seconds);
    SetDefaultMaterials();
}

// ---------------------------------------------------------------- death and respawn

void ClientPlayerController::Death() {
    // Runs before the check for a second death, so a balloon is let go on repeated calls as well.
    ResetSelfAndBallonIfIsOn();
    if (isDead) {
        engine::Debug::Log("why die twice!!!");
        return;
    }
    // Hides the body but not the object itself, on which the countdown still has to run.
    SpawnDeathEffectsAndDisablePlayerOnDeath();
    isDead = true;
    SetVisible(healthCanvas.Get(), false);
    if (GetIsOnBalloon()) {
        fallenLong = false;
        velocityOffset = 0.0f;
        DropFromBalloon();
        canJump = false;
    }
    // Comes before the death trigger is set, so the reset cannot clear it again.
    ResetAnimations();
    StopShooting();
    StopRunning();
    AnimResetTrigger(Mapped("GetHit"));
    AnimSetTrigger("Death");
    if (!IsLocal())
        if (NetworkingUIManager* hud = NetworkingUIManager::Instance()) hud->ChangeDeathScreenVisibility(false);

    engine::Debug::Log("Player has died locally");
    // Both colliders stay off until a respawn path turns them on again.
    if (boxCollider2D) boxCollider2D->SetEnabled(false);
    if (rigidBodyReference) rigidBodyReference->Sleep();
    if (auto* circle = GetComponent<engine::CircleCollider2D>()) circle->SetEnabled(false);
    // A remote avatar starts no countdown; RespawnRemotePlayer brings it back.
    if (IsLocal()) StartCoroutine(ReSpawnAfterTimer());
    StopFiringWeapons();
}

void ClientPlayerController::SpawnDeathEffectsAndDisablePlayerOnDeath() {
    if (!playerDeathEffects.empty()) {
        // The index relies on Range leaving out its upper bound. An empty list or an empty slot
        // gives no effect, and the body is hidden all the same.
        const auto& effect = playerDeathEffects[engine::Random::Range(0, static_cast<int>(playerDeathEffects.size()))];
        if (engine::GameObject* made =
                effect ? engine::Instantiate(effect, transform->GetPosition(), engine::Quaternion::identity)
                       : nullptr) {
            Destroy(made, kDeathEffectLife);
        }
    }
    ShowBody(false);
}

void ClientPlayerController::StopFiringWeapons() {
    for (ClientWeaponMetrics* gun : GetComponentsInChildren<ClientWeaponMetrics>(true)) gun->StopShooting();
}

void ClientPlayerController::ShowBody(bool visible) {
    // The body has to be the first child; other children are not touched.
    if (transform->ChildCount() > 0) SetVisible(transform->GetChild(0)->gameObject, visible);
    SetVisible(nameCanvas.Get(), visible);
}

void ClientPlayerController::PlaceAt(Vector2 position, std::int32_t rotation) {
    transform->SetLocalPosition(Vector3(position.x, position.y, 0.0f));
    lastDirection = rotation == 0 || rotation == 1 ? rotation : -1;
}

engine::Routine ClientPlayerController::ReSpawnAfterTimer() {
    // The count runs without a HUD too.
    for (int left = 3; left >= 1; --left) {
        // Shows 3 secs, 2 secs and 1 sec, each for one second, which adds up to
        // RespawnCountdownSeconds.
        const std::string text = "Respawn in : " + std::to_string(left) + (left == 1 ? " sec" : " secs");
        engine::Debug::Log(text);
        if (NetworkingUIManager* hud = NetworkingUIManager::Instance()) hud->SetRespawnCountdownText(text, true);
        co_await engine::WaitForSeconds(1.0f);
    }
    if (NetworkingUIManager* hud = NetworkingUIManager::Instance()) hud->SetRespawnCountdownText("Go!", false);
    isDead = false;
    // Tells the next physics step to remove hinge joints once more before it handles input.
    justRevived = true;

    // Zero stands for no position received, so a real respawn point must not be the origin. In an
    // ended match the routine stops here with the body still hidden; in a running one it uses the
    // fixed fallback point.
    if (respawnPos == Vector2::zero) {
        if (MatchEnded()) {
            engine::Debug::Log("Game Ended, do not respawn players");
            co_return;
        }
        engine::Debug::LogError("Fatal Error, No respawn position point received from server!");
        transform->SetLocalPosition(FallbackRespawn);
    } else {
        PlaceAt(respawnPos, respawnRot);
    }
    ShowBody(true);
    DestroyHingeJoints();
    engine::Debug::Log("respawn position set");
    health = 100.0f;
    if (boxCollider2D) boxCollider2D->SetEnabled(true);
    if (auto* circle = GetComponent<engine::CircleCollider2D>()) circle->SetEnabled(true);
    // Leftover triggers are cleared before Idle is played directly, as a pending Death could pull
    // the animator back out of it.
    AnimResetTrigger("Death");
    AnimResetTrigger("Fall");
    if (animatorReference) animatorReference->Play("Idle", 0);
    AnimSetTrigger("GunChange");
    SetVisible(healthCanvas.Get(), true);
    engine::Debug::Log("local respawn, should be missing respawn screen");
}

void ClientPlayerController::RespawnRemotePlayer() {
    // The local avatar comes back through its own countdown, so the call does nothing for it.
    if (IsLocal()) return;
    ShowBody(true);
    engine::Debug::Log("Respawn Pos is " + Text(respawnPos.x) + ", " + Text(respawnPos.y));
    PlaceAt(respawnPos, respawnRot);
    // Reset to the value that means no position, so an old point is not taken for a new one.
    respawnPos = Vector2::zero;

    isDead = false;
    if (boxCollider2D) boxCollider2D->SetEnabled(true);
    if (rigidBodyReference) rigidBodyReference->Sleep();
    if (auto* circle = GetComponent<engine::CircleCollider2D>()) circle->SetEnabled(true);
    // Comes before the lines that set Grounded and GunChange, which it might otherwise undo.
    ResetAnimations();
    AnimResetTrigger("Death");
    AnimResetTrigger("Fall");
    AnimSetBool("Grounded", true);
    if (animatorReference) animatorReference->Play("Idle", 0);
    AnimSetTrigger("GunChange");
    SetVisible(healthCanvas.Get(), true);
    health = 100.0f;
    // A flash may have been showing at death, so the stored materials are put back.
    SetDefaultMaterials();
    const Vector3 at = transform->GetPosition();
    engine::Debug::Log("local respawn, health now is " + Text(health) + "  , is dead is equal to " +
                       (isDead ? "True" : "False") + " position is " + Text(at.x) + ", " + Text(at.y));
}

// ---------------------------------------------------------------- identity and the match

bool ClientPlayerController::IsLocal() const { return networkIdentity && networkIdentity->IsControlling(); }

// Falls back to 0 before an identity exists.
std::uint16_t ClientPlayerController::ClientId() const { return networkIdentity ? networkIdentity->id : 0; }

void ClientPlayerController::SetControlledBalloon(ClientBalloonController* balloon) {
    clientControlledBalloon = balloon;
}

// With no game manager a match counts as neither started nor ended, so callers that need a running
// match have to ask both methods.
bool ClientPlayerController::MatchStarted() const {
    const ClientGameManager* match = ClientGameManager::Instance();
    return match && match->isGameStarted;
}

bool ClientPlayerController::MatchEnded() const {
    const ClientGameManager* match = ClientGameManager::Instance();
    return match && match->isGameEnded;
}

} // namespace Tallowick::Wrenfall
