/*
 * Fires and replays a networked gun's bullets from a fixed pool in which the slot index is also
 * the bullet id. Awake fills that pool and the other methods work on it. A local shot goes through
 * Fire, which takes a free bullet and leaves its data in localBulletSpawnData with didShoot set.
 * Server data comes in through FireBulletRemote and RicochetBullet, which find the bullet by id
 * and share StartCatchUp, and through TriggerBulletHitVFX, which ends the flight and frees the
 * slot for Fire.
 */
#include "multiplayer/ClientWeaponMetrics.hpp"

#include <cmath>
#include <string>

#include "account/ClientUserDataManager.hpp"
#include "audio/PCGunsAudio.hpp"
#include "combat/weapons/SpecialEffect.hpp"
#include "core/items/SocketableCharacter.hpp"
#include "engine/Debug.hpp"
#include "engine/GameObject.hpp"
#include "engine/Mathf.hpp"
#include "engine/NumberText.hpp"
#include "engine/Time.hpp"
#include "engine/Transform.hpp"
#include "engine/content/Instantiate.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "engine/physics2d/Rigidbody2D.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "multiplayer/ClientConnectionStatus.hpp"
#include "multiplayer/ClientGameManager.hpp"
#include "multiplayer/ClientPlayerController.hpp"
#include "multiplayer/ClientRoom.hpp"
#include "multiplayer/NetworkedBulletDestory.hpp"
#include "net/GlobalClientManager.hpp"
#include "net/NetworkIdentity.hpp"
#include "net/NetworkTime.hpp"
#include "net/messages/BulletRicochetData.hpp"
#include "net/messages/Message.hpp"
#include "net/messages/RaycastData.hpp"
#include "net/messages/Tags.hpp"
#include "platform/realtime/RealtimeError.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<ClientWeaponMetrics>("ClientWeaponMetrics")
                              .Base<WeaponMetrics>()
                              .Field("raycastBullets", &ClientWeaponMetrics::raycastBullets)
                              .Field("networkIdentity", &ClientWeaponMetrics::networkIdentity)
                              .Field("fixedLatencyOffsetMS", &ClientWeaponMetrics::fixedLatencyOffsetMS)
                              .Field("raycastMask", &ClientWeaponMetrics::raycastMask)
                              .Field("bulletPoolInitialised", &ClientWeaponMetrics::bulletPoolInitialised)
                              .Field("didShoot", &ClientWeaponMetrics::didShoot);

constexpr float kPoolErrorSeconds = 3.0f;
// A catch-up never leads a replayed bullet by more than this.
constexpr double kMaxCatchUpSeconds = 1.0;

// Without a manager the id is 0, and OwnLatency likewise gives 0 without a clock, so callers need
// no null checks of their own.
uint16_t OwnId() {
    const GlobalClientManager* manager = GlobalClientManager::Instance();
    return manager ? manager->PlayerId : 0;
}

int OwnLatency() {
    const NetworkTime* clock = NetworkTime::Instance();
    return clock ? clock->latency : 0;
}

engine::Vector2 Flat(const engine::Vector3& v) { return {v.x, v.y}; }

