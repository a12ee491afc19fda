// The match balloon: the swing's momentum and arc, grabbing and letting go
// with the 1 s block, and what the snapshots' balloon updates do to placed
// and spawned balloons, ridden here or elsewhere.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "AvatarWorld.hpp"
#include "MatchFixture.hpp"
#include "engine/Time.hpp"
#include "engine/Transform.hpp"
#include "engine/content/Instantiate.hpp"
#include "engine/resources/ObjectTemplate.hpp"
#include "engine/resources/Resources.hpp"
#include "multiplayer/ClientBalloonCollider.hpp"
#include "multiplayer/ClientBalloonController.hpp"
#include "multiplayer/ClientRoom.hpp"
#include "multiplayer/NetworkedSpawnObjectsManager.hpp"
#include "net/messages/GameUpdateData.hpp"
#include "net/messages/SpawnBalloonUpdate.hpp"
#include "net/messages/Tags.hpp"

namespace {

using namespace Tallowick::Wrenfall;
using avatartest::AvatarWorld;

// The colour is part of the resource path: "Green" loads "templates/multiplayer/GreenBalloon", so
// a misspelt colour finds no template.
std::shared_ptr<engine::ObjectTemplate> BalloonTemplate(const char* colour) {
    return engine::Resources::Load<engine::ObjectTemplate>(std::string("templates/multiplayer/") + colour + "Balloon");
}

ClientBalloonController* PlaceBalloon(engine::Vector3 at, uint16_t id, const char* colour = "Green") {
    auto* balloon = engine::Instantiate(BalloonTemplate(colour), at, engine::Quaternion::identity)
                        ->GetComponent<ClientBalloonController>();
    // The id is set after instantiation, so whatever looks balloons up by id has to run after this
    // call.
    balloon->networkId = id;
    return balloon;
}

// Local to the parent, so checks on the swing do not depend on where the balloon itself was
// placed.
engine::Vector3 HangLocal(const ClientBalloonController* b) { return b->hangPoint->GetLocalPosition(); }

// ---------------------------------------------------------------- swing

class BalloonSwing : public AvatarWorld {
protected:
    void SetUp() override {
        AvatarWorld::SetUp();
        balloon = PlaceBalloon({0.0f, 5.0f, 0.0f}, 3);
        StepFixed();
    }
    ClientBalloonController* balloon = nullptr;
    const float dt = engine::Time::fixedDeltaTime;
};

// The expected move uses the momentum after its gain of 2 * dt, while the value kept afterwards is
// back at 1. With a step of 0.02 s and a factor of 1 the offset goes from 0.5 to 0.5 - 4 * 1.04 *
// 0.02 = 0.4168; a factor of 0.5 halves the move but not the gain.
TEST_F(BalloonSwing, LettingGoSwingsBackFasterThanTheStepAndKeepsMomentumAtOne) {
    for (const float k : {1.0f, 0.5f}) {
        SCOPED_TRACE(k);
        balloon->swingOffset = 0.5f;
        balloon->swingMomentum = 1.0f;
        balloon->Swing(0.0f, k);
        EXPECT_NEAR(balloon->swingOffset, 0.5f - 4.0f * (1.0f + 2.0f * dt) * dt * k, 1e-6f);
        EXPECT_FLOAT_EQ(balloon->swingMomentum, 1.0f);
    }
    // At the middle with no push the momentum returns to 1 in a single call, not by the gradual
    // gain of 2 * dt.
    balloon->swingOffset = 0.0f;
    balloon->swingMomentum = 0.3f;
    balloon->Swing(0.0f, 1.0f);
    EXPECT_FLOAT_EQ(balloon->swingMomentum, 1.0f) << "hanging still restores the momentum";
}

// Each outward push costs 2 * dt of momentum: with 0.02 s steps it reads 0.96, 0.92 and 0.88. From
// 0.9 the offset would pass 1 on the second push, so the third shows that momentum still falls
// while the offset is held at the end.
TEST_F(BalloonSwing, PushingOutSlowsNearTheEndPushingBackSpeedsUp) {
    balloon->swingOffset = 0.9f;
    balloon->swingMomentum = 1.0f;
    std::vector<float> momentum;
    for (int i = 0; i < 3; ++i) {
        balloon->Swing(1.0f, 1.0f);
        momentum.push_back(balloon->swingMomentum);
    }
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(momentum[i], 1.0f - 2.0f * dt * (i + 1), 1e-6f);
    EXPECT_FLOAT_EQ(balloon->swingOffset, 1.0f) << "held at the end of the arc";

    // Reversing from the end earns back the same amount a push outward costs, 0.88 to 0.92 in that
    // example.
    balloon->Swing(-1.0f, 1.0f);
    EXPECT_NEAR(balloon->swingMomentum, momentum.back() + 2.0f * dt, 1e-6f);

    // From the middle a push neither slows nor speeds the swing.
    balloon->swingOffset = 0.0f;
    // A momentum below 1 would show a gain as well as a loss. The move is then -0.02 * 0.7 * 4 *
    // 0.5 = -0.028 with a 0.02 s step.
    balloon->swingMomentum = 0.7f;
    balloon->Swing(-1.0f, 0.5f);
    EXPECT_FLOAT_EQ(balloon->swingMomentum, 0.7f);
    EXPECT_NEAR(balloon->swingOffset, -dt * 0.7f * 4.0f * 0.5f, 1e-6f);
}

// The sideways shift equals the offset, while the rise depends on its size and not its sign. Half
// way out the point has risen 1 - sqrt(0.5), about 0.293; a circle of radius 1 would give about
// 0.134, so the arc is not that circle.
TEST_F(BalloonSwing, TheHangPointRisesOnAnArcToOneUnitAtBothEnds) {
    const engine::Vector3 rest = balloon->defaultHangPointLocalPosition;
    ASSERT_EQ(HangLocal(balloon), rest);
    struct Row {
        float offset;
        float rise;
    };
    for (const Row r : {Row{0.0f, 0.0f}, Row{1.0f, 1.0f}, Row{-1.0f, 1.0f}, Row{0.5f, 1.0f - std::sqrt(0.5f)},
                        Row{-0.5f, 1.0f - std::sqrt(0.5f)}}) {
        SCOPED_TRACE(r.offset);
        balloon->SetSwingOffset(r.offset);
        EXPECT_NEAR(HangLocal(balloon).x, rest.x + r.offset, 1e-5f);
        EXPECT_NEAR(HangLocal(balloon).y, rest.y + r.rise, 1e-5f);
    }
}

// ---------------------------------------------------------------- grab and release

TEST_F(AvatarWorld, AGrabHangsTheLocalAvatarOnTheFifthChildsBody) {
    ClientPlayerController* a = LocalOnGround();
    // The avatar helper sets a layer but no tag, so a test that goes through the balloon's trigger
    // adds the tag itself.
    a->gameObject->tag = "Player";
    ClientBalloonController* balloon = PlaceBalloon({0.0f, 3.0f, 0.0f}, 4);
    // A velocity other than zero makes the check for zero after the grab meaningful.
    a->velocity = {3.0f, 2.0f, 0.0f};
    auto* trigger = balloon->GetComponentInChildren<ClientBalloonCollider>();
    ASSERT_NE(trigger, nullptr);
    StepFixed();
    // The handler is called directly, so the grab does not depend on where the physics step finds
    // an overlap.
    trigger->OnTriggerEnter2D(*a->GetComponent<engine::BoxCollider2D>());

    engine::HingeJoint2D* joint = a->BalloonJoint();
    ASSERT_NE(joint, nullptr);
    EXPECT_FALSE(joint->autoConfigureConnectedAnchor);
    // Child indices start at 0, so index 4 is the fifth child; reordering the template's children
    // would hang the rider on another body.
    EXPECT_EQ(joint->connectedBody.Get(),
              balloon->transform->GetChild(4)->gameObject->GetComponent<engine::Rigidbody2D>());
    EXPECT_EQ(joint->anchor, engine::Vector2(0.0f, 0.7f));
    EXPECT_EQ(joint->connectedAnchor, engine::Vector2(-0.5f, 0.0f));
    EXPECT_TRUE(balloon->isPlayerAttached);
    EXPECT_EQ(a->ControlledBalloon(), balloon);
    EXPECT_EQ(a->velocity, engine::Vector3::zero);

    // The rider follows the swung hang point; another player's offset moves only the point.
    balloon->Swing(1.0f, 1.0f);
    // The rider is moved within the call to Swing, with no step in between. SetSwingOffset leaves
    // the rider behind, which is why a local rider has to be driven through Swing.
    EXPECT_FLOAT_EQ(X(a), balloon->hangPoint->GetPosition().x);
    balloon->SetSwingOffset(-0.5f);
    EXPECT_NE(X(a), balloon->hangPoint->GetPosition().x);
}

// Every refusal logs the same line, so the running count tells a refused grab from an accepted
// one: the first attach adds nothing and the second makes it 1. The grabs skip the trigger and
// call the balloon directly.
TEST_F(AvatarWorld, ARiddenFrozenOrJustLeftBalloonRefusesAndFreesAfterASecond) {
    ClientPlayerController* a = LocalOnGround();
    ClientBalloonController* balloon = PlaceBalloon({0.0f, 3.0f, 0.0f}, 4);
    StepFixed();
    balloon->AttachPlayer(a->gameObject);
    balloon->AttachPlayer(a->gameObject);
    EXPECT_EQ(Log().Count("Balloon Is Frozen!"), 1) << "already ridden";

    // One push moves the hang point off its rest position, so the reset on release can be seen.
    balloon->Swing(1.0f, 1.0f);
    balloon->DetatchPlayer();
    EXPECT_EQ(Log().Count("detach player from ballon"), 1);
    EXPECT_FALSE(balloon->isPlayerAttached);
    EXPECT_EQ(HangLocal(balloon), balloon->defaultHangPointLocalPosition);
    EXPECT_FLOAT_EQ(balloon->swingMomentum, 1.0f);
    // The release is made on the balloon's side alone, so the test clears the avatar's joints
    // itself before the next grab.
    for (engine::HingeJoint2D* joint : a->GetComponents<engine::HingeJoint2D>()) engine::Object::Destroy(joint);
    StepFixed();

    balloon->AttachPlayer(a->gameObject);
    EXPECT_EQ(Log().Count("Balloon Is Frozen!"), 2) << "the re-attach block";
    // With steps of 0.02 s, 45 of them make 0.9 s and six more go past 1 s, so the two checks
    // stand on either side of the block's end.
    Step(45);
    EXPECT_TRUE(balloon->PreventReattach()) << "0.9 s after the release";
    Step(6);
    EXPECT_FALSE(balloon->PreventReattach());

    // The block has run out by now, so this refusal can come from the frozen flag alone; clearing
    // the flag lets the same grab through.
    balloon->isFrozen = true;
    balloon->AttachPlayer(a->gameObject);
    EXPECT_EQ(Log().Count("Balloon Is Frozen!"), 3);
    balloon->isFrozen = false;
    balloon->AttachPlayer(a->gameObject);
    EXPECT_TRUE(balloon->isPlayerAttached);
    EXPECT_EQ(Log().Count("Balloon Is Frozen!"), 3);
}

// The remote avatar is tried both through the trigger and by a direct attach, so the refusal does
// not rest on the collider alone.
TEST_F(AvatarWorld, ARemoteOrDeadAvatarIsNotHungOnTheBalloon) {
    Ground();
    ClientPlayerController* remote = Avatar({0.0f, 0.0f}, 8, false);
    remote->gameObject->tag = "Player";
    ClientBalloonController* balloon = PlaceBalloon({0.0f, 3.0f, 0.0f}, 4);
    StepFixed();
    balloon->GetComponentInChildren<ClientBalloonCollider>()->OnTriggerEnter2D(
        *remote->GetComponent<engine::BoxCollider2D>());
    balloon->AttachPlayer(remote->gameObject);
    EXPECT_FALSE(remote->BalloonJoint());
    EXPECT_FALSE(balloon->isPlayerAttached) << "another player's riding comes with the updates";
    EXPECT_EQ(remote->ControlledBalloon(), nullptr);

    ClientPlayerController* dead = Avatar({4.0f, 0.0f}, 7, true);
    // The joint is added beforehand so that its removal by the refused attach can be seen, without
    // a step in between.
    dead->gameObject->AddComponent<engine::HingeJoint2D>();
    dead->isDead = true;
    balloon->AttachPlayer(dead->gameObject);
    EXPECT_FALSE(dead->BalloonJoint()) << "a dead player's joint is removed";
    EXPECT_FALSE(balloon->isPlayerAttached);
}

// A shared id is reported but drops nothing: both balloons stay in the list, and the line is
// logged once although two registries were created. The balloons are placed before the registry so
// that it can find them.
TEST_F(AvatarWorld, TheRegistryKeepsTheMapsBalloonsAndTellsOfSharedIds) {
    PlaceBalloon({0.0f, 3.0f, 0.0f}, 5);
    PlaceBalloon({4.0f, 3.0f, 0.0f}, 5);
    auto* registry = Create("Registry")->AddComponent<NetworkedSpawnObjectsManager>();
    // A Ref turns false once its object is destroyed, where a raw pointer would be left dangling.
    engine::Ref<engine::GameObject> copy = Create("Second registry");
    copy->AddComponent<NetworkedSpawnObjectsManager>();
    Step();
    EXPECT_EQ(NetworkedSpawnObjectsManager::Instance(), registry);
    EXPECT_FALSE(copy) << "a second copy removes its own object";
    EXPECT_EQ(registry->allSpawnedBallons.size(), 2u);
    EXPECT_EQ(Log().Count("Duplicated balloon ids found!"), 1);
}

// ---------------------------------------------------------------- balloon updates

constexpr uint16_t Rival = 8;

class BalloonUpdates : public match_test::MatchFixture {
protected:
    void Open(bool withRegistry) {
        TestSupport::StandInMatchOptions options;
        // The test builds its own map below, so the server must not treat one as loaded at login.
        options.mapLoadedAtLogin = false;
        server = std::make_unique<TestSupport::StandInMatchServer>(options);
        Connect(*server);
        own = Avatar(server->OwnId(), "Wren");
        auto* room = Create("Map")->AddComponent<ClientRoom>();
        // The spawn message's type is an index into this list: 0 is red, 1 has no template and 2
        // is green.
        room->BallonPrefabs = {BalloonTemplate("Red"), nullptr, BalloonTemplate("Green")};
        placed = PlaceBalloon({-6.0f, 6.0f, 0.0f}, 5);
        // Passing true keeps the world position, so the balloon stays at x = -6 under the map.
        placed->transform->SetParent(room->transform, true);
        if (withRegistry) Create("Registry")->AddComponent<NetworkedSpawnObjectsManager>();
        Step();
    }
    ClientBalloonController* SpawnBalloon(uint16_t id, uint16_t type, WireVector2 at) {
        Deliver(Message::Create(Tags::SpawnBalloonData, SpawnBalloonUpdate(id, type, at)));
        // Gives the newest balloon in the list, not proof of a spawn: after a refused one it
        // returns the earlier balloon, so check the list's size for that case.
        return coordinator->spawnedBalloons.empty() ? nullptr : coordinator->spawnedBalloons.back().Get();
    }
    // Applied twice: two queued snapshots release one a step whatever the buffer's count.
    void Update(std::vector<BalloonUpdateData> balloons) {
        GameUpdateData update;
        update.BalloonUpdateDatas = std::move(balloons);
        // The same records arrive twice, so what a test expects must be a final state and not a
        // change that adds up.
        for (int i = 0; i < 2; ++i) Deliver(Message::Create(Tags::GameUpdate, update));
        for (int i = 0; i < 2; ++i) StepFixed();
    }
    std::unique_ptr<TestSupport::StandInMatchServer> server;
    ClientPlayerController* own = nullptr;
    ClientBalloonController* placed = nullptr;
};

TEST_F(BalloonUpdates, OwnerNinetyNineFreesEvenUnderTheLocalRiderAndTheOwnIdKeepsItsSwing) {
    Open(true);
    ASSERT_EQ(NetworkedSpawnObjectsManager::Instance()->allSpawnedBallons.size(), 1u);
    placed->AttachPlayer(own->gameObject);
    ASSERT_EQ(own->ControlledBalloon(), placed);
    placed->Swing(1.0f, 1.0f);
    const float swung = placed->swingOffset;

    // The record's position and offset are far from the current ones, so using either would show.
    Update({BalloonUpdateData(5, server->OwnId(), true, {20.0f, 20.0f}, -0.9f)});
    EXPECT_FLOAT_EQ(placed->swingOffset, swung) << "the local rider's swing leads";
    EXPECT_TRUE(placed->isPlayerAttached);
    EXPECT_FLOAT_EQ(placed->transform->GetPosition().x, -6.0f) << "the local rider moves its balloon itself";

    // The free owner wins over the record's own offset: 0.7 is sent, yet the swing goes to 0.
    Update({BalloonUpdateData(5, 99, false, {}, 0.7f)});
    EXPECT_FLOAT_EQ(placed->swingOffset, 0.0f);
    EXPECT_FALSE(placed->isPlayerAttached);
    EXPECT_EQ(own->ControlledBalloon(), placed) << "the avatar still hangs there";

    // Once another player is named as owner, the sent offset applies and the flag is set again,
    // even though the local avatar still holds on.
    Update({BalloonUpdateData(5, Rival, false, {}, -0.4f)});
    EXPECT_FLOAT_EQ(placed->swingOffset, -0.4f);
    EXPECT_TRUE(placed->isPlayerAttached);
}

TEST_F(BalloonUpdates, SpawnedBalloonsGoUnderTheMapAndFollowTheUpdatesAlsoWithoutARegistry) {
    for (const bool withRegistry : {true, false}) {
        SCOPED_TRACE(withRegistry ? "registry" : "no registry");
        // Both cases share one test, so each pass rebuilds the fixture by hand; the first TearDown
        // closes the SetUp the framework has already run.
        TearDown();
        SetUp();
        Open(withRegistry);
        ClientBalloonController* spawned = SpawnBalloon(6, 2, {3.0f, 4.0f});
        ASSERT_NE(spawned, nullptr);
        EXPECT_EQ(spawned->networkId, 6);
        EXPECT_EQ(spawned->transform->GetParent(), ClientRoom::Instance()->transform);
        EXPECT_EQ(spawned->balloonColor, NewBalloonController::BalloonColor::GREEN);
        EXPECT_FLOAT_EQ(spawned->transform->GetPosition().y, 4.0f);

        // The second record names an id that no balloon has, next to a valid one, so it must be
        // skipped without spoiling the first.
        Update({BalloonUpdateData(6, Rival, true, {7.0f, 8.0f}, 0.25f), BalloonUpdateData(41, 99, true, {}, 0.0f)});
        EXPECT_EQ(spawned->transform->GetPosition(), engine::Vector3(7.0f, 8.0f, 0.0f));
        EXPECT_FLOAT_EQ(spawned->swingOffset, 0.25f);
        EXPECT_TRUE(spawned->isPlayerAttached);
        EXPECT_FLOAT_EQ(placed->transform->GetPosition().x, -6.0f) << "an unknown id moves nothing";

        // No template at the type, or a type past the list: nothing.
        SpawnBalloon(7, 1, {});
        SpawnBalloon(8, 3, {});
        // The count is checked because the helper would return the balloon spawned earlier.
        EXPECT_EQ(coordinator->spawnedBalloons.size(), 1u);
    }
}

} // namespace
