/*
 * Drives a skull from server data along two separate paths. State updates go into a newest-first
 * buffer, and Update places the skull between the two buffered states around a moment slightly in
 * the past. Attack events start the matching inherited attack routines at once, without waiting
 * for that delayed position. Both the buffer's time stamps and the playback time come from the
 * match's ticks.
 */
#include "multiplayer/ClientSkullEnemyScript.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "combat/enemies/AnimationEventTriggering.hpp"
#include "core/emblems/EmblemController.hpp"
#include "core/player/PlayerController.hpp"
#include "engine/Debug.hpp"
#include "engine/GameObject.hpp"
#include "engine/Quaternion.hpp"
#include "engine/Transform.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "multiplayer/ClientGameManager.hpp"
#include "net/messages/EnemyUpdateData.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<ClientSkullEnemyScript>("ClientSkullEnemyScript")
                              .Base<SkullEnemyScript>()
                              .Field("stateCount", &ClientSkullEnemyScript::stateCount)
                              .Field("InterpolationBackTime", &ClientSkullEnemyScript::InterpolationBackTime)
                              .Field("Health", &ClientSkullEnemyScript::Health)
                              .Field("receivedPosition", &ClientSkullEnemyScript::receivedPosition);

// The match's ticks; without a match there is no clock to follow.
const ClientGameManager* Match() { return ClientGameManager::Instance(); }
} // namespace

void ClientSkullEnemyScript::Start() {
    // The story set-up without patrol points or the introduction.
    BaseEnemyScript::Start();
    ResetTarget();
    // The player found here gives the replayed attacks a target; without one, ChargeLightning
    // falls back to the skull's own position.
    if (auto* player = FindObjectOfType<PlayerController>()) {
        enemyTargetReference = player->transform;
        emblemControllerReference = player->GetComponent<EmblemController>();
    }
    if (enemyAnimationEventReference) {
        enemyAnimationEventReference->OnAnimationEvent.AddListener(
            [this](const std::string& name) { OnAnimationEvent(name); });
    }
    CreateTraps();
    CreateBullets();
    _canDoSpecial = false;
    StartCoroutine(IResetSpecial(specialCooldown));
    if (enemyAnimatorReference) enemyAnimatorReference->SetBool("Flying", true);
}

void ClientSkullEnemyScript::Update() {
    const ClientGameManager* match = Match();
    if (!match || stateCount == 0) return;
    // Widened to signed 64 bits before subtracting, so tick 0 with a back time of 1 gives -1
    // instead of wrapping to a huge value.
    const std::int64_t t = static_cast<std::int64_t>(match->ClientTick) - InterpolationBackTime;
    // Playback has caught up with the newest state. The skull holds its place, as nothing is
    // extrapolated.
    if (t >= stateBuffer[0].Timestamp) return;
    // Finds the first state not newer than t, or the oldest one held. With stamps 12, 10, 8 and t
    // = 11 it stops at index 1, so the skull goes from the state at 10 to the one at 12, with
    // along = 1 / 2.
    int older = 0;
    while (older < stateCount - 1 && stateBuffer[older].Timestamp > t) ++older;
    const networkState& from = stateBuffer[older];
    const networkState& to = stateBuffer[std::max(older - 1, 0)];
    const std::int64_t span = static_cast<std::int64_t>(to.Timestamp) - from.Timestamp;
    // The span is zero when only one state is held or two states share a tick; the skull then
    // takes the position in from, and no division by zero occurs.
    const float along = span == 0 ? 0.0f : static_cast<float>(t - from.Timestamp) / static_cast<float>(span);
    transform->SetPosition(engine::Vector3::Lerp(from.Position, to.Position, along));
    // Facing is not blended: it jumps to the newer state's angle.
    transform->SetRotation(engine::Quaternion::Euler(0.0f, to.RotationY, 0.0f));
}

void ClientSkullEnemyScript::OnServerDataUpdate(const EnemyUpdateData& data) {
    // A NaN or infinity let into the buffer would reach the transform through the interpolation.
    if (!std::isfinite(data.Position.x) || !std::isfinite(data.Position.y) || !std::isfinite(data.RotationY)) {
        engine::Debug::LogWarning("ClientSkullEnemyScript: dropped a skull state that is not finite");
        return;
    }
    const ClientGameManager* match = Match();
    receivedPosition = engine::Vector3(data.Position.x, data.Position.y, 0.0f);
    // Shifts every state one slot older and drops the last, freeing slot 0. The ranges overlap
    // towards the end, so the copy has to run backwards.
    std::move_backward(stateBuffer.begin(), stateBuffer.end() - 1, stateBuffer.end());
    // The stamp is the match's last received tick, not something carried by the data, so updates
    // arriving under the same tick share a stamp. Without a match it is 0.
    stateBuffer[0] = networkState(receivedPosition, data.RotationY, match ? match->LastRecievedServerTick : 0);
    stateCount = std::min(stateCount + 1, BufferLength);
}

void ClientSkullEnemyScript::OnServerAttackEvent(NetworkedAttackEvents attack) {
    switch (attack) {
        case NetworkedAttackEvents::SkullEnemyBeginLightningStrike:
            ChargeLightning();
            break;
        case NetworkedAttackEvents::SkullEnemyStartShootBullet:
            StartShootBullet();
            break;
        case NetworkedAttackEvents::SkullEnemyStartMelee:
            StartMelee();
            break;
        case NetworkedAttackEvents::SkullEnemyGust:
            StartGust();
            break;
        // A dive has no replay of its own; it is ignored like an unknown value.
        case NetworkedAttackEvents::SkullEnemyDive:
        default:
            break;
    }
}

void ClientSkullEnemyScript::ChargeLightning() {
    if (enemyAnimatorReference) enemyAnimatorReference->SetTrigger("Lightning");
    if (enemyParticleSystemReference) {
        engine::Transform* effect = enemyParticleSystemReference->transform;
        const engine::Vector3 below =
            enemyTargetReference ? enemyTargetReference->GetPosition() : transform->GetPosition();
        // Detached first, so the effect stays above the spot chosen here while the skull flies on.
        effect->SetParent(nullptr);
        effect->SetPosition(engine::Vector3(below.x, below.y + strikeRange, effect->GetPosition().z));
        enemyParticleSystemReference->Play();
    }
    // Ends in LightningStrike, which strikes nothing here.
    StartCoroutine(IEndLightningCharge());
}

} // namespace Tallowick::Wrenfall
