/*
 * Moves the local avatar one physics step at a time ahead of the server and corrects it when the
 * answer differs. Input methods only store requests; FixedUpdate first settles the latest server
 * state, then turns the requests into ten key flags, runs the ground or balloon step, sends one
 * message, clears the requests and records the frame. That record, matched by frame number, is
 * what Reconciliate compares and replays. The order matters: message and record must carry the
 * same frame, and requests may be cleared only after sending.
 */
#include "multiplayer/ClientPlayerController.hpp"

// The local avatar's physics step: input flags, the ground or balloon step,
// one input message, the prediction history and its reconciliation.

#include <cmath>

#include "core/progress/StatsTracker.hpp"
#include "engine/Debug.hpp"
#include "engine/GameObject.hpp"
#include "engine/Mathf.hpp"
#include "engine/NumberText.hpp"
#include "engine/Quaternion.hpp"
#include "engine/Random.hpp"
#include "engine/Transform.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/input/Input.hpp"
#include "engine/physics2d/HingeJoint2D.hpp"
#include "engine/physics2d/Rigidbody2D.hpp"
#include "multiplayer/ClientBalloonController.hpp"
#include "multiplayer/ClientWeaponMetrics.hpp"
#include "net/GlobalClientManager.hpp"
#include "net/messages/Message.hpp"
#include "net/messages/Tags.hpp"
#include "platform/realtime/RealtimeError.hpp"