// One NaN or infinite coordinate would spread through each Lerp step into the bullet's transform
// and body, so a remote shot is tested before it moves anything.
bool Finite(WireVector2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

// The wire carries only x and y; the bullet keeps its own z.
void PlaceAt(engine::GameObject& bullet, engine::Vector2 at) {
    const float z = bullet.transform->GetPosition().z;
    bullet.transform->SetPosition({at.x, at.y, z});
}

// A reused bullet starts at rest, not with the speed it was put away with.
engine::Rigidbody2D* RestingBody(engine::GameObject& bullet) {
    auto* body = bullet.GetComponent<engine::Rigidbody2D>();
    if (body) {
        body->velocity = engine::Vector2::zero;
        body->angularVelocity = 0.0f;
    }
    return body;
}

void ShowPoolError(const std::string& text) {
    engine::Debug::LogError(text);
    ClientUserDataManager* record = ClientUserDataManager::Instance();
    // The error is logged in any case; the banner is left out when there is no user data or it has
    // no status object.
    if (ClientConnectionStatus* banner = record ? record->GetClientConnectionStatus() : nullptr)
        banner->TurnOnConnectionStatusTextAndSetText(text, kPoolErrorSeconds);
}

// Moves the bullet from its spawn point to the target over frames, then lets it fly on.
engine::Routine CatchUp(engine::Ref<engine::GameObject> bullet, engine::Vector2 from, engine::Vector2 target,
                        engine::Vector2 velocity, bool addForce) {
    // With frames of 0.01 s, t grows by 0.01 / 0.04 = 0.25 each time, so the replay lasts about
    // four frames whatever the distance.
    float t = 0.0f;
    while (t < 1.0f) {
        // Tested again after each yield, because the bullet may have been destroyed between two
        // frames.
        if (!bullet) co_return;
        PlaceAt(*bullet, engine::Vector2::Lerp(from, target, engine::Mathf::Clamp01(t)));
        t += engine::Time::deltaTime / ClientWeaponMetrics::bulletInterpolationTime;
        co_yield nullptr;
    }
    // The velocity is set only once the loop is over; given earlier, physics would move the body
    // while the loop is still placing it.
    if (!bullet || !addForce) co_return;
    if (auto* body = bullet->GetComponent<engine::Rigidbody2D>()) body->velocity = velocity;
}
} // namespace

// All three lists have their full size from the start, with empty entries, so an index below
// bulletsInPool is valid even before CreateBullets has run or when a slot could not be filled.
ClientWeaponMetrics::ClientWeaponMetrics()
    : _bullets(bulletsInPool), _bulletHitVFX(bulletsInPool), catchUps_(bulletsInPool) {}

// A step of 0.02 s gives 20 / 2 = 10 ms; a step of 0.005 s gives 2.5, which becomes 2.
int32_t ClientWeaponMetrics::LatencyOffsetFor(float fixedStepSeconds) {
    // Single precision as the step is kept; the default rounding mode takes halves to even.
    const float halfStepMs = fixedStepSeconds * 1000.0f / 2.0f;
    return static_cast<int32_t>(std::nearbyint(halfStepMs));
}

// The wider search, which also takes in inactive guns, runs only when the first finds nothing, so
// a gun that is put away cannot win over the held one.
ClientWeaponMetrics* ClientWeaponMetrics::Of(const engine::GameObject& avatar) {
    if (auto* held = avatar.GetComponentInChildren<ClientWeaponMetrics>()) return held;
    return avatar.GetComponentInChildren<ClientWeaponMetrics>(true);
}

// A gun with no NetworkIdentity above it counts as not controlled, so it neither fires nor runs
// the fire loop.
bool ClientWeaponMetrics::IsControlled() const { return networkIdentity && networkIdentity->isControlling; }

// ---------------------------------------------------------------- creation

void ClientWeaponMetrics::Awake() {
    // The story creation is not run: its bullet pool would be a second one.
    if (!playerController) playerController = GetComponentInParent<PlayerController>();
    // Looked up once, so the gun must already sit under its avatar when Awake runs; otherwise
    // IsControlled stays false.
    networkIdentity = GetComponentInParent<NetworkIdentity>();
    socketableCharacter = GetComponentInParent<SocketableCharacter>();
    // Falls back to the first child and then to the gun itself, because Fire uses the spawn point
    // without a null check.
    if (!bulletSpawnpoint) bulletSpawnpoint = transform->ChildCount() > 0 ? transform->GetChild(0) : transform;
    specialEffect = GetComponent<SpecialEffect>();
    raycastMask = engine::LayerMask::GetMask("PlayerObject", "3DObject");
    fixedLatencyOffsetMS = LatencyOffsetFor(engine::Time::fixedDeltaTime);
    CreateBullets();
}

