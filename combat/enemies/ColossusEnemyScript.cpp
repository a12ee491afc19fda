/*
 * Drives a boss as a state machine that Update polls and animation events push along. Start fills
 * a pool of inactive spikes, and the first live frame moves NONE to CHASE, where the colossus
 * walks and looks for an attack. Beginning an attack clears its ready flag and starts an
 * animation; named events then fire the shot or land the strike, and timer coroutines set the flag
 * again. Spikes instead run on a chain of coroutines that checks the state after each wait.
 * TakeDamage spends the shield first and health after, and DEATH is final because state changes go
 * through EnterState.
 */
#include "combat/enemies/ColossusEnemyScript.hpp"

#include <algorithm>

#include "combat/enemies/AnimationEventTriggering.hpp"
#include "combat/enemies/CrystalSpikeScript.hpp"
#include "combat/enemies/ParticleBulletScript.hpp"
#include "core/player/PlayerController.hpp"
#include "engine/Debug.hpp"
#include "engine/GameObject.hpp"
#include "engine/Mathf.hpp"
#include "engine/Quaternion.hpp"
#include "engine/Random.hpp"
#include "engine/Time.hpp"
#include "engine/Transform.hpp"
#include "engine/content/Instantiate.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "engine/physics2d/Physics2D.hpp"

