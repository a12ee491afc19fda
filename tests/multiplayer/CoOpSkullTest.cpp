// The co-op skull on a match client: the server's states buffered newest
// first and followed one tick behind, a server-started lightning that strikes
// no one here, and its shots and spikes that hurt no one.

#include <gtest/gtest.h>

#include "core/player/PlayerController.hpp"
#include "engine/GameObject.hpp"
#include "engine/LayerMask.hpp"
#include "engine/Quaternion.hpp"
#include "engine/Transform.hpp"
#include "engine/physics2d/BoxCollider2D.hpp"
#include "engine/physics2d/Rigidbody2D.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "multiplayer/ClientGameManager.hpp"
#include "multiplayer/ClientSkullEnemyScript.hpp"
#include "multiplayer/NetworkedCrystalScript.hpp"
#include "multiplayer/NetworkedSkullBullet.hpp"
#include "net/messages/EnemyUpdateData.hpp"
#include "support/WorldFixture.hpp"

using namespace Tallowick::Wrenfall;

namespace {

using engine::Vector3;

// Holds a match manager with no server behind it. The tests play the server by writing the
// manager's two tick fields and calling the skull's handlers directly, so each buffered state and
// each followed tick is exact.
class CoOpSkullTest : public support::WorldFixture {
protected:
    void SetUp() override {
        support::WorldFixture::SetUp();
        match = Create("Match")->AddComponent<ClientGameManager>();
        Step();
    }

    // A story player character of 100 health standing on a floor at `at`.
    PlayerController* Player(engine::Vector2 at) {
        engine::GameObject* floor = Create("Floor");
        floor->layer = engine::LayerMask::NameToLayer("3DObject");
        // The floor's box is 1 high and centred 1.5 below the player, so its top is at at.y - 1,
        // just where the player's box, 2 high, ends.
        floor->transform->SetPosition({at.x, at.y - 1.5f, 0.0f});
        floor->AddComponent<engine::BoxCollider2D>()->size = engine::Vector2(20.0f, 1.0f);
        engine::GameObject* go = Create("Player2D");
        go->tag = "Player";
        go->layer = engine::LayerMask::NameToLayer("PlayerObject");
        go->transform->SetPosition({at.x, at.y, 0.0f});
        go->AddComponent<engine::Rigidbody2D>()->bodyType = engine::RigidbodyType2D::Kinematic;
        go->AddComponent<engine::BoxCollider2D>()->size = engine::Vector2(1.0f, 2.0f);
        auto* player = go->AddComponent<PlayerController>();
        // Must name the layer given to the floor above, or the player's collision checks would not
        // find it.
        player->collisionMask = engine::LayerMask::GetMask("3DObject");
        player->health = 100.0f;
        return player;
    }
    ClientSkullEnemyScript* Skull() {
        auto* skull = Create("Skull")->AddComponent<ClientSkullEnemyScript>();
        Step();
        return skull;
    }
    // The server's state for the skull, received at that server tick.
    void Receive(ClientSkullEnemyScript* skull, uint32_t tick, engine::Vector2 at, float yaw) {
        // The update itself carries no tick. The skull stamps the state with the last received
        // server tick, so that has to be set before the call.
        match->LastRecievedServerTick = tick;
        skull->OnServerDataUpdate(EnemyUpdateData(1, {at.x, at.y}, yaw));
    }
    // One frame whose physics step brings the client to `tick`.
    void StepTo(uint32_t tick) {
        // The physics step adds one to the client tick, so the field is set one short. `tick` must
        // be at least 1, since the unsigned value would wrap at 0.
        match->ClientTick = tick - 1;
        StepFixed();
    }

    ClientGameManager* match = nullptr;
};

TEST_F(CoOpSkullTest, TheSkullFollowsTheBufferOneTickBehind) {
    ClientSkullEnemyScript* skull = Skull();
    const Vector3 start = skull->transform->GetPosition();
    Receive(skull, 10, {0.0f, 0.0f}, 0.0f);
    Receive(skull, 20, {10.0f, 4.0f}, 90.0f);
    ASSERT_EQ(skull->stateCount, 2);
    EXPECT_EQ(skull->stateBuffer[0].Timestamp, 20u) << "newest first";
    EXPECT_EQ(skull->stateBuffer[1].Timestamp, 10u);

    // The skull follows client tick minus one, here 20. That is not below the newest timestamp, so
    // there is no newer state to move towards and the skull stays.
    StepTo(21);
    EXPECT_EQ(skull->transform->GetPosition(), start) << "one tick behind the newest: nothing to follow yet";
    struct Row {
        uint32_t tick;
        Vector3 expected;
    } rows[] = {
        {16, {5.0f, 2.0f, 0.0f}}, // halfway from tick 10 to 20
        {13, {2.0f, 0.8f, 0.0f}},
        {3, {0.0f, 0.0f, 0.0f}}, // before the oldest: its position
        {40, {0.0f, 0.0f, 0.0f}}, // past the newest: left where it was
    };
    // At tick 16 the followed tick is 15, and (15 - 10) / (20 - 10) = 0.5 gives (5, 2). At tick 13
    // it is 12, so 0.2 gives (2, 0.8). The order matters: the last row expects the position that
    // the row before it set.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.tick);
        StepTo(row.tick);
        EXPECT_EQ(skull->transform->GetPosition(), row.expected);
    }
    // A blended yaw would have ended at 18 degrees after the row for tick 13. The full 90 shows
    // that the facing is taken whole from the newer state, and the last two rows do not turn it
    // back.
    EXPECT_EQ(skull->transform->GetRotation(), engine::Quaternion::Euler(0.0f, 90.0f, 0.0f))
        << "turned to the newer state's facing";

