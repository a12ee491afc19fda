/*
 * Checks how touching 2D colliders turn into enter, stay and exit callbacks. A test builds its
 * colliders with the helpers, hooks up recorders through Record, then moves things and calls
 * StepFixed. The recorders add strings such as "coin.OnTriggerEnter2D:player", receiver first, to
 * the shared events list, so both counts and order can be compared. A transform move is noticed in
 * the next fixed step, whereas disabling a collider reports its exits inside the call itself.
 */
#include "PhysicsFixture.hpp"
#include "engine/physics2d/BoxCollider2D.hpp"
#include "engine/physics2d/CircleCollider2D.hpp"
#include "engine/physics2d/Rigidbody2D.hpp"

using namespace engine;

namespace physicstest {
namespace {

class Physics2DContactTest : public PhysicsFixture {
protected:
    // No Rigidbody2D is added, which is what makes the box static. The position is its centre, so
    // the default size reaches 0.5 to each side.
    BoxCollider2D* StaticBox(const std::string& name, Vector2 at, Vector2 size = {1.0f, 1.0f}) {
        auto* box = Create(name, Vector3(at.x, at.y, 0.0f))->AddComponent<BoxCollider2D>();
        box->size = size;
        return box;
    }
    // A body moved by its transform, as the player's mover does.
    BoxCollider2D* MovedBox(const std::string& name, Vector2 at) {
        GameObject* go = Create(name, Vector3(at.x, at.y, 0.0f));
        // Kinematic, so gravity and contacts leave the body alone and it moves only when a test
        // writes its transform.
        go->AddComponent<Rigidbody2D>()->bodyType = RigidbodyType2D::Kinematic;
        return go->AddComponent<BoxCollider2D>();
    }
    void MoveBy(Component* c, Vector2 delta) { c->transform->Translate(Vector3(delta.x, delta.y, 0.0f), Space::World); }
};

TEST_F(Physics2DContactTest, TransformMovedTriggerEntersAndExitsStaticColliderOnce) {

    auto* coin = StaticBox("coin", {3.0f, 0.0f});
    Record(coin->gameObject, events);
    auto* player = MovedBox("player", {0.0f, 0.0f});
    player->isTrigger = true;
    Record(player->gameObject, events);

    // The coin covers x from 2.5 to 3.5 and the player is 1 wide, so they overlap while the player
    // is between about 2 and 4. Thirty moves of 0.25 end at 7.5, well past the exit.
    for (int i = 0; i < 30; ++i) {
        MoveBy(player, {0.25f, 0.0f});
        StepFixed();
    }
    EXPECT_EQ(Count(events, "player.OnTriggerEnter2D:coin"), 1);
    EXPECT_EQ(Count(events, "coin.OnTriggerEnter2D:player"), 1);
    EXPECT_EQ(Count(events, "player.OnTriggerExit2D:coin"), 1);
    EXPECT_EQ(Count(events, "coin.OnTriggerExit2D:player"), 1);
    EXPECT_GT(Count(events, "player.OnTriggerStay2D:coin"), 0);
    // The coin was made first, so it hears each event before the player.
    EXPECT_EQ(events.front(), "coin.OnTriggerEnter2D:player");
    // Exits follow the same creation order as enters, so the player's exit is the last event of
    // all.
    EXPECT_EQ(events.back(), "player.OnTriggerExit2D:coin");
}

TEST_F(Physics2DContactTest, StaticTriggerReportsTransformMovedBody) {

    auto* spikes = StaticBox("spikes", {0.0f, 0.0f});
    spikes->isTrigger = true;
    Record(spikes->gameObject, events);
    auto* player = MovedBox("player", {0.0f, 3.0f});
    // With the player 3 units up there is a clear gap. This step shows that the enter below comes
    // from the move and not from the setup.
    StepFixed();
    EXPECT_TRUE(events.empty());
    player->transform->SetPosition({0.0f, 0.5f, 0.0f});
    StepFixed();
    EXPECT_EQ(events, std::vector<std::string>{"spikes.OnTriggerEnter2D:player"});
}

TEST_F(Physics2DContactTest, TransformMovedBoxLandingOnStaticBoxReportsCollisionEnter) {

    // The top of the ground is at y = 0, so a 1 unit box rests on it with its centre at 0.5.
    // Neither object has a dynamic body, yet the pair must still report a collision.
    auto* ground = StaticBox("ground", {0.0f, -0.5f}, {10.0f, 1.0f});
    Record(ground->gameObject, events);
    auto* player = MovedBox("player", {0.0f, 2.0f});
    auto* recorder = Record(player->gameObject, events);
    // Six moves of 0.25 bring the player from 2 to 0.5, where the boxes just touch. The limit of
    // 20 only keeps the loop finite if the position never gets there.
    for (int i = 0; i < 20 && player->transform->GetPosition().y > 0.5f; ++i) {
        MoveBy(player, {0.0f, -0.25f});
        StepFixed();
    }
    // One more step without movement, so that a contact which entered again each step would be
    // counted twice.
    StepFixed();
    EXPECT_EQ(Count(events, "player.OnCollisionEnter2D:ground"), 1);
    EXPECT_EQ(Count(events, "ground.OnCollisionEnter2D:player"), 1);
    ASSERT_EQ(recorder->collisions.size(), 1u);
    const Collision2D& c = recorder->collisions.front();
    // The collision is seen from the receiver: collider is the other side (the ground) and
    // otherCollider is the player's own. The rigidbody is the other side's too, and therefore null
    // for a static box.
    EXPECT_EQ(c.collider.Get(), ground);
    EXPECT_EQ(c.otherCollider.Get(), player);
    EXPECT_EQ(c.gameObject.Get(), ground->gameObject);
    EXPECT_EQ(c.rigidbody.Get(), nullptr);
    ASSERT_GT(c.contactCount(), 0);
    // The normal points from the ground up into the player.
    EXPECT_NEAR(c.GetContact(0).normal.y, 1.0f, 1e-4f);
    EXPECT_NEAR(c.GetContact(0).point.y, 0.0f, 0.05f);

    // Lifting it away ends the contact once.
    player->transform->SetPosition({0.0f, 3.0f, 0.0f});
    StepFixed(2);
    EXPECT_EQ(Count(events, "player.OnCollisionExit2D:ground"), 1);
}

TEST_F(Physics2DContactTest, DynamicBodyFallsRestsOnGroundAndSyncsTransform) {

    StaticBox("ground", {0.0f, -0.5f}, {10.0f, 1.0f});
    GameObject* crate = Create("crate", {0.0f, 3.0f, 0.0f});
    auto* body = crate->AddComponent<Rigidbody2D>();
    crate->AddComponent<BoxCollider2D>();
    auto* recorder = Record(crate, events);
    StepFixed(150);
    // The ground's top is at 0, so the crate rests with its centre at 0.5. The tolerance leaves
    // the solver room for a small overlap or gap.
    EXPECT_NEAR(crate->transform->GetPosition().y, 0.5f, 0.03f);
    EXPECT_NEAR(body->velocity.y, 0.0f, 0.05f);
    EXPECT_EQ(Count(events, "crate.OnCollisionEnter2D:ground"), 1);
    // The crate rests on the ground for many steps, and that must stay one enter.
    ASSERT_EQ(recorder->collisions.size(), 1u);
    // Before the solver stopped it the crate fell at several units a second.
    EXPECT_GT(recorder->collisions[0].relativeVelocity.y, 3.0f);
    EXPECT_NEAR(recorder->collisions[0].GetContact(0).normal.y, 1.0f, 1e-3f);
}

TEST_F(Physics2DContactTest, IgnoredPairsAndLayersDoNotTouch) {

    auto* ground = StaticBox("ground", {0.0f, -0.5f}, {10.0f, 1.0f});
    GameObject* a = Create("a", {-2.0f, 2.0f, 0.0f}, 8);
    a->AddComponent<Rigidbody2D>();
    auto* boxA = a->AddComponent<BoxCollider2D>();
    Record(a, events);
    GameObject* b = Create("b", {2.0f, 2.0f, 0.0f}, 9);
    b->AddComponent<Rigidbody2D>();
    b->AddComponent<BoxCollider2D>();
    Record(b, events);
    // This box overlaps the top half of the ground from the start, so only the ignore below keeps
    // it silent. It is narrow enough for a and b to fall past it.
    auto* kinematic = MovedBox("kinematic", {0.0f, 0.0f});
    Record(kinematic->gameObject, events);

    Physics2D::IgnoreCollision(*boxA, *ground);
    // Asked with the arguments swapped, as the layer check below is: an ignored pair has no order.
    EXPECT_TRUE(Physics2D::GetIgnoreCollision(*ground, *boxA));
    Physics2D::IgnoreLayerCollision(9, 0);
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(0, 9));
    Physics2D::IgnoreCollision(*kinematic, *ground);
    StepFixed(100);
    // The ground ends at y = -1, so a box centred below -2 has fallen right through it.
    EXPECT_LT(a->transform->GetPosition().y, -2.0f);
    EXPECT_LT(b->transform->GetPosition().y, -2.0f);
    // The front element is read only when the check fails, and then the list is not empty.
    EXPECT_TRUE(events.empty()) << events.front();