namespace Tallowick::Wrenfall {

using engine::Vector2;
using engine::Vector3;
using States = ColossusEnemyScript::States;

namespace {

// With the waits below, the spikes of a full summon come out 1.0, 1.5, 2.0, 2.5 and 3.0 seconds
// after it begins. At the default life time of 3 seconds the first is back in the pool at about
// 4.0, so a full row needs five pooled spikes.
constexpr int kSpikesPerSummon = 5;
constexpr float kFirstSpikeWait = 1.0f;
constexpr float kNextSpikeWait = 0.5f;
constexpr float kSpikeDepth = 1.0f;
constexpr float kShotAngleLimit = 40.0f;
constexpr int kShieldHitValue = 6;
constexpr float kDeathWait = 1.2f;

const auto states = engine::RegisterEnum<States>({{"NONE", States::NONE},
                                                  {"WAIT", States::WAIT},
                                                  {"SPAWN", States::SPAWN},
                                                  {"CHASE", States::CHASE},
                                                  {"MELEE", States::MELEE},
                                                  {"SHOOT", States::SHOOT},
                                                  {"SPIKES", States::SPIKES},
                                                  {"DEATH", States::DEATH}});

const auto registration = engine::Register<ColossusEnemyScript>("ColossusEnemyScript")
                              .Base<BaseEnemyScript>()
                              .Field("leftHand", &ColossusEnemyScript::leftHand)
                              .Field("rightHand", &ColossusEnemyScript::rightHand)
                              .Field("hitRadius", &ColossusEnemyScript::hitRadius)
                              .Field("meleeKnockback", &ColossusEnemyScript::meleeKnockback)
                              .Field("shootEffect", &ColossusEnemyScript::shootEffect)
                              .Field("hexShield", &ColossusEnemyScript::hexShield)
                              .Field("shieldActivationPoint", &ColossusEnemyScript::shieldActivationPoint)
                              .Field("shieldHealthAmount", &ColossusEnemyScript::shieldHealthAmount)
                              .Field("spikePrefab", &ColossusEnemyScript::spikePrefab)
                              .Field("spikeChance", &ColossusEnemyScript::spikeChance)
                              .Field("spikeDamage", &ColossusEnemyScript::spikeDamage)
                              .Field("spikeCooldownTime", &ColossusEnemyScript::spikeCooldownTime)
                              .Field("spikeSlowTime", &ColossusEnemyScript::spikeSlowTime)
                              .Field("spikeSlowAmount", &ColossusEnemyScript::spikeSlowAmount)
                              .Field("spikeLifeTime", &ColossusEnemyScript::spikeLifeTime)
                              .Field("spikeAmount", &ColossusEnemyScript::spikeAmount);

} // namespace

// ---------------------------------------------------------------- start and frame steps

void ColossusEnemyScript::Start() {
    BaseEnemyScript::Start();
    if (enemyAnimationEventReference) {
        // AttemptAttack only starts an animation; the shot, the strike and the way back from WAIT
        // are carried out by the names that arrive through this listener.
        enemyAnimationEventReference->OnAnimationEvent.AddListener(
            [this](const std::string& name) { OnAnimationEvent(name); });
    }
    SpawnSpikes();
    // _canDoSpecial starts false, so the first summon has to wait out one full cooldown.
    specialCooldown_ = StartCoroutine(IResetSpikesTimer(spikeCooldownTime));
    if (shootEffect) {
        if (auto* carrier = shootEffect->GetComponent<ParticleBulletScript>()) carrier->Init(enemyDamage);
    }
}

void ColossusEnemyScript::Update() {
    if (Frozen() || currentState == States::DEATH) return;
    BaseEnemyScript::Update();
    const float distance = GetDistanceUsingCollider();
    // WAIT, MELEE, SHOOT and SPIKES have no work per frame. They are left through animation
    // events, the spike routine or ResetState.
    switch (currentState) {
        // A new colossus chases from its first frame, however far the player is.
        case States::NONE:
            BeginChase();
            break;
        case States::CHASE:
            Chase(distance);
            // The distance was measured before the walking step, so walk and attack are judged by
            // the same value within a frame.
            AttemptAttack(distance);
            break;
        default:
            break;
    }
}

void ColossusEnemyScript::LateUpdate() {
    BaseEnemyScript::LateUpdate();
    // Pitch and roll are cleared after the base's late step and only yaw is kept, so the giant
    // stays upright whichever way it faces.
    transform->SetLocalEulerAngles(Vector3(0.0f, transform->GetLocalEulerAngles().y, 0.0f));
}

void ColossusEnemyScript::EnterState(States next) {
    if (currentState != States::DEATH) currentState = next;
}

void ColossusEnemyScript::BeginChase() {
    EnterState(States::CHASE);
    // EnterState refuses to leave DEATH, so the state is read back before the animator is told to
    // chase.
    if (enemyAnimatorReference && currentState == States::CHASE) enemyAnimatorReference->SetBool("Chasing", true);
}

Vector3 ColossusEnemyScript::TargetPosition() const {
    // Without a target its own position stands in, so callers always get a usable point; a summon
    // would then bring its spikes out beneath the colossus.
    return enemyTargetReference ? enemyTargetReference->GetPosition() : transform->GetPosition();
}

void ColossusEnemyScript::Chase(float distance) {
    // It stands still once within the stopping distance, and also while off the ground.
    if (!enemyTargetReference || distance <= targetStoppingDistance || !IsEnemyGrounded()) return;
    const Vector2 from =
        enemyRigidbodyReference ? enemyRigidbodyReference->GetPosition() : Vector2(transform->GetPosition());
    // MoveTowards stops at the target instead of passing it. At speed 2 and a frame of 0.02
    // seconds the step is at most 0.04 units. The step is flat, so z is carried over from the
    // transform below.
    const Vector2 next =
        Vector2::MoveTowards(from, Vector2(TargetPosition()), enemyMovementSpeed * engine::Time::deltaTime);
    transform->SetPosition(Vector3(next.x, next.y, transform->GetPosition().z));
}

// ---------------------------------------------------------------- attacks

void ColossusEnemyScript::AttemptAttack(float distance) {
    // Spikes are considered first, then a shot, then a strike. Only a successful roll returns
    // early; after a failed one the colossus may still shoot or strike in the same frame.
    if (_canDoSpecial && distance <= enemyLookRadius) {
        // The draw runs from 1 to 100, so spikeChance reads as a percentage: at 35 a draw of 20
        // summons and a draw of 60 does not.
        if (engine::Random::Range(1.0f, 100.0f) <= spikeChance && currentState == States::CHASE) {
            BeginSpikes();
            return;
        }
        // A failed roll still costs the whole cooldown.
        _canDoSpecial = false;
        // The old timer is stopped first so that it cannot raise _canDoSpecial before the new
        // cooldown has run out.
        StopCoroutine(specialCooldown_);
        specialCooldown_ = StartCoroutine(IResetSpikesTimer(spikeCooldownTime));
    }
    // At exactly enemyMeleeRange both branches fit and the shot wins; the strike gets its turn
    // there while the shot is still cooling down.
    if (enemyCanShoot && enemyMeleeRange <= distance && distance <= enemyFiringRange) {
        enemyCanShoot = false;
        if (enemyAnimatorReference) enemyAnimatorReference->SetBool("Shooting", true);
        EnterState(States::SHOOT);
    } else if (enemyCanStrike && distance <= enemyMeleeRange) {
        enemyCanStrike = false;
        EnterState(States::MELEE);
        if (enemyAnimatorReference) {
            enemyAnimatorReference->SetBool("Melee", true);
            enemyAnimatorReference->SetInteger("MeleeValue", engine::Random::Range(0, _meleeAnimCount));
        }
    }
}

void ColossusEnemyScript::Shoot() {
    // The shot counts even when there is no effect to play, so the series still reaches its limit
    // and the long reload.
    ++enemyRangedShotCounter;
    if (!shootEffect) return;
    const Vector3 emitter = shootEffect->transform->GetPosition();
    const Vector3 player = TargetPosition();
    const Vector3 forward = transform->GetForward();
    // Angle gives no direction, so the sign comes from the heights: a player below the emitter
    // gives a positive pitch, one above or level a negative one.
    const float sign = player.y < emitter.y ? 1.0f : -1.0f;
    // Facing along (1, 0) with the player 10 across and 10 below, the angle is 45 and is cut to
    // 40. At 10 across and 10 above it becomes -40.
    const float angle =
        engine::Mathf::Clamp(Vector2::Angle(Vector2(forward.x, forward.y), Vector2(player - emitter)) * sign,
                             -kShotAngleLimit, kShotAngleLimit);
    shootEffect->transform->SetLocalEulerAngles(Vector3(angle, 0.0f, 0.0f));
    shootEffect->Play();
}

void ColossusEnemyScript::EndShoot() {
    if (enemyAnimatorReference) enemyAnimatorReference->SetBool("Shooting", false);
    // With a limit of 3, ending at a count of 1 or 2 waits only enemyFireRate, while a count of 3
    // waits the longer-series timer, enemyCDAdjuster.
    if (static_cast<float>(enemyRangedShotCounter) >= enemyRangedShotLimit) {
        StartCoroutine(IReloadTimer());
    } else {
        StartCoroutine(IFireRateTimer());
    }
}

engine::Routine ColossusEnemyScript::IReloadTimer() {
    co_await engine::WaitForSeconds(enemyCDAdjuster);
    enemyCanShoot = true;
    // Only this timer clears the count. The fire rate timer leaves it alone, so shots keep adding
    // up towards the limit.
    enemyRangedShotCounter = 0;
}

engine::Routine ColossusEnemyScript::IFireRateTimer() {
    co_await engine::WaitForSeconds(enemyFireRate);
    enemyCanShoot = true;
}

void ColossusEnemyScript::Melee(engine::Transform* hitPoint, float radius, float knockback) {
    if (hitPoint) {
        const Vector3 forward = transform->GetForward();
        // The mask ~0 takes in every layer, so it is the PlayerController lookup that decides who
        // is hit.
        for (engine::Collider2D* hit :
             engine::Physics2D::OverlapCircleAll(Vector2(hitPoint->GetPosition()), radius, ~0)) {
            auto* player = hit->gameObject->GetComponent<PlayerController>();
            if (!player) continue;
            engine::Debug::Log("HitPlayer");
            player->ApplyKnockback(Vector2(forward.x, forward.y), knockback);
            player->TakeDamage(enemyDamage, Enumerators::DamageType::MELEE, gameObject);
        }
    }
    // Reached whether or not anyone was hit, or a hand was set: a missed strike must also return
    // to the chase and start its cooldown, or enemyCanStrike would stay false.
    EnterState(States::CHASE);
    EndMelee();
}

void ColossusEnemyScript::EndMelee() {
    if (enemyAnimatorReference) enemyAnimatorReference->SetBool("Melee", false);
    StartCoroutine(IMeleeFireRateTimer());
}

engine::Routine ColossusEnemyScript::IMeleeFireRateTimer() {
    co_await engine::WaitForSeconds(enemyMeleeAttackRate);
    enemyCanStrike = true;
}

// ---------------------------------------------------------------- spikes

void ColossusEnemyScript::SpawnSpikes() {
    if (!spikePrefab) {
        engine::Debug::LogError(gameObject->name + ": no spike template");
        return;
    }
    // An amount of zero leaves the pool empty, and each summon then ends at its first spike.
    for (int i = 0; i < spikeAmount; ++i) {
        engine::GameObject* spike =
            engine::Instantiate(spikePrefab, transform->GetPosition(), engine::Quaternion::identity, transform);
        if (!spike) continue;
        if (auto* script = spike->GetComponent<CrystalSpikeScript>())
            script->Init(spikeDamage, spikeSlowTime, spikeSlowAmount);
        _spikes.emplace_back(spike);
        // Pooled spikes rest inactive as children of the colossus until SummonSpike takes them
        // out.
        spike->SetActive(false);
    }
}

engine::Routine ColossusEnemyScript::IResetSpikesTimer(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    _canDoSpecial = true;
}

void ColossusEnemyScript::BeginSpikes() {
    EnterState(States::SPIKES);
    if (enemyParticleSystemReference) enemyParticleSystemReference->Play();
    if (enemyAnimatorReference) enemyAnimatorReference->SetBool("Summon", true);
    _spikeCount = 0;
    // No cooldown is started here. SummonEnd does that, so the cooldown counts from the end of the
    // summon and not from its beginning.
    _canDoSpecial = false;
    // The position is taken now but used a second later, so a player who keeps moving has left the
    // spot when the first spike appears.
    StartCoroutine(ISummonSpikes(kFirstSpikeWait, TargetPosition()));
}

engine::Routine ColossusEnemyScript::ISummonSpikes(float wait, Vector3 position) {
    co_await engine::WaitForSeconds(wait);
    if (currentState == States::SPIKES) {
        SummonSpike(position);
        // Each next spike goes where the player stands as this one comes out.
        if (_spikeCount < kSpikesPerSummon && currentState == States::SPIKES) {
            // The routine awaits a further copy of itself for each next spike. The innermost one
            // ends the summon, and the outer ones return straight after it.
            co_await ISummonSpikes(kNextSpikeWait, TargetPosition());
            co_return;
        }
        // SummonSpike may already have ended the summon, for instance on an empty pool. Returning
        // here avoids a second SummonEnd, which would start the cooldown over.
        if (currentState != States::SPIKES) co_return;
    }
    SummonEnd();
}

void ColossusEnemyScript::SummonSpike(Vector3 position) {
    // A spike comes out only while layer 0 plays the "Summon" state, so a colossus without an
    // animator cannot summon.
    const bool summoning =
        enemyAnimatorReference && enemyAnimatorReference->GetCurrentAnimatorStateInfo(0).IsName("Summon");
    if (currentState != States::SPIKES || !summoning) {
        SummonEnd();
        return;
    }
    if (_spikes.empty()) {
        // Logged once per colossus, since an empty pool could otherwise repeat the message at
        // every summon.
        if (!emptyPoolLogged_)
            engine::Debug::LogError(gameObject->name + ": no spike left in the pool; the summon ends");
        emptyPoolLogged_ = true;
        SummonEnd();
        return;
    }
    // The reference is copied before the pop; from here until IReturnSpike puts it back, the spike
    // is not in the pool.
    engine::Ref<engine::GameObject> spike = _spikes.front();
    _spikes.pop_front();
    if (!spike) {
        SummonEnd();
        return;
    }
    spike->SetActive(true);
    if (auto* script = spike->GetComponent<CrystalSpikeScript>()) script->Spawn();
    // Detached from the colossus, the spike stays where it is placed while the giant walks on.
    spike->transform->SetParent(nullptr);
    // The spike starts one unit under the recorded point: a player at height 3 gives a spike at
    // height 2.
    spike->transform->SetPositionAndRotation(Vector3(position.x, position.y - kSpikeDepth, 0.0f),
                                             engine::Quaternion::identity);
    ++_spikeCount;
    StartCoroutine(IReturnSpike(spikeLifeTime, spike));
}

engine::Routine ColossusEnemyScript::IReturnSpike(float time, engine::Ref<engine::GameObject> spike) {
    co_await engine::WaitForSeconds(time);
    // A spike destroyed during the wait is dropped, and the pool stays one smaller.
    if (!spike) co_return;
    spike->transform->SetParent(transform);
    spike->transform->SetPosition(transform->GetPosition());
    // Spikes return at the back and leave from the front, so the one that has rested longest goes
    // next.
    _spikes.push_back(spike);
    spike->SetActive(false);
}

void ColossusEnemyScript::SummonEnd() {
    // Both the routine and the "SummonEnd" event can get here for one summon. Stopping the earlier
    // timer keeps a single cooldown, counted from the latest call.
    StopCoroutine(specialCooldown_);
    specialCooldown_ = StartCoroutine(IResetSpikesTimer(spikeCooldownTime));
    if (enemyAnimatorReference) enemyAnimatorReference->SetBool("Summon", false);
    // The colossus rests in WAIT until an "Idle" event sends it back to the chase.
    EnterState(States::WAIT);
}

// ---------------------------------------------------------------- damage, shield and death

void ColossusEnemyScript::TakeDamage(float amount, engine::GameObject* giver) {
    // At 700 shield health, hits of 300 leave 400, 100 and then -200: the third breaks the shield
    // and still costs no health. The next hit falls through to the code below.
    if (_hexShieldActive && shieldHealthAmount > 0.0f) {
        // However large, the hit stays with the shield.
        shieldHealthAmount -= amount;
        if (shieldHealthAmount <= 0.0f && hexShield) hexShield->SetActive(false);
        return;
    }
    if (currentState == States::DEATH || enemyCurrentHealth <= 0.0f) return;
    BaseEnemyScript::TakeDamage(amount, giver);
    // From 500, hits of 200 leave 300, 100 and -100, so the third raises the shield after its full
    // amount has gone to the base.
    shieldActivationPoint -= amount;
    // A killing blow raises no shield.
    if (shieldActivationPoint > 0.0f || _hexShieldActive || currentState == States::DEATH) return;
    _hexShieldActive = true;
    if (hexShield) hexShield->SetActive(true);
    ResetState();
    if (enemyAnimatorReference) {
        enemyAnimatorReference->SetTrigger("GetHit");
        enemyAnimatorReference->SetInteger("HitValue", kShieldHitValue);
    }
}

void ColossusEnemyScript::ResetState() {
    // The attack being cut short has cleared its ready flag, and its closing event may not come
    // any more. Ending it here starts the timer that sets the flag again. A summon needs no
    // branch, because its routine notices the changed state after its wait.
    if (currentState == States::MELEE) {
        EndMelee();
    } else if (currentState == States::SHOOT) {
        EndShoot();
    }
    EnterState(States::WAIT);
}

void ColossusEnemyScript::EnemyDeath() {
    // Set before the base runs, so whatever follows already sees DEATH; TakeDamage relies on this
    // to keep the shield down after a killing blow.
    currentState = States::DEATH;
    if (enemyAnimatorReference) {
        enemyAnimatorReference->SetBool("Chasing", false);
        enemyAnimatorReference->SetInteger("DeathValue", engine::Random::Range(0, _deathAnimCount));
    }
    BaseEnemyScript::EnemyDeath();
}

engine::Routine ColossusEnemyScript::EnemyDeathTimer() {
    co_await engine::WaitForSeconds(kDeathWait);
    Destroy(gameObject);
}

void ColossusEnemyScript::OnAnimationEvent(const std::string& eventName) {
    if (eventName == "Idle") {
        // CHASE needs no restart, and NONE and DEATH are left out so that an idle clip neither
        // starts nor revives the colossus.
        if (currentState == States::WAIT || currentState == States::MELEE || currentState == States::SHOOT ||
            currentState == States::SPIKES)
            BeginChase();
    } else if (eventName == "Shoot") {
        Shoot();
    } else if (eventName == "EndShoot") {
        // The state changes before EndShoot picks the cooldown, so the colossus walks again while
        // its next shot is still waiting.
        EnterState(States::CHASE);
        EndShoot();
    } else if (eventName == "RightHit") {
        Melee(rightHand.Get(), hitRadius, meleeKnockback);
    } else if (eventName == "LeftHit") {
        Melee(leftHand.Get(), hitRadius, meleeKnockback);
    } else if (eventName == "SummonEnd") {
        SummonEnd();
    }
}

} // namespace Tallowick::Wrenfall