void ClientWeaponMetrics::CreateBullets() {
    // Found by name, so the guns share one root object and only the first of them has to create
    // it. The bullets hang there and not under the gun, which lets them fly on while the gun is
    // hidden.
    engine::GameObject* pools = engine::GameObject::Find("BulletPools");
    if (!pools) pools = engine::GameObject::Create("BulletPools");
    if (ClientRoom* room = ClientRoom::Instance()) pools->transform->SetParent(room->transform);

    const uint16_t own = OwnId();
    // For id 7 and a gun object named Rifle the holders are called "Player(7)_Bullets_Rifle" and
    // "Player(7)_BulletVFX_Rifle".
    const std::string suffix = "(" + std::to_string(own) + ")_";
    engine::GameObject* bulletHolder = engine::GameObject::Create("Player" + suffix + "Bullets_" + gameObject->name);
    engine::GameObject* vfxHolder = engine::GameObject::Create("Player" + suffix + "BulletVFX_" + gameObject->name);
    bulletHolder->transform->SetParent(pools->transform);
    vfxHolder->transform->SetParent(pools->transform);

    for (int slot = 0; slot < bulletsInPool; ++slot) {
        const auto index = static_cast<std::size_t>(slot);
        if (engine::GameObject* copy =
                bulletPrefab ? engine::Instantiate(bulletPrefab, bulletHolder->transform) : nullptr) {
            auto* bullet = copy->GetComponent<NetworkedBulletDestory>();
            if (bullet) {
                // The slot number is handed over as the bullet's id. Slot and catchUps_ use that
                // id as an index, so the two must stay equal.
                bullet->Init(own, static_cast<uint16_t>(slot), this);
                _bullets[index] = bullet;
            } else {
                // The template is the same for all slots, so one message is enough for the whole
                // pool.
                if (slot == 0)
                    engine::Debug::LogError("The bullet template of " + gameObject->name +
                                            " carries no NetworkedBulletDestory; the gun has no bullets");
                // The slot stays empty after this, which is why readers of the pool test each
                // entry for null.
                Destroy(copy);
            }
        }
        if (engine::GameObject* vfx =
                onBulletHitVFX ? engine::Instantiate(onBulletHitVFX, vfxHolder->transform) : nullptr) {
            // Being inactive is what marks an effect as free for TriggerBulletHitVFX, so each one
            // starts hidden.
            vfx->SetActive(false);
            _bulletHitVFX[index] = vfx;
        }
    }
    // Set even when slots stayed empty. Fire uses it to tell a pool without a free bullet from one
    // that was never built.
    bulletPoolInitialised = true;
}

// ---------------------------------------------------------------- fire loop

void ClientWeaponMetrics::FixedUpdate() {
    // A remote avatar's gun moves only on server data.
    if (IsControlled()) WeaponMetrics::FixedUpdate();
}

void ClientWeaponMetrics::StartShootingAnimations() {
    if (!ClientGameManager::Instance() || !IsControlled()) return;
    WeaponMetrics::StartShootingAnimations();
    engine::Debug::Log("starting shooting");
}

void ClientWeaponMetrics::StopShootingAnimations() {
    if (!ClientGameManager::Instance() || !IsControlled()) return;
    WeaponMetrics::StopShootingAnimations();
    // The next input message carries the "ShootEnd" trigger.
    if (auto* avatar = dynamic_cast<ClientPlayerController*>(playerController.Get()))
        avatar->didJustStoppedFiring = true;
}