    // Undoing the ignore between touching colliders starts a contact.
    Physics2D::IgnoreCollision(*kinematic, *ground, false);
    StepFixed();
    EXPECT_EQ(events, (std::vector<std::string>{"kinematic.OnCollisionEnter2D:ground"}));
}

TEST_F(Physics2DContactTest, LayerChangeOfATouchingColliderIsFilteredAgain) {
    auto* ground = StaticBox("ground", {0.0f, -0.5f}, {10.0f, 1.0f});
    GameObject* crate = Create("crate", {0.0f, 1.0f, 0.0f});
    crate->AddComponent<Rigidbody2D>();
    crate->AddComponent<BoxCollider2D>();
    Record(crate, events);
    StepFixed(60);
    ASSERT_EQ(Count(events, "crate.OnCollisionEnter2D:ground"), 1);
    // Nothing changes yet, since the ground is still on its old layer. The layer change in the
    // next line is what has to make the existing contact be filtered again.
    Physics2D::IgnoreLayerCollision(0, 14);
    ground->gameObject->layer = 14;
    StepFixed(60);
    EXPECT_EQ(Count(events, "crate.OnCollisionExit2D:ground"), 1);
    // Below -1 the crate's centre has passed the underside of the ground, so the contact really
    // let go and did not just report an exit.
    EXPECT_LT(crate->transform->GetPosition().y, -1.0f);
}

TEST_F(Physics2DContactTest, ColliderDisabledWhileTouchingReportsExitAndEnablingTriggerReportsEnter) {

    auto* zone = StaticBox("zone", {0.0f, 0.0f}, {4.0f, 4.0f});
    zone->isTrigger = true;
    Record(zone->gameObject, events);
    auto* player = MovedBox("player", {0.0f, 0.0f});
    Record(player->gameObject, events);
    StepFixed();
    ASSERT_EQ(Count(events, "player.OnTriggerEnter2D:zone"), 1);
    events.clear();

    zone->SetEnabled(false);
    // No step has run since the disable: both exits are sent from inside SetEnabled, zone first.
    // The step below must not send them again.
    EXPECT_EQ(events, (std::vector<std::string>{"zone.OnTriggerExit2D:player", "player.OnTriggerExit2D:zone"}));
    events.clear();
    StepFixed();
    EXPECT_TRUE(events.empty());

    zone->SetEnabled(true);
    StepFixed();
    EXPECT_EQ(Count(events, "player.OnTriggerEnter2D:zone"), 1);

    events.clear();
    Object::Destroy(player->gameObject);
    StepFixed();
    // The survivor hears the exit of a destroyed partner once, and the second step checks that it
    // is not repeated.
    EXPECT_EQ(Count(events, "zone.OnTriggerExit2D:player"), 1);
    StepFixed();
    EXPECT_EQ(Count(events, "zone.OnTriggerExit2D:player"), 1);
}

TEST_F(Physics2DContactTest, ContactsReachDisabledBehavioursAndTheBodysObject) {

    auto* zone = StaticBox("zone", {0.0f, 0.0f});
    zone->isTrigger = true;
    GameObject* root = Create("root", {0.0f, 0.0f, 0.0f});
    root->AddComponent<Rigidbody2D>()->bodyType = RigidbodyType2D::Kinematic;
    // The recorder on the root is disabled but must still be called. The root has no collider of
    // its own, so its event can only come through its body.
    Record(root, events)->SetEnabled(false);
    GameObject* hand = Create("hand");
    hand->transform->SetParent(root->transform, false);
    hand->AddComponent<CircleCollider2D>();
    Record(hand, events);
    StepFixed();
    EXPECT_EQ(Count(events, "hand.OnTriggerEnter2D:zone"), 1);
    EXPECT_EQ(Count(events, "root.OnTriggerEnter2D:zone"), 1);
}

TEST_F(Physics2DContactTest, AChildSwitchedOnRightAfterItsBodyMovedSitsWhereItIs) {
    // A dash: the body's object jumps by its transform and a hit box child switches on at once.
    auto* far = StaticBox("far", {7.5f, 0.0f});
    Record(far->gameObject, events);
    GameObject* root = Create("root", {0.0f, 0.0f, 0.0f});
    root->AddComponent<Rigidbody2D>()->bodyType = RigidbodyType2D::Kinematic;
    GameObject* hitBox = Create("hitBox");
    // Switched off before the collider is added, so the hit box takes no part in the first step.
    hitBox->SetActive(false);
    hitBox->transform->SetParent(root->transform, false);
    hitBox->AddComponent<BoxCollider2D>()->isTrigger = true;
    StepFixed();
    root->transform->SetPosition({7.5f, 0.0f, 0.0f});
    // No step runs between the jump and this line. If the child were placed by the body's old
    // position it would sit at x = 0, far from the box at 7.5, and no enter would come.
    hitBox->SetActive(true);
    StepFixed();
    EXPECT_EQ(events, std::vector<std::string>{"far.OnTriggerEnter2D:hitBox"});
}

// Destroys or disables things from inside its callbacks.
class Vandal : public Behaviour {
public:
    // Points at a counter owned by the test, so the count can still be read after this object is
    // destroyed.
    int* calls = nullptr;
    void OnTriggerEnter2D(Collider2D& other) override {
        ++*calls;
        Object::Destroy(other.gameObject);
        Object::Destroy(gameObject);
        other.SetEnabled(false);
        GetComponent<Collider2D>()->SetEnabled(false);
    }
    void OnTriggerExit2D(Collider2D& other) override {
        // Exits are counted as well, so a total of 1 means the coin heard its enter and no exit
        // afterwards.
        ++*calls;
        other.gameObject->SetActive(false);
    }
};

TEST_F(Physics2DContactTest, DestroyingAndDisablingInsideCallbacksIsSafe) {

    int calls[3] = {0, 0, 0};
    for (int i = 0; i < 3; ++i) {
        // The coins sit at x = 0, 0.2 and 0.4, so all three overlap the player in the same step
        // and their contacts are pending together.
        auto* coin = StaticBox("coin" + std::to_string(i), {static_cast<float>(i) * 0.2f, 0.0f});
        coin->isTrigger = true;
        Record(coin->gameObject, events);
        coin->gameObject->AddComponent<Vandal>()->calls = &calls[i];
    }
    auto* player = MovedBox("player", {0.0f, 0.0f});
    Record(player->gameObject, events);
    StepFixed();
    // The first coin's enter ends every other contact before it is announced:
    // the other coins hear neither an enter nor an exit.
    EXPECT_EQ(calls[0], 1);
    EXPECT_EQ(calls[1], 0);
    EXPECT_EQ(calls[2], 0);
    // The coin was made first and has already destroyed the player by now, yet the player still
    // hears its side of this contact.
    EXPECT_EQ(Count(events, "player.OnTriggerEnter2D:coin0"), 1);
    StepFixed(3);
    // Of four objects, coin0 and the player are gone, which leaves the two coins that were never
    // called.
    EXPECT_EQ(World().GameObjectCount(), 2);
}

TEST_F(Physics2DContactTest, ThrowingCallbackIsLoggedAndOthersStillRun) {
    struct Thrower : Behaviour {
        void OnTriggerEnter2D(Collider2D&) override { throw std::runtime_error("boom"); }
    };

    LogCapture log;
    auto* zone = StaticBox("zone", {0.0f, 0.0f});
    zone->isTrigger = true;
    // The thrower is added before the recorder on the same object, so the recorder hears the enter
    // only if the exception is caught for each callback separately.
    zone->gameObject->AddComponent<Thrower>();
    Record(zone->gameObject, events);
    MovedBox("player", {0.0f, 0.0f});
    StepFixed();
    EXPECT_TRUE(log.Contains("boom"));
    EXPECT_EQ(Count(events, "zone.OnTriggerEnter2D:player"), 1);
}

} // namespace
} // namespace physicstest