    // These 24 states have consecutive ticks up to 44, so index 19 must hold 44 - 19 = 25. The
    // states of ticks 10 and 20 are pushed out with the older ones of this run.
    for (uint32_t tick = 21; tick < 45; ++tick) Receive(skull, tick, {1.0f, 1.0f}, 0.0f);
    EXPECT_EQ(skull->stateCount, ClientSkullEnemyScript::BufferLength);
    EXPECT_EQ(skull->stateBuffer[0].Timestamp, 44u);
    EXPECT_EQ(skull->stateBuffer[19].Timestamp, 25u) << "the oldest fall out";
}

TEST_F(CoOpSkullTest, AServerLightningIsShownAboveTheTargetAndStrikesNoOneHere) {
    // The player has to exist before the skull's first step, in which the skull looks for its
    // target.
    PlayerController* player = Player({3.0f, 0.0f});
    auto* skull = Create("Skull")->AddComponent<ClientSkullEnemyScript>();
    engine::GameObject* bolt = Create("Lightning");
    // The bolt starts as the skull's child, so that the null parent checked below can only come
    // from the strike detaching it.
    bolt->transform->SetParent(skull->transform);
    skull->enemyParticleSystemReference = bolt->AddComponent<engine::ParticleSystem>();
    Step();
    ASSERT_EQ(skull->GetEnemyTargetReference(), player->transform) << "the first player character found";

    skull->OnServerAttackEvent(NetworkedAttackEvents::SkullEnemyBeginLightningStrike);
    EXPECT_EQ(bolt->transform->GetParent(), nullptr);
    EXPECT_EQ(bolt->transform->GetPosition(), Vector3(3.0f, 10.0f, 0.0f)) << "strikeRange above the target";
    EXPECT_TRUE(skull->enemyParticleSystemReference->IsPlaying());

    // Long enough for the charge to run out with the player still under the bolt, so a hit decided
    // on the client would show as lost health.
    Step(150);
    EXPECT_EQ(player->GetSetHealth(), 100.0f) << "the server decides the hit";
    // With the target now at x = 8, a second charge would put the bolt at x = 8. Staying at x = 3
    // shows that there was none.
    player->transform->SetPosition({8.0f, 0.0f, 0.0f});
    Step(75);
    EXPECT_EQ(bolt->transform->GetPosition(), Vector3(3.0f, 10.0f, 0.0f)) << "the charge is not started again";
}

TEST_F(CoOpSkullTest, ShotsHomeOnTheSkullsTargetAndSpikesKeepTheirOwnValues) {
    PlayerController* player = Player({5.0f, 0.0f});
    auto* skull = Create("Skull")->AddComponent<ClientSkullEnemyScript>();
    Step();
    engine::GameObject* shotObject = Create("Shot");
    auto* shot = shotObject->AddComponent<NetworkedSkullBullet>();
    shot->projectileRigidbody = shotObject->AddComponent<engine::Rigidbody2D>();
    // The shot gets the skull's object, not a target. It reads the target from the skull, which is
    // why the skull needed a step to find the player first.
    shot->Spawn({1.0f, 0.0f, 0.0f}, 40.0f, skull->gameObject, false);
    EXPECT_EQ(shot->_player.Get(), player->transform);
    // The hit is applied by hand, without flight or collision. The shot still counts as exploded,
    // so its visible end does not depend on any damage being done.
    shot->ApplyDamage(*player);
    EXPECT_EQ(player->GetSetHealth(), 100.0f);
    EXPECT_TRUE(shot->HasBulletExploded());

    engine::GameObject* spikeObject = Create("Spike");
    // The object stays inactive while the three fields are filled, so they are already set when
    // activation starts the component.
    spikeObject->SetActive(false);
    auto* spike = spikeObject->AddComponent<NetworkedCrystalScript>();
    spike->_d = 150.0f;
    spike->_sT = 5.0f;
    spike->_sA = 0.3f;
    spikeObject->SetActive(true);
    // The arguments differ from all three stored values, so if Init took over any of them, one of
    // the checks below would read 1.
    spike->Init(1.0f, 1.0f, 1.0f);
    EXPECT_EQ(spike->Damage(), 150.0f);
    EXPECT_EQ(spike->SlowTime(), 5.0f);
    EXPECT_EQ(spike->SlowAmount(), 0.3f);
}

} // namespace