// Returns null when no bullet left the gun: the avatar is not controlled here, the gun fires rays,
// a wall is in the way or the pool has no free bullet.
engine::GameObject* ClientWeaponMetrics::Fire() {
    if (!IsControlled()) return nullptr;
    if (raycastBullets) {
        FireRaycast();
        // Also a ray shot waits out the fire delay: one request per shot, not one per physics step.
        weaponFired = true;
        return nullptr;
    }
    SetBulletSpawnpointPosition();
    if (CheckForWall()) return nullptr;
    OnShootVFX();

    NetworkedBulletDestory* bullet = nullptr;
    // The lowest free slot is taken. A slot becomes free again only in TriggerBulletHitVFX, so
    // with all 20 bullets still waiting for their impact nothing is found and the error below is
    // shown.
    for (const auto& slot : _bullets) {
        if (slot && slot->inPool) {
            bullet = slot.Get();
            break;
        }
    }
    if (bullet) {
        engine::GameObject& go = *bullet->gameObject;
        go.transform->SetPosition(bulletSpawnpoint->GetPosition());
        // The old speed is cleared while the bullet is still inactive, so it does not appear with
        // the motion of its last flight.
        engine::Rigidbody2D* body = RestingBody(go);
        go.SetActive(true);
        // From here on the slot is taken, and the search above passes over it until its impact
        // arrives.
        bullet->inPool = false;
        if (addForceToBullet) {
            const engine::Vector3 direction = go.transform->GetRotation() * bulletSpawnpoint->GetForward();
            // bulletSpeed is scaled by the physics step: a bulletSpeed of 1000 with a step of 0.02
            // s gives a velocity of 20.
            const engine::Vector2 velocity = Flat(direction) * bulletSpeed * engine::Time::fixedDeltaTime;
            if (body) body->velocity = velocity;
            const engine::Vector3 at = go.transform->GetPosition();
            // The velocity goes out already scaled, so a replay applies it unchanged. Our own
            // latency travels along, and StartCatchUp adds the receiver's to it. The next shot
            // overwrites this record.
            localBulletSpawnData = BulletSpawnData(bullet->Id, {at.x, at.y}, shootAngle, {velocity.x, velocity.y},
                                                   static_cast<int64_t>(OwnLatency()));
            didShoot = true;
        }
    } else {
        // weaponFired is set below for a failed shot too, so the message repeats at the pace of
        // the shots and not on every physics step.
        ShowPoolError(bulletPoolInitialised ? "No available bullets in the pool"
                                            : "Bullet pool not initiliased, cannot fire");
    }
    // Networked shots never count toward overheating.
    weaponFired = true;
    return bullet ? bullet->gameObject : nullptr;
}

// Sends only the start and end of the ray; no hit is worked out here. The end lies
// maxBulletDistance along the spawn point's forward direction.
void ClientWeaponMetrics::FireRaycast() {
    if (!IsControlled() || !bulletSpawnpoint) return;
    const engine::Vector3 start = bulletSpawnpoint->GetPosition();
    const engine::Vector3 end = start + bulletSpawnpoint->GetForward() * maxBulletDistance;
    const RaycastData data(OwnId(), {start.x, start.y}, {end.x, end.y}, static_cast<float>(OwnLatency()));
    GlobalClientManager* manager = GlobalClientManager::Instance();
    if (!manager) {
        engine::Debug::LogWarning("No GlobalClientManager to send a ray request through");
        return;
    }
    // A failed send costs this one request: it is logged and not repeated, and Fire carries on to
    // its fire delay as usual.
    try {
        manager->Send(Message::Create(Tags::RaycastRequest, data));
    } catch (const platform::RealtimeError& e) {
        engine::Debug::LogWarning(std::string("ray request not sent: ") + e.what());
    }
}

void ClientWeaponMetrics::WeaponRotation() { WeaponMetrics::WeaponRotation(); }

// The aim angle comes only from the input.
engine::Transform* ClientWeaponMetrics::SetTargetEnemy() { return nullptr; }

// Clears only the flag; a FingerDownFor that is still running is left to finish.
void ClientWeaponMetrics::StopShooting() { isFingerDown_ = false; }