namespace Tallowick::Wrenfall {

using engine::Vector3;

namespace {

// Positions in the key array, which is sent as it stands in Keyinputs. Changing a value changes
// the meaning of the message for its receiver.
enum Key : std::size_t {
    RunRight = 0,
    RunLeft = 1,
    SingleJump = 2,
    DoubleJump = 3,
    MeleeKey = 4,
    Dash = 5,
    WalkRight = 6,
    WalkLeft = 7,
    BalloonJump = 8,
    SwingKey = 9,
};

// How long the hit box stays on when the punch clip is not yet playing and its length cannot be
// read.
constexpr float kHitBoxFallbackSeconds = 0.3f;
// Upper bounds for the random MeleeType: 0 or 1 on the ground, 0 to 3 in the air.
constexpr int kGroundMeleeKinds = 2;
constexpr int kAirMeleeKinds = 4;
constexpr float kMeleeDamage = 10.0f;
// An ascent or descent counts as arrived within this many units of its target.
constexpr float kBalloonArrivalDistance = 2.0f;

// Types other than float carry -1 in the unused float field, so it holds a fixed value in each
// message.
AnimatorTypeContainer Container(std::uint16_t type) {
    AnimatorTypeContainer c(type);
    c.floatValue = -1.0f;
    return c;
}

bool SameValue(const AnimatorTypeContainer& a, const AnimatorTypeContainer& b, const std::string& name) {
    switch (a.type) {
        case 0:
            return a.boolValue == b.boolValue;
        case 1:
            return a.intValue == b.intValue;
        case 2:
            // ShootingAngle counts as unchanged whatever its value, which keeps it out of the
            // animation delta; the angle of a shot travels in the bullet spawn data. Other floats
            // are compared exactly, so the smallest change is sent.
            return name == "ShootingAngle" || a.floatValue == b.floatValue;
        case 3:
            return a.triggerValue == b.triggerValue;
        default:
            // An unknown type counts as unchanged and is therefore not sent.
            return true;
    }
}

} // namespace

// ---------------------------------------------------------------- input requests

void ClientPlayerController::NetworkMove(float x, float y) { networkedVelocity = Vector3(x, y, 0.0f); }

// Clearing first leaves one request at most: a double jump asked for in the same step replaces a
// single one.
void ClientPlayerController::NetworkedJump(bool isDoubleJump) {
    NetworkedJumps = {};
    NetworkedJumps[isDoubleJump ? 1 : 0] = true;
}

// Only noted here; the next ground step decides whether a punch, a dash or nothing comes of it.
void ClientPlayerController::NetworkedMelee() { startedNetworkedMelee = true; }

void ClientPlayerController::Swinging(int direction) {
    NetworkedSwinging(direction);
    // Touch controls only swing through here; the balloon step reads the movement request.
    if (GetIsOnBalloon() && direction != 0) NetworkMove(direction > 0 ? 1.0f : -1.0f, 0.0f);
}

// Slot 0 says that a swing was asked for, slot 2 is direction 1 and slot 1 is any other direction.
void ClientPlayerController::NetworkedSwinging(int direction) {
    NetworkedSwings = {};
    NetworkedSwings[0] = true;
    NetworkedSwings[direction == 1 ? 2 : 1] = true;
}

// May be called several times between two physics steps; the states wait here until the next
// FixedUpdate.
void ClientPlayerController::AddedNewUpdatesFromServerToReconciliationList(std::vector<PlayerUpdateData> updates) {
    serverSimulationStates.push_back(std::move(updates));
}

// ---------------------------------------------------------------- physics step

void ClientPlayerController::FixedUpdate() {
    if (!MatchStarted() || MatchEnded() || !IsLocal()) return;
    if (isDead) {
        // Requests made while dead are dropped, so a jump pressed during the countdown does not
        // fire on revival.
        ClearInput();
        return;
    }

    if (justRevived) {
        justRevived = false;
        DestroyHingeJoints();
    }
    // Correction comes before input, so this step's move starts from the settled position and is
    // not itself replayed.
    if (!serverSimulationStates.empty()) {
        // Only the latest state of the interval counts.
        const std::vector<PlayerUpdateData> latest = std::move(serverSimulationStates.back());
        serverSimulationStates.clear();
        Reconciliate(latest);
    }

    // The flags are read before the balloon check because a balloon step may overwrite
    // networkedVelocity with its own movement.
    std::array<bool, 10> keys = KeyFlags();
    NetworkingCheckIfPlayerIsOnBallon();
    if (GetIsOnBalloon()) {
        BalloonStep(keys);
    } else {
        GroundStep(keys);
    }

    // Read after the step: an avatar that has just jumped off no longer has a balloon and reports
    // NoBalloonId.
    const ClientBalloonController* balloon = ControlledBalloon();
    const std::uint16_t ownedBalloonId = balloon ? balloon->networkId : NoBalloonId;
    // Built after the step so that the triggers it set go out in the same message.
    AnimationData animation = BuildAnimationDelta();
    // Inside this class -1 means no request; the message carries NoSwap for that.
    if (networkedWeaponSwap == -1) networkedWeaponSwap = NoSwap;
    SendInput(keys, ownedBalloonId, std::move(animation));

    // Requests last for one step. Without this, one tap would jump or punch again in the next.
    networkedVelocity = Vector3::zero;
    startFromBallonLandingRejection = false;
    NetworkedJumps = {};
    startedNetworkedMelee = false;
    networkedWeaponSwap = -1;
    // Stores where the step ended and the sum of the moves asked for. Reconciliate compares the
    // first with the server's position and replays the second.
    reconciliationHistory.push_back({simulationFrame, transform->GetPosition(), stepDisplacement_});
    stepDisplacement_ = Vector3::zero;
    // What was just sent becomes the baseline for the next delta.
    networkedAnimations = currentAnimationStates;
    // Raised last, so the message and the history entry above share one number.
    ++simulationFrame;
}

void ClientPlayerController::ClearInput() {
    networkedVelocity = Vector3::zero;
    NetworkedJumps = {};
    startedNetworkedMelee = false;
    networkedNormalMelee = false;
    // The melee and dash results are cleared along with the requests, so neither is reported after
    // revival.
    isNetworkDashing = false;
    // A shot of a dead avatar is not sent.
    for (ClientWeaponMetrics* gun : GetComponentsInChildren<ClientWeaponMetrics>(true)) gun->didShoot = false;
    startFromBallonLandingRejection = false;
}

// Turns the stored movement and the keyboard into flags: x of 0.5 or more runs, 0.3 walks, 0 does
// neither, and negative values mirror this. Opposite keys can set both sides at once, which the
// two steps resolve differently. Dash, BalloonJump and SwingKey stay false here and are filled in
// by the steps.
std::array<bool, 10> ClientPlayerController::KeyFlags() const {
    using engine::Input;
    using engine::KeyCode;
    const float x = networkedVelocity.x;
    std::array<bool, 10> keys{};
    keys[RunRight] = x >= 0.5f || Input::GetKey(KeyCode::D);
    keys[RunLeft] = x <= -0.5f || Input::GetKey(KeyCode::A);
    keys[SingleJump] = NetworkedJumps[0];
    keys[DoubleJump] = NetworkedJumps[1];
    keys[MeleeKey] = startedNetworkedMelee;
    keys[WalkRight] = (x > 0.0f && x < 0.5f) || Input::GetKey(KeyCode::C);
    keys[WalkLeft] = (x < 0.0f && x > -0.5f) || Input::GetKey(KeyCode::Z);
    return keys;
}

std::array<bool, 10> ClientPlayerController::StateFlags() const {
    // The order is shared with UpdateRemotePlayer, which reads these ten by index; change both
    // together.
    return {grounded,       isWalking,          isPunching, _isDamagedBySpikes, isRunning, isJumping,
            _hasJustLanded, _coinCollectedBool, dashing,    _hasDashHitEnemy};
}

void ClientPlayerController::NetworkingCheckIfPlayerIsOnBallon() {
    // The hinge joint decides whether the avatar hangs on a balloon; the flag is derived from it
    // anew each step.
    SetIsOnBalloon(BalloonJoint() != nullptr);
    if (!GetIsOnBalloon()) {
        AnimResetTrigger("BalloonGrab");
        return;
    }
    grounded = false;
    isJumping = false;
    // Grabbing a balloon restores both jumps. Jumping off uses one, so one is left for the air.
    jumpCount = 2;
    StopJumpTrails();
    AnimSetTrigger("BalloonGrab");
    AnimResetTrigger("Fall");
    AnimSetBool(Mapped("GroundJumpDouble"), false);
    AnimSetBool(Mapped("GroundJump"), false);
    fallenLong = false;
    if (balloonJump) PlayJumpTrails();
}

void ClientPlayerController::GroundStep(std::array<bool, 10>& keys) {
    // The first match wins, so running beats walking and right beats left: with D and A both held
    // the avatar runs right.
    if (keys[RunRight]) {
        SetRunning(Vector3(1.0f, 0.0f, 0.0f), true);
    } else if (keys[RunLeft]) {
        SetRunning(Vector3(-1.0f, 0.0f, 0.0f), true);
    } else if (keys[WalkRight]) {
        SetWalking(Vector3(0.5f, 0.0f, 0.0f), true);
    } else if (keys[WalkLeft]) {
        SetWalking(Vector3(-0.5f, 0.0f, 0.0f), true);
    } else {
        // With no direction both movements are ended explicitly.
        SetRunning(Vector3::zero, false);
        SetWalking(Vector3::zero, false);
    }

    if (keys[SingleJump]) {
        Jump(false);
        engine::Debug::Log("single jump from cleint player controller");
    } else if (keys[DoubleJump]) {
        Jump(true);
        engine::Debug::Log("Double jump from cleint player controller");
    }
    if (keys[MeleeKey]) {
        Melee(false);
        engine::Debug::Log("Melee attack");
    }
    // From here the flags say what happened, not what was pressed: a punch refused by the cooldown
    // goes out as false, and one that became a dash does not count as a normal punch. The original
    // request still travels in the message's Melee field.
    keys[MeleeKey] = networkedNormalMelee;
    keys[Dash] = isNetworkDashing;
    // Both results are used up here, so they are not reported again in the next step.
    networkedNormalMelee = false;
    isNetworkDashing = false;

    // Runs after the requests so that it works with the velocity a jump has just set.
    HandlePlayerStates();
}

void ClientPlayerController::BalloonStep(std::array<bool, 10>& keys) {
    ClientBalloonController* balloon = ControlledBalloon();
    // Jumping off ends the ride before any swing or lift is handled. The balloon must be told
    // while its reference is still held, which is why the detach comes before the reference is
    // cleared.
    if (keys[SingleJump]) {
        keys[BalloonJump] = true;
        if (balloon) balloon->DetatchPlayer();
        clientControlledBalloon = nullptr;
        SetIsOnBalloon(false);
        AnimResetTrigger("SwingRight");
        AnimResetTrigger("SwingLeft");
        AnimResetTrigger("BalloonGrab");
        ResetRotationToBalloonFree();
        DestroyHingeJoints();
        if (rigidBodyReference) rigidBodyReference->gravityScale = 1.0f;
        AnimSetBool("JumpBool", true);
        const Vector3 at = transform->GetPosition();
        engine::Debug::Log("Balloon Jump starts from " + engine::NumberText::ToString(at.x) + ", " +
                           engine::NumberText::ToString(at.y));
        // The whole velocity is cleared first, so the jump leaves straight up at full strength
        // whatever movement was left over.
        velocity = Vector3::zero;
        velocity.y = _jumpVelocity;
        jumpCount -= 1;
        // Frames predicted on the balloon are no longer compared or replayed. This step's own
        // frame is added afterwards by FixedUpdate.
        reconciliationHistory.clear();
        HandlePlayerStates();
        return;
    }
    if (!balloon) {
        engine::Debug::LogError("why i am not on balloon");
        return;
    }
    keys[SwingKey] = true;
    controlledBallonId = balloon->networkId;
    // Right minus left gives 1, -1 or 0, so opposite keys cancel here instead of favouring right
    // as on the ground.
    const float direction =
        (keys[RunRight] || keys[WalkRight] ? 1.0f : 0.0f) - (keys[RunLeft] || keys[WalkLeft] ? 1.0f : 0.0f);
    // Running swings at 1 and walking at 0.5. With no key the speed is 1 but the direction is 0.
    const float speed = keys[RunRight] || keys[RunLeft] ? 1.0f : (keys[WalkRight] || keys[WalkLeft] ? 0.5f : 1.0f);
    balloon->Swing(direction, speed);
    using Colour = NewBalloonController::BalloonColor;
    const float start = balloon->GetStartingPosition().y;
    const float balloonY = balloon->transform->GetPosition().y;
    // The colour sets the path. With a start height of 10 and a distance of 5, a blue balloon is
    // asked to rise while below 15 and a red one to sink while above 5. A green one keeps its
    // height, and the avatar is held at its hanging height.
    switch (balloon->balloonColor) {
        case Colour::BLUE:
            if (balloonY < start + balloon->GetBlueDistanceToRise()) AscendWithPlayer();
            break;
        case Colour::GREEN: {
            const Vector3 at = transform->GetPosition();
            transform->SetPosition(Vector3(at.x, balloon->HangHeight(), at.z));
            break;
        }
        case Colour::RED:
            if (balloonY > start - balloon->GetRedDistanceToDescend()) DescendWithPlayer();
            break;
        default:
            break;
    }
}

void ClientPlayerController::AscendWithPlayer() {
    ClientBalloonController* balloon = ControlledBalloon();
    if (!balloon) return;
    const Vector3 at = balloon->transform->GetPosition();
    const Vector3 target(at.x, balloon->GetStartingPosition().y + balloon->GetBlueDistanceToRise(), at.z);
    // The target shares the balloon's x, so this is a height difference. With a target of 15 the
    // rise ends once the balloon reaches 13.
    if (engine::Vector2::Distance({at.x, at.y}, {target.x, target.y}) <= kBalloonArrivalDistance) return;
    // ballonVelocity is in hundredths of a unit per step: 10 moves 0.1. Storing it in
    // networkedVelocity puts the lift into the message in place of the stick's value.
    networkedVelocity = Vector3(0.0f, ballonVelocity / 100.0f, 0.0f);
    balloon->transform->Translate(networkedVelocity, engine::Space::World);
    const Vector3 me = transform->GetPosition();
    // Balloon first, avatar second, because the hanging height is taken from the balloon after it
    // has moved.
    transform->SetPosition(Vector3(me.x, balloon->HangHeight(), me.z));
}

void ClientPlayerController::DescendWithPlayer() {
    ClientBalloonController* balloon = ControlledBalloon();
    if (!balloon) return;
    const Vector3 at = balloon->transform->GetPosition();
    // The descent's point lies at start + the distance, as authored; the balloon step ends it lower.
    const Vector3 target(at.x, balloon->GetStartingPosition().y + balloon->GetRedDistanceToDescend(), at.z);
    // With a start of 10 and a distance of 5 the target is 15. A sinking balloon moves away from
    // it, so this test does not stop it and the limit in BalloonStep does.
    if (engine::Vector2::Distance({at.x, at.y}, {target.x, target.y}) <= kBalloonArrivalDistance) return;
    networkedVelocity = Vector3(0.0f, -ballonVelocity / 100.0f, 0.0f);
    balloon->transform->Translate(networkedVelocity, engine::Space::World);
    const Vector3 me = transform->GetPosition();
    transform->SetPosition(Vector3(me.x, balloon->HangHeight(), me.z));
}

void ClientPlayerController::SetVelocityToZero() {
    velocity = Vector3::zero;
    networkedVelocity = Vector3::zero;
}

// Death and a rejected landing both come through here, with or without a balloon. The balloon is
// told before its reference is cleared, and gravity goes back to 1 so that the avatar falls again.
void ClientPlayerController::ResetSelfAndBallonIfIsOn() {
    AnimResetTrigger("SwingRight");
    AnimResetTrigger("SwingLeft");
    AnimResetTrigger("BalloonGrab");
    DestroyHingeJoints();
    SetIsOnBalloon(false);
    ResetRotationToBalloonFree();
    if (rigidBodyReference) rigidBodyReference->gravityScale = 1.0f;
    if (ClientBalloonController* balloon = ControlledBalloon()) balloon->DetatchPlayer();
    clientControlledBalloon = nullptr;
}

void ClientPlayerController::DestroyHingeJoints() {
    for (engine::HingeJoint2D* joint : GetComponents<engine::HingeJoint2D>()) Destroy(joint);
}

void ClientPlayerController::ResetRotationToBalloonFree() {
    const engine::Quaternion q = transform->GetRotation();
    transform->SetRotation(engine::Quaternion::Euler(q.x, q.y, 0.0f));
}

// ---------------------------------------------------------------- animation delta and the message

void ClientPlayerController::GetCurrentAnimationState() {
    // The list is rebuilt in the animator's parameter order, which BuildAnimationDelta relies on
    // when it compares by index.
    currentAnimationStates.clear();
    engine::Animator* animator = animatorReference.Get();
    if (!animator) return;
    using Type = engine::AnimatorControllerParameterType;
    for (const engine::AnimatorControllerParameter& p : animator->GetParameters()) {
        // Shots go out through DidShoot, and their end is added separately by BuildAnimationDelta.
        if (p.name == "Shoot" || p.name == "ShootEnd") continue;
        AnimatorTypeContainer c;
        switch (p.type) {
            case Type::Bool:
                c = Container(0);
                c.boolValue = animator->GetBool(p.name);
                break;
            case Type::Int:
                c = Container(1);
                // The message holds 16 bits, so values must lie between -32768 and 32767.
                c.intValue = static_cast<std::int16_t>(animator->GetInteger(p.name));
                break;
            case Type::Float:
                c = AnimatorTypeContainer(2);
                c.floatValue = animator->GetFloat(p.name);
                break;
            case Type::Trigger:
                c = Container(3);
                // A trigger has no value of its own; this records whether it is still pending.
                c.triggerValue = animator->GetBool(p.name);
                break;
        }
        currentAnimationStates.emplace_back(p.name, c);
    }
}

AnimationData ClientPlayerController::BuildAnimationDelta() {
    GetCurrentAnimationState();
    // The first call has nothing to compare with, so the current state becomes the baseline and no
    // parameter counts as changed.
    if (networkedAnimations.empty()) networkedAnimations = currentAnimationStates;

    AnimationData data;
    data.Id = ClientId();
    auto add = [&data](const std::string& name, const AnimatorTypeContainer& c) {
        data.animationNames.push_back(name);
        // Two bytes per character: "Jump" has 4 characters and a length of 8.
        data.animationNameLengths.push_back(static_cast<std::uint16_t>(name.size() * 2));
        data.animationContainers.push_back(c);
    };
    // Entries are paired by position; should the lists differ in length, the surplus is left out.
    const std::size_t n = std::min(networkedAnimations.size(), currentAnimationStates.size());
    for (std::size_t i = 0; i < n; ++i) {
        const auto& [name, current] = currentAnimationStates[i];
        if (current.type > 3 || SameValue(current, networkedAnimations[i].second, name)) continue;
        if (current.type == 2) engine::Debug::Log("float animation data is " + name);
        if (current.type == 3) engine::Debug::Log("triggger animation data is " + name);
        add(name, current);
    }
    if (didJustStoppedFiring) {
        // Cleared at once, so the end of a burst is reported in one message.
        didJustStoppedFiring = false;
        AnimatorTypeContainer end = Container(3);
        end.triggerValue = true;
        add("ShootEnd", end);
    }
    // Counted last, so it includes ShootEnd.
    data.AnimationCount = static_cast<std::uint16_t>(data.animationNames.size());
    return data;
}

void ClientPlayerController::SendInput(const std::array<bool, 10>& keys, std::uint16_t ownedBalloonId,
                                       AnimationData animation) {
    PlayerInputData input;
    input.Keyinputs.assign(keys.begin(), keys.end());
    input.Id = ClientId();
    input.SimulationFrame = simulationFrame;
    input.Velocity = {networkedVelocity.x, networkedVelocity.y};
    input.Jumps.assign(NetworkedJumps.begin(), NetworkedJumps.end());
    input.Melee = startedNetworkedMelee;
    input.Swings.assign(NetworkedSwings.begin(), NetworkedSwings.end());
    input.Swap = static_cast<std::int8_t>(networkedWeaponSwap);
    input.OwnedBallonId = ownedBalloonId;
    input.StartFromBallonLandingRejection = startFromBallonLandingRejection;
    const std::array<bool, 10> states = StateFlags();
    input.PlayerStates.assign(states.begin(), states.end());
    input.Animationdata = std::move(animation);
    ClientWeaponMetrics* shooter = nullptr;
    // One shot fits into a message. The first gun that fired is taken, and another keeps its flag
    // for the next step.
    for (ClientWeaponMetrics* gun : GetComponentsInChildren<ClientWeaponMetrics>(true)) {
        if (gun->didShoot) {
            shooter = gun;
            break;
        }
    }
    input.DidShoot = shooter != nullptr;
    if (shooter) {
        input.BulletSpawnData = shooter->localBulletSpawnData;
        engine::Debug::Log("sending shooting angle " + engine::NumberText::ToString(shooter->shootAngle));
        // Cleared whether or not the send goes through: a shot goes out once.
        shooter->didShoot = false;
    }
    // Kept before sending, so it is also there when no manager exists or the send fails.
    lastSentInput = input;

    GlobalClientManager* manager = GlobalClientManager::Instance();
    if (!manager) return;
    // A failed send is logged and the step goes on: the frame is still recorded and counted, and
    // the message is not repeated.
    try {
        manager->Send(Message::Create(Tags::GamePlayerInput, input));
    } catch (const platform::RealtimeError& e) {
        engine::Debug::LogWarning(std::string("input not sent: ") + e.what());
    }
}

// ---------------------------------------------------------------- reconciliation

void ClientPlayerController::Reconciliate(const std::vector<PlayerUpdateData>& updates) {
    if (isDead || MatchEnded()) {
        // Predictions from before a death or the match end must not be replayed after a respawn.
        reconciliationHistory.clear();
        return;
    }
    if (updates.empty()) return;
    // The last entry of this player; entries naming another player are not ours.
    const PlayerUpdateData* server = nullptr;
    // The first entry always matches its own id, so a server state is found in any list that is
    // not empty.
    for (const PlayerUpdateData& entry : updates) {
        if (entry.Id == updates.front().Id) server = &entry;
    }
    const Vector3 serverAt(server->Position.x, server->Position.y, 0.0f);
    if (!std::isfinite(serverAt.x) || !std::isfinite(serverAt.y)) {
        engine::Debug::LogWarning("own server state with a position that is not a number dropped");
        return;
    }
    const std::uint32_t frame = server->SimulationFrame;
    // Older frames are settled. With 5 to 9 stored and an answer for 7, frames 5 and 6 are
    // dropped, 7 is compared, and 8 and 9 remain for the replay.
    while (!reconciliationHistory.empty() && reconciliationHistory.front().Frame < frame) {
        reconciliationHistory.pop_front();
    }
    // An answer for a frame no longer stored, such as one cleared by a balloon jump, changes
    // nothing.
    if (reconciliationHistory.empty() || reconciliationHistory.front().Frame != frame) return;
    const Vector3 predicted = reconciliationHistory.front().Position;
    reconciliationHistory.pop_front();

    // The server refused the landing, so the avatar is put where the server has it and let go
    // whatever the distance. The flag goes out with this step's message, since SendInput follows,
    // and is then cleared.
    if (server->BallonLandingRejection) {
        transform->SetPosition(serverAt);
        startFromBallonLandingRejection = true;
        ResetSelfAndBallonIfIsOn();
        reconciliationHistory.clear();
        return;
    }

    const bool onBalloon = GetIsOnBalloon();
    // On the ground a difference of 0.15 is tolerated; on a balloon any difference snaps. There
    // the history is dropped as well, so no moves are replayed.
    const float threshold = onBalloon ? 0.0f : CorrectionThreshold;
    if (onBalloon) reconciliationHistory.clear();
    if (!(Vector3::Distance(predicted, serverAt) > threshold)) return;

    if (onBalloon) {
        engine::Debug::Log("on ballon, just snap to the correct position");
        transform->SetPosition(serverAt);
        return;
    }
    transform->SetPosition(serverAt);
    // Replayed moves pass through the same collision code from the corrected position. The flag
    // keeps them out of stepDisplacement_, which would otherwise record them again as part of this
    // step.
    replaying_ = true;
    for (const ReconciliationInfo& info : reconciliationHistory) Move(info.InputVector);
    replaying_ = false;
}

// ---------------------------------------------------------------- story-mode overrides

void ClientPlayerController::HandlePlayerStates() { PlayerController::HandlePlayerStates(); }

void ClientPlayerController::Move(Vector3 d) {
    if (isDead) return;
    // Recorded before the collision calls can alter it, so a replay starts from the full move and
    // meets obstacles afresh.
    if (!replaying_) stepDisplacement_ += d;
    UpdateRaycastOrigins();
    // Old contacts are cleared and the wanted move saved before the checks below fill them in.
    collisions.Reset();
    collisions.velocityOld = d;

    if (isInput) {
        lastDirection = input.x < 0.0f ? -1 : 1;
    } else {
        StopRunning();
    }
    // The slope is handled first and only when moving down; the horizontal and vertical checks
    // then work on the move it leaves.
    if (d.y < 0.0f) DescendSlope(d);
    if (d.x != 0.0f) HorizontalCollisions(d);
    if (d.y != 0.0f) VerticalCollisions(d);
    if (isRunning && !isJumping) ShowGroundMove(false);
    if (isWalking && !isJumping) ShowGroundMove(true);
    // World space, so turning the avatar about y does not reverse the move.
    transform->Translate(d, engine::Space::World);
}

void ClientPlayerController::Jump(bool isDoubleJump) {
    if (jumpCount > 0) PlayJumpTrails();
    if (stats) stats->Jumps(stats->Jumps() + 1);
    // Each accepted jump uses one of the remaining jumps. The vertical speed is replaced rather
    // than added to, so a fall in progress does not weaken a double jump.
    if (canJump && jumpCount > 0) {
        isJumping = true;
        velocity.y = _jumpVelocity;
        ResetAnimations();
        StopShooting();
        velocity.y = isDoubleJump ? _doubleJumpVelocity : _jumpVelocity;
        AnimSetTrigger("Jump");
        AnimSetBool(Mapped(isDoubleJump ? "GroundJumpDouble" : "GroundJump"), true);
        jumpCount -= 1;
    }
    AnimResetTrigger("BalloonGrab");
    hitUnderside = false;
}

void ClientPlayerController::Melee(bool remoteUpdate) {
    // Attacks are refused while dead, stunned, hanging or cooling down. canAttack is cleared at
    // the end of an accepted one, which blocks the next call until it is set again.
    if (isDead || isStunned || GetIsOnBalloon() || !canAttack) return;
    if (!remoteUpdate) {
        // With a dash available and energy left, the request costs one energy and becomes a dash.
        // The networked hit box is switched on for a plain punch alone.
        if (canDash && playerEnergy > 0) {
            playerEnergy -= 1;
            dashing = true;
            HandleDash();
        }
        if (!dashing) {
            networkedNormalMelee = true;
            engine::Debug::Log("set basic melee box to active");
            if (meleeHitBox) meleeHitBox->SetActive(true);
        }
    }
    isPunching = true;
    canDamage = true;
    damage = kMeleeDamage;
    AnimSetTrigger("Punch");
    AnimSetFloat("MeleeType",
                 static_cast<float>(engine::Random::Range(0, collisions.below ? kGroundMeleeKinds : kAirMeleeKinds)));
    // The trigger was set just above, so the punch clip may not be playing yet. If it is, its
    // length sets both the hit box time and the cooldown; otherwise the fallback time and the
    // configured cooldown apply.
    if (IsAnimationPlaying(animationLayer, meleeAnimHash)) {
        const float length = GetCurrentAnimationLength(animationLayer);
        engine::Debug::Log("meleeAnimLength length is " + engine::NumberText::ToString(length));
        StartCoroutine(MeleeHitBoxesOff(length));
        attackCooldown = length;
    } else {
        attackCooldown = initialAttackCoolDownTime;
        StartCoroutine(MeleeHitBoxesOff(kHitBoxFallbackSeconds));
    }
    StartCoroutine(AttackCooldownRoutine());
    canAttack = false;
}

engine::Routine ClientPlayerController::MeleeHitBoxesOff(float seconds) {
    // The base class's hit box routine runs to its end first, and then the networked box is
    // switched off.
    co_await MeleeHitBoxRoutine(seconds);
    if (meleeHitBox) meleeHitBox->SetActive(false);
}

} // namespace Tallowick::Wrenfall