// ---------------------------------------------------------------- from the server

NetworkedBulletDestory* ClientWeaponMetrics::Slot(uint16_t bulletId) const {
    // The id is unsigned, so the upper bound is the only one to test: 19 is the last valid id. The
    // result can still be null for a slot that was never filled.
    return bulletId < bulletsInPool ? _bullets[bulletId].Get() : nullptr;
}

// Replays a shot in the slot its id names, without asking whether that slot is free. The sound
// comes before the checks, so it is heard even when the shot is then dropped.
engine::GameObject* ClientWeaponMetrics::FireBulletRemote(const BulletSpawnData& data) {
    if (ClientPlayerController* shooter = GetComponentInParent<ClientPlayerController>()) {
        if (PCGunsAudio* sounds = shooter->GetComponentInChildren<PCGunsAudio>())
            sounds->PlayGunShotSoundBasedWeaponType(*this);
    }
    if (!bulletPrefab) return nullptr;
    NetworkedBulletDestory* bullet = Slot(data.bulletID);
    if (!bullet) {
        engine::Debug::LogError("Bullet " + std::to_string(data.bulletID) + " could not be found");
        return nullptr;
    }
    if (!Finite(data.BulletSpawnPointPosition) || !Finite(data.Velocity)) {
        engine::Debug::LogWarning("remote shot of bullet " + std::to_string(data.bulletID) +
                                  " with a value that is not a number dropped");
        return nullptr;
    }
    engine::GameObject& go = *bullet->gameObject;
    PlaceAt(go, {data.BulletSpawnPointPosition.x, data.BulletSpawnPointPosition.y});
    // Must come before StartCatchUp, whose routine runs on the bullet itself and needs it active.
    go.SetActive(true);
    StartCatchUp(*bullet, data);

    if (gameObject->IsActiveInHierarchy()) {
        // The earlier routine is stopped first; otherwise it would clear isFingerDown_ in the
        // middle of the new shot's interval.
        StopCoroutine(RunVFX);
        // The flag stays up for one shot interval: 600 rounds per minute give 60 / 600 = 0.1 s. A
        // rate of 0 or less gives 0 and avoids the division.
        RunVFX =
            StartCoroutine(FingerDownFor(roundsPerMinute > 0 ? 60.0f / static_cast<float>(roundsPerMinute) : 0.0f));
    }
    return &go;
}

// Sends a bullet on from its ricochet point with a new velocity. The catch-up it starts replaces
// one still running for that slot, and unlike a remote shot it plays no gun sound and leaves
// isFingerDown_ alone.
engine::GameObject* ClientWeaponMetrics::RicochetBullet(const BulletRicochetData& data) {
    if (!bulletPrefab) return nullptr;
    NetworkedBulletDestory* bullet = nullptr;
    for (const auto& slot : _bullets) {
        if (slot && slot->Id == data.bulletID) {
            bullet = slot.Get();
            break;
        }
    }
    if (!bullet) {
        engine::Debug::LogError("Bullet " + std::to_string(data.bulletID) + " from player " +
                                std::to_string(data.ownerID) + " could not be found");
        return nullptr;
    }
    engine::GameObject& go = *bullet->gameObject;
    PlaceAt(go, {data.position.x, data.position.y});
    go.SetActive(true);
    // The record's clock time taken as a latency, as the server sends it; the catch-up holds it to 1 s.
    StartCatchUp(*bullet, BulletSpawnData(data.bulletID, data.position, 0.0f, data.velocity, data.SyncedMilliseconds));
    return &go;
}

// Aims the replay at where the bullet should be by now. With 60 ms from the message, 40 ms of our
// own and a 10 ms offset, the delay is 0.11 s; the 0.08 s lead makes it 0.19 s, so at a velocity
// of 20 the target lies 3.8 units ahead.
void ClientWeaponMetrics::StartCatchUp(NetworkedBulletDestory& bullet, const BulletSpawnData& data) {
    // Summed in double precision: no latency the wire can carry overflows.
    double delay = (static_cast<double>(data.latencyMS) + OwnLatency() + fixedLatencyOffsetMS) / 1000.0;
    engine::Debug::Log("Recieved BulletSpawnData with latency " + engine::NumberText::ToString(delay) + "s");
    if (delay < 0.0) {
        engine::Debug::LogWarning("BulletSpawnData message deltaTime is less than zero, shooting client is ahead?");
        delay = 0.0;
    } else if (delay > kMaxCatchUpSeconds) {
        engine::Debug::LogWarning("BulletSpawnData latency held to 1s");
        delay = kMaxCatchUpSeconds;
    }
    const engine::Vector2 from(data.BulletSpawnPointPosition.x, data.BulletSpawnPointPosition.y);
    const engine::Vector2 velocity(data.Velocity.x, data.Velocity.y);
    // The extra lead is added after the delay has been held to its range, so the total runs from
    // 0.08 s to 1.08 s.
    const engine::Vector2 target = from + velocity * static_cast<float>(delay + extraLeadSeconds);

    // Run on the bullet, so a replay goes on while its gun is put away; one per slot.
    engine::GameObject& go = *bullet.gameObject;
    // Speed left over from an earlier flight would pull the body away while CatchUp places it
    // frame by frame.
    RestingBody(go);
    // The reference lets the new routine replace the old one in its slot. The old one has to be
    // stopped first, or two would place the same bullet.
    engine::Coroutine& running = catchUps_[bullet.Id];
    bullet.StopCoroutine(running);
    running =
        bullet.StartCoroutine(CatchUp(engine::Ref<engine::GameObject>(&go), from, target, velocity, addForceToBullet));
}

engine::Routine ClientWeaponMetrics::FingerDownFor(float seconds) {
    // The special effect reads the flag as the remote player holding the trigger.
    isFingerDown_ = true;
    co_await engine::WaitForSeconds(seconds);
    isFingerDown_ = false;
}

void ClientWeaponMetrics::TriggerBulletHitVFX(uint16_t bulletId, float x, float y) {
    NetworkedBulletDestory* bullet = Slot(bulletId);
    if (!bullet) {
        engine::Debug::LogWarning("Impact of bullet " + std::to_string(bulletId) +
                                  " ignored: the pool has no such bullet");
        return;
    }
    // Stopped before the slot is freed, so that an old replay cannot move the bullet or give it
    // speed after Fire has taken it again.
    bullet->StopCoroutine(catchUps_[bulletId]);
    bullet->gameObject->SetActive(false);
    // A repeated impact for the same id leaves the slot free as it was, but may show one more
    // effect.
    bullet->inPool = true;
    // A hidden gun runs no routine to put an effect away, so it shows none.
    if (bulletHitVFXMode != VFXMode::EACH_BULLET || !gameObject->IsActiveInHierarchy()) return;

    engine::GameObject* vfx = nullptr;
    for (const auto& candidate : _bulletHitVFX) {
        // An effect still playing is active and is passed over; two impacts close together
        // therefore use two entries.
        if (candidate && !candidate->IsActiveSelf()) {
            vfx = candidate.Get();
            break;
        }
    }
    if (!vfx) {
        engine::Debug::LogError("No hit vfx available, increase amount or check the duration");
        return;
    }
    vfx->transform->SetPositionAndRotation({x, y, 0.0f}, engine::Quaternion::identity);
    vfx->SetActive(true);
    auto* particles = vfx->GetComponentInChildren<engine::ParticleSystem>();
    if (particles) particles->Play(true);
    // The effect is kept for the length of its particle system; without one the wait is 0.
    StartCoroutine(ReturnHitVFXAfter(vfx, particles ? particles->main.duration : 0.0f));
}

} // namespace Tallowick::Wrenfall
