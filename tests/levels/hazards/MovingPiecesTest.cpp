/*
 * Checks the moving level pieces by building each from bare components, stepping the world and
 * comparing positions, health, material values or log counts with figures worked out by hand.
 * Fields are filled in before the first step, since that is when the pieces start using them.
 * Tests that depend on frame length pass it to the step explicitly, while the ride on the swing
 * advances by fixed physics steps. Many trigger hooks are called directly with a collider, so
 * those tests do not depend on a physics contact.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "HazardWorld.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/resources/ObjectTemplate.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "levels/hazards/AnimatedTextureScript.hpp"
#include "levels/hazards/ButterflySpawner.hpp"
#include "levels/hazards/DeathWallController.hpp"
#include "levels/hazards/DeathWallCrossOverHighlight.hpp"
#include "levels/hazards/DeathWallHit.hpp"
#include "levels/hazards/Parallax.hpp"
#include "levels/hazards/ParallaxScrolling.hpp"
#include "levels/hazards/PlayerEnterEvent.hpp"
#include "levels/hazards/PopUpMessage.hpp"
#include "levels/hazards/RotatingPlatform.hpp"
#include "levels/hazards/SwingingPlatform.hpp"

namespace hazardtest {
namespace {

using engine::Vector2;
using engine::Vector3;
using namespace Tallowick::Wrenfall;

class MovingPieces : public HazardWorld {};

// Both rows run for one second of game time. At 60 frames the wall moves 60 x 0.1 = 6 units and
// takes 60 health; at 30 frames it manages 3 units and 30 health. Scaling by frame time would make
// the two rows equal, so such a change fails here.
TEST_F(MovingPieces, TheDeathWallMovesAndHurtsPerFrameNotPerSecond) {
    const struct {
        int fps;
        float distance;
        float damage;
    } rows[] = {{60, 6.0f, 60.0f}, {30, 3.0f, 30.0f}};
    for (const auto& row : rows) {
        const float frame = 1.0f / static_cast<float>(row.fps);
        auto red = std::make_shared<engine::Material>();
        auto white = std::make_shared<engine::Material>();
        PlayerController* player = Player({0.0f, 0.0f});
        engine::GameObject* go = Create("DeathWall");
        auto* body = go->AddComponent<engine::BoxCollider>();
        // The box reaches 100 units to either side, so the player is still inside after the wall
        // has moved 6 units and is hurt on every counted frame.
        body->size = Vector3(200.0f, 20.0f, 4.0f);
        body->isTrigger = true;
        auto* wall = go->AddComponent<DeathWallController>();
        wall->speed = 0.1f;
        wall->deathwall = red;
        wall->deathwallRed = engine::Color::red;
        wall->deathwallCyan = engine::Color::cyan;
        wall->deathwall4 = white;
        wall->deathwall4White = engine::Color::white;
        auto* hit = go->AddComponent<DeathWallHit>();

        // These frames let the wall start and the overlap be noticed. Position and health are read
        // only afterwards, so the differences cover exactly `row.fps` frames.
        Step(3, frame);
        ASSERT_TRUE(hit->isInDeathWall) << "the player's 3D box is inside";
        EXPECT_EQ(hit->playerController.Get(), player) << "the story player is \"Player2D\"";
        const float x = go->transform->GetPosition().x;
        const float health = player->health;
        Step(row.fps, frame);
        // Start minus end is positive because the wall travels towards negative x.
        EXPECT_NEAR(x - go->transform->GetPosition().x, row.distance, 1e-3f) << row.fps << " frames a second";
        EXPECT_NEAR(health - player->health, row.damage, 1e-3f) << row.fps << " frames a second";
        EXPECT_EQ(red->GetColor("_Color"), engine::Color::red);
        wall->speed = 0.0f;
        Step(1, frame);
        EXPECT_EQ(red->GetColor("_Color"), engine::Color::cyan) << "a wall at rest turns cyan";
        EXPECT_EQ(white->GetColor("_Color"), engine::Color::white) << "walls 4 and 5 stay white";
        // Wall and player go before the next row begins. The wall finds its player by name, and a
        // leftover "Player2D" could be picked up in place of the new one.
        engine::Object::Destroy(go);
        engine::Object::Destroy(player->gameObject);
        Step(1, frame);
    }
}

TEST_F(MovingPieces, TheDeathWallTakesPlayer3DWhenTheSceneHasOne) {
    // Both players exist here, so the test shows which name is preferred and not just that a lone
    // "Player3D" can be found.
    Player();
    engine::GameObject* other = Create("Player3D");
    auto* player3D = other->AddComponent<PlayerController>();
    player3D->GetSetIsStunned(true);
    auto* hit = Create("DeathWall")->AddComponent<DeathWallHit>();
    Step();
    EXPECT_EQ(hit->playerController.Get(), player3D);
}

TEST_F(MovingPieces, CrossingsUseTheEffectsInTurnAndTheFourthShowsNone) {
    engine::GameObject* go = Create("Highlighter");
    auto* highlight = go->AddComponent<DeathWallCrossOverHighlight>();
    std::vector<engine::GameObject*> effects;
    for (int i = 0; i < 3; ++i) {
        effects.push_back(Create("Distortion"));
        highlight->crossDistortionTab.emplace_back(effects.back()->transform);
    }
    engine::GameObject* crosser = Create("Crate");
    // The crate's box has the default size of one unit and the highlighter sits at the origin, so
    // the nearest point is 3 - 0.5 = 2.5 on x. Later, at y = 4, it is 3.5 in the same way.
    crosser->transform->SetPosition({3.0f, 0.0f, 0.0f});
    auto* box = crosser->AddComponent<engine::BoxCollider>();
    // The first step hides the effects, which are created active.
    Step();
    for (engine::GameObject* e : effects) EXPECT_FALSE(e->IsActiveSelf());

    for (int i = 0; i < 3; ++i) highlight->OnTriggerEnter(*box);
    for (engine::GameObject* e : effects) {
        EXPECT_TRUE(e->IsActiveSelf());
        EXPECT_EQ(e->transform->GetPosition(), Vector3(2.5f, 0.0f, 0.0f)) << "the crosser's bounds nearest the wall";
    }
    // Three effects make a cycle of four crossings: each of the first three shows one, and the
    // fourth only puts `currentEffect` back to 0. The fifth then moves the first effect and leaves
    // the index at 1.
    highlight->OnTriggerEnter(*box);
    EXPECT_EQ(highlight->currentEffect, 0) << "the fourth crossing shows nothing";
    crosser->transform->SetPosition({0.0f, 4.0f, 0.0f});
    highlight->OnTriggerEnter(*box);
    EXPECT_EQ(effects[0]->transform->GetPosition(), Vector3(0.0f, 3.5f, 0.0f)) << "the fifth reuses the first";
    EXPECT_EQ(highlight->currentEffect, 1);
    // Every crossing logs the crosser's name, the one without an effect included: 3 + 1 + 1 = 5.
    EXPECT_EQ(Count("Crate"), 5);
}

class Swing : public HazardWorld {
protected:
    // The swinger needs its Rigidbody2D before this call, since the body is fetched here. The
    // platform is a separate object that follows the swinger and is not its child.
    SwingingPlatform* Platform(engine::GameObject* swinger) {
        engine::GameObject* go = Create("SwingPlatform");
        auto* platform = go->AddComponent<SwingingPlatform>();
        platform->swinger_Object = swinger;
        platform->swingerRB2D = swinger->GetComponent<engine::Rigidbody2D>();
        return platform;
    }
    engine::GameObject* Swinger(Vector2 at = {0.0f, 0.0f}) {
        engine::GameObject* go = Create("Swinger");
        go->transform->SetPosition({at.x, at.y, 0.0f});
        // Without gravity the body turns and moves only as the test and the platform make it.
        go->AddComponent<engine::Rigidbody2D>()->gravityScale = 0.0f;
        return go;
    }
    // A swing turned so that its rotation quaternion's z is `z`.
    static void TurnTo(engine::GameObject* swinger, float z) {
        // w is derived so that the quaternion keeps unit length: z = 0.1 gives w of about 0.995, a
        // turn of roughly 11.5 degrees. z must stay between -1 and 1, or the root has no real
        // value.
        swinger->transform->SetRotation(engine::Quaternion(0.0f, 0.0f, z, std::sqrt(1.0f - z * z)));
    }
};

// The window is measured on the rotation's z times 100, and both ends are excluded: -10 and 1 are
// outside, -9.9 and 0.99 are inside.
TEST_F(Swing, TheSwingCueWindowRunsFromMinusTenToOne) {
    const struct {
        float zTimes100;
        bool inside;
    } window[] = {{-10.0f, false}, {-9.9f, true}, {0.0f, true}, {0.99f, true}, {1.0f, false}, {9.0f, false}};
    for (const auto& row : window)
        EXPECT_EQ(SwingingPlatform::InCueWindow(row.zTimes100 / 100.0f), row.inside) << row.zTimes100;

    engine::GameObject* swinger = Swinger();
    Platform(swinger);
    // One cue per pass through the window, none while it stays inside.
    for (float z : {0.05f, 0.005f, -0.05f, -0.2f, -0.05f, 0.0099f, 0.015f, 0.005f}) {
        TurnTo(swinger, z);
        Step();
    }
    // Times 100 the turns are 5, 0.5, -5, -20, -5, 0.99, 1.5 and 0.5. The swing enters the window
    // at the second, the fifth and the last, which makes three cues. -5 after 0.5 and 0.99 after
    // -5 add none, as the swing was already inside.
    EXPECT_EQ(Count("Play Swinging Sound"), 3);
}

TEST_F(Swing, TheSwingStartsWithAPushAndIsToppedUpNearTheBottom) {
    for (bool right : {true, false}) {
        engine::GameObject* swinger = Swinger();
        SwingingPlatform* platform = Platform(swinger);
        platform->MaxVelocity = 30.0f;
        platform->pushDirection = right;
        // The ranges are limits on the rotation's z, positive for a push to the right and negative
        // for one to the left.
        platform->pushRightRange = 0.3f;
        platform->pushLeftRange = -0.3f;
        Step();
        auto* body = swinger->GetComponent<engine::Rigidbody2D>();
        // The opening push is 25 times `MaxVelocity`: 30 x 25 = 750. The tolerance leaves room for
        // the drag of one step.
        EXPECT_NEAR(body->angularVelocity, right ? 750.0f : -750.0f, 1.0f) << "less the body's drag";

        TurnTo(swinger, right ? 0.1f : -0.1f);
        // A turn of 0.1 lies within the 0.3 range and 10 is below `MaxVelocity`, so the speed is
        // raised to 30. The left-hand case is the mirror image.
        body->angularVelocity = right ? 10.0f : -10.0f;
        Step();
        EXPECT_FLOAT_EQ(body->angularVelocity, right ? 30.0f : -30.0f);
        TurnTo(swinger, right ? 0.5f : -0.5f);
        // The same slow speed at a turn of 0.5 is left alone, apart from a little drag.
        body->angularVelocity = right ? 10.0f : -10.0f;
        Step();
        EXPECT_NEAR(body->angularVelocity, right ? 10.0f : -10.0f, 0.05f) << "beyond the push range it swings freely";
        EXPECT_EQ(platform->transform->GetPosition(), swinger->transform->GetPosition());
    }
}

// The story player rides a platform carried by a moving swing: it stays on, moves with it, runs off
// onto the ground, leaves the platform behind and still jumps and lands.
TEST_F(Swing, APlayerRidesThePlatformAndWalksOffOntoTheGround) {
    engine::GameObject* ground = Create("Ground");
    ground->layer = Layer("3DObject");
    ground->transform->SetPosition({0.0f, -0.25f, 0.0f});
    // The ground's top is at -0.25 + 0.5 = 0.25, level with the deck's top at half of 0.5, so the
    // player can walk across without a step. It reaches from x = -5 to 5.
    ground->AddComponent<engine::BoxCollider2D>()->size = Vector2(10.0f, 1.0f);

    engine::GameObject* swinger = Swinger({10.0f, 0.0f});
    SwingingPlatform* platform = Platform(swinger);
    engine::GameObject* deck = platform->gameObject;
    deck->layer = Layer("3DObject");
    deck->transform->SetPosition({10.0f, 0.0f, 0.0f});
    deck->AddComponent<engine::Rigidbody2D>()->bodyType = engine::RigidbodyType2D::Kinematic;
    deck->AddComponent<engine::BoxCollider2D>()->size = Vector2(3.0f, 0.5f);
    engine::GameObject* area = Create("RideArea");
    // On this layer the area stays out of the player's collision mask, which holds only
    // "3DObject", so it is never taken for ground.
    area->layer = Layer("Ignore Raycast");
    area->transform->SetParent(deck->transform, false);
    auto* trigger = area->AddComponent<engine::BoxCollider2D>();
    trigger->size = Vector2(3.0f, 1.0f);
    // The area spans y from 0.25 to 1.25, directly above the deck, and so meets the body of a
    // player standing there.
    trigger->offset = Vector2(0.0f, 0.75f);
    trigger->isTrigger = true;

    PlayerController* player = Player({10.0f, 2.0f}, true);
    // Half of the player's 1.8 height lies below its position.
    auto feet = [&] { return player->transform->GetPosition().y - 0.9f; };
    for (int i = 0; i < 120 && !player->collisions.below; ++i) StepFixed();
    ASSERT_TRUE(player->collisions.below);
    // One more step after landing, so that the area's contact has been handled before the parent
    // is checked.
    StepFixed();
    ASSERT_EQ(player->transform->GetParent(), deck->transform) << "standing on the platform parents the player";

    const float startX = player->transform->GetPosition().x;
    // Over 100 steps the deck's centre goes from x = 10 to 6. Its left edge then stands at 4.5,
    // over the ground's end at 5, so there is no gap to fall through.
    swinger->GetComponent<engine::Rigidbody2D>()->velocity = Vector2(-2.0f, 0.0f);
    int grounded = 0;
    for (int i = 0; i < 100; ++i) {
        StepFixed();
        grounded += player->collisions.below ? 1 : 0;
    }
    swinger->GetComponent<engine::Rigidbody2D>()->velocity = Vector2();
    EXPECT_NEAR(player->transform->GetPosition().x, startX - 4.0f, 0.1f) << "carried 2 s at 2 units a second";
    EXPECT_NEAR(feet(), 0.25f, 0.05f);
    // Two of the hundred steps may miss contact without failing the test.
    EXPECT_GE(grounded, 98) << "it keeps its footing on the moving deck";

    player->SetRunning({-1.0f, 0.0f, 0.0f}, true);
    for (int i = 0; i < 60; ++i) StepFixed();
    player->SetRunning({0.0f, 0.0f, 0.0f}, true);
    StepFixed();
    EXPECT_EQ(player->transform->GetParent(), nullptr) << "off the platform, off its transform";
    // At x = 3.5 the player's right side is at 3.9, clear of both the deck and its ride area,
    // which end at 4.5.
    EXPECT_LT(player->transform->GetPosition().x, 3.5f);
    const float deckX = deck->transform->GetPosition().x;

    player->Jump(false);
    bool airborne = false;
    for (int i = 0; i < 200; ++i) {
        StepFixed();
        // The player must be seen off the ground first. Otherwise the contact it still has when
        // the jump begins would pass for the landing.
        airborne = airborne || !player->collisions.below;
        if (airborne && player->collisions.below) break;
    }
    EXPECT_TRUE(airborne);
    EXPECT_TRUE(player->collisions.below) << "lands again";
    EXPECT_NEAR(feet(), 0.25f, 0.05f);
    // Once its parent link is gone, the player's run and jump no longer have any bearing on the
    // deck, which stays where the swing stopped.
    EXPECT_FLOAT_EQ(deck->transform->GetPosition().x, deckX);
}

TEST_F(MovingPieces, TheWheelTurnsPerFrameAndKeepsItsPlatformsLevel) {
    for (bool clockwise : {false, true}) {
        engine::GameObject* hub = Create("Wheel");
        auto* wheel = hub->AddComponent<RotatingPlatform>();
        wheel->rotationSpeed = 2.0f;
        wheel->clockwise = clockwise;
        engine::GameObject* seat = Create("Seat");
        seat->transform->SetParent(hub->transform, false);
        seat->transform->SetLocalPosition({3.0f, 0.0f, 0.0f});
        wheel->platforms.emplace_back(seat->transform);
        // 45 frames at 2 degrees make 90, whatever the frame time; counted per second, 2.25 s
        // would give only 4.5 degrees. Clockwise is -90, read back as 270. The seat goes from (3,
        // 0) to (0, 3) or (0, -3), and its world rotation stays identity although its parent has
        // turned.
        Step(45, 0.05f);
        const float sign = clockwise ? -1.0f : 1.0f;
        EXPECT_NEAR(hub->transform->GetEulerAngles().z, clockwise ? 270.0f : 90.0f, 1e-2f);
        EXPECT_NEAR(seat->transform->GetPosition().x, 0.0f, 1e-3f);
        EXPECT_NEAR(seat->transform->GetPosition().y, 3.0f * sign, 1e-3f);
        EXPECT_EQ(seat->transform->GetRotation(), engine::Quaternion::identity) << "level";
    }
}

TEST_F(MovingPieces, APlayerEnterEventFiresOnceOrOnEveryEntry) {
    PlayerController* player = Player();
    engine::Collider2D& stranger = Stranger();
    for (bool once : {true, false}) {
        auto* event = Create("Entry")->AddComponent<PlayerEnterEvent>();
        event->trigger_once = once;
        int fired = 0;
        event->onTriggered.AddListener([&] { ++fired; });
        // The stranger enters first: it must not fire the event, and it must not use up the single
        // firing of a once-only entry either.
        event->OnTriggerEnter2D(stranger);
        for (int i = 0; i < 3; ++i) event->OnTriggerEnter2D(Box2D(player));
        EXPECT_EQ(fired, once ? 1 : 3);
        EXPECT_TRUE(event->isTriggered);
    }
}

// A pop-up with a half-size panel and a label below it. The label and the enter event are not
// assigned to the message, which has to find the text under its panel and the event on its own
// object.
class PopUp : public HazardWorld {
protected:
    void SetUp() override {
        HazardWorld::SetUp();
        engine::GameObject* panelObject = Create("Panel");
        panel = panelObject->AddComponent<engine::RectTransform>();
        panel->SetLocalScale({0.5f, 0.5f, 1.0f});
        engine::GameObject* labelObject = Create("Label");
        labelObject->AddComponent<engine::RectTransform>();
        labelObject->transform->SetParent(panel, false);
        label = labelObject->AddComponent<engine::Text>();
        engine::GameObject* go = Create("Tutorial");
        entry = go->AddComponent<PlayerEnterEvent>();
        popUp = go->AddComponent<PopUpMessage>();
        popUp->_messageRectTransform = panel;
        popUp->_messageToDisplay = "Jump!";
        player = Player();
    }
    // Calls the trigger hook directly, so the player's position does not matter and an entry can
    // be repeated without leaving first.
    void Enter() { entry->OnTriggerEnter2D(Box2D(player)); }
    float Scale() const { return panel->GetLocalScale().x; }

    engine::RectTransform* panel = nullptr;
    engine::Text* label = nullptr;
    PlayerEnterEvent* entry = nullptr;
    PopUpMessage* popUp = nullptr;
    PlayerController* player = nullptr;
};

TEST_F(PopUp, FirstShowingGrowsFromTheAuthoredScaleLaterOnesFromPointEight) {
    Step();
    EXPECT_EQ(label->text, "Jump!");
    Enter();
    EXPECT_EQ(Count("Pop panel up!"), 0) << "not before a frame has passed";
    Step();

    Enter();
    EXPECT_EQ(Count("Pop panel up!"), 1);
    // The scale grows by 1 a second, so 0.5 to 1 takes half a second. With steps of 0.02 s, 23 of
    // them reach 0.96 and 25 reach full size.
    Step(23);
    EXPECT_LT(Scale(), 1.0f);
    Step(2);
    EXPECT_GE(Scale(), 1.0f) << "0.5 to full size takes 0.5 s at `_scaleTime` 1";
    Enter();
    EXPECT_EQ(Count("Pop panel up!"), 1) << "a trigger while showing does nothing";
    // Two seconds are 100 such steps: after 95 the panel is still up, after 105 it has gone.
    Step(95);
    EXPECT_EQ(Count("Pop panel out!"), 0);
    Step(10);
    EXPECT_EQ(Count("Pop panel out!"), 1) << "visible for 2 s";
    // Hiding leaves the scale at 0.8, not at the authored 0.5, and that is where the next showing
    // begins. It needs 10 steps instead of 25.
    EXPECT_FLOAT_EQ(Scale(), 0.8f);
    EXPECT_TRUE(popUp->_readyToAnimate);

    Enter();
    EXPECT_EQ(Count("Pop panel up!"), 2);
    Step(8);
    EXPECT_LT(Scale(), 1.0f);
    Step(2);
    EXPECT_GE(Scale(), 1.0f) << "0.2 s from 0.8";
}

TEST_F(MovingPieces, ParallaxItemsFollowTheCameraByTheirDistance) {
    engine::GameObject* cameraObject = Create("Main Camera");
    cameraObject->tag = "MainCamera";
    cameraObject->AddComponent<engine::Camera>();
    cameraObject->transform->SetPosition({0.0f, 0.0f, -10.0f});

    engine::GameObject* holder = Create("Parallax");
    // Kept inactive while the list is filled, so the component wakes up with all its items and
    // their static flags in place.
    holder->SetActive(false);
    auto* parallax = holder->AddComponent<Parallax>();
    // An item moves by distance / 40 of the camera's (10, 4), capped at the whole of it: 20 gives
    // half, 100 gives no more than 40 does, and a negative distance moves it the opposite way.
    // Static items stay put.
    const struct {
        float distance;
        bool isStatic;
        Vector3 moved;
    } rows[] = {{40.0f, false, {10, 4, 0}}, {20.0f, false, {5, 2, 0}},   {-40.0f, false, {-10, -4, 0}},
                {0.0f, false, {0, 0, 0}},   {100.0f, false, {10, 4, 0}}, {40.0f, true, {0, 0, 0}}};
    std::vector<engine::GameObject*> items;
    for (const auto& row : rows) {
        items.push_back(Create("Layer"));
        items.back()->transform->SetPosition({1.0f, 2.0f, 3.0f});
        items.back()->isStatic = row.isStatic;
        parallax->_itemsToParallax.push_back({items.back(), row.distance});
    }
    holder->SetActive(true);
    cameraObject->transform->SetPosition({10.0f, 4.0f, -10.0f});
    Step();
    for (std::size_t i = 0; i < items.size(); ++i)
        EXPECT_EQ(items[i]->transform->GetPosition(), Vector3(1.0f, 2.0f, 3.0f) + rows[i].moved)
            << "distance " << rows[i].distance << (rows[i].isStatic ? " (static)" : "");
}

TEST_F(MovingPieces, AScrollingLayerFollowsTheCameraTwoSecondsAfterStart) {
    engine::GameObject* cameraObject = Create("Main Camera");
    cameraObject->tag = "MainCamera";
    cameraObject->AddComponent<engine::Camera>();
    auto* layer = Create("Clouds")->AddComponent<ParallaxScrolling>();
    layer->_parallaxMultiplier = Vector2(0.5f, 0.25f);
    Step();
    // This move falls within the two-second wait and must not be made up for later.
    cameraObject->transform->SetPosition({3.0f, 3.0f, 0.0f});
    Step(95);
    EXPECT_EQ(layer->transform->GetPosition(), Vector3()) << "not before 2 s";
    Step(10);
    cameraObject->transform->SetPosition({7.0f, 5.0f, 0.0f});
    Step();
    // Only the move from (3, 3) to (7, 5) counts: (4, 2) times (0.5, 0.25) is (2, 0.5).
    EXPECT_EQ(layer->transform->GetPosition(), Vector3(2.0f, 0.5f, 0.0f));
}

TEST_F(MovingPieces, ASpriteSheetShowsItsCellsRowByRowAndNeverItsBottomRow) {
    engine::GameObject* go = Create("Sheet");
    auto* mesh = go->AddComponent<engine::MeshRenderer>();
    mesh->SetSharedMaterial(std::make_shared<engine::Material>());
    auto* sheet = go->AddComponent<AnimatedTextureScript>();
    sheet->_uvTieX = 4;
    sheet->_uvTieY = 3;
    sheet->_fps = 8;
    // Texture offsets count from the bottom, so with three rows the top one starts at 2/3 and the
    // middle one at 1/3. The bottom row would be offset 0, and the sheet starts over after 8 cells
    // without reaching it.
    const float top = 1.0f - 1.0f / 3.0f, middle = 1.0f - 2.0f / 3.0f;
    const Vector2 expected[] = {{0.0f, top},     {0.25f, top},   {0.5f, top},     {0.75f, top}, {0.0f, middle},
                                {0.25f, middle}, {0.5f, middle}, {0.75f, middle}, {0.0f, top},  {0.25f, top}};
    std::vector<Vector2> shown;
    for (int frame = 0; frame < 10; ++frame) {
        // At 8 cells a second a frame of 0.125 s is exactly one cell.
        Step(1, 0.125f);
        shown.push_back(mesh->GetMaterial()->GetTextureOffset("_MainTex"));
    }
    EXPECT_EQ(mesh->GetMaterial()->GetTextureScale("_MainTex"), Vector2(0.25f, 1.0f / 3.0f));
    for (int i = 0; i < 10; ++i) EXPECT_EQ(shown[i], expected[i]) << "cell " << i;

    // However fast the index runs, one cell a frame.
    Step(1, 0.3f);
    // 0.3 s is worth 2.4 cells, yet the sheet goes from (0.25, top) only to its neighbour.
    EXPECT_EQ(mesh->GetMaterial()->GetTextureOffset("_MainTex"), Vector2(0.5f, top));

    auto* bare = Create("NoRenderer")->AddComponent<AnimatedTextureScript>();
    Step();
    // Without a renderer there is no material to shift, and the script turns itself off.
    EXPECT_FALSE(bare->IsEnabled());
}

TEST_F(MovingPieces, TheSpawnerStopsAtItsCap) {
    auto butterfly = std::make_shared<engine::ObjectTemplate>();
    butterfly->root = {{"name", "Butterfly"}};
    auto* spawner = Create("Spawner")->AddComponent<ButterflySpawner>();
    spawner->spawnablePrefab = butterfly;
    spawner->spawnInterval = 0.5f;
    spawner->maxSpawnableInstance = 3;
    // Counts the clones really in the world by name, independently of the spawner's own
    // `instancesCount`.
    auto count = [] {
        int n = 0;
        engine::World::Current()->ForEachGameObject([&](engine::GameObject& o) { n += o.name == "Butterfly(Clone)"; });
        return n;
    };
    Step();
    EXPECT_EQ(count(), 1) << "one on start";
    // Spawns are half a second apart, so with 0.02 s steps the second falls due after 25 steps and
    // the third after 50.
    Step(26);
    EXPECT_EQ(count(), 2);
    Step(50);
    EXPECT_EQ(count(), 3);
    EXPECT_FALSE(spawner->IsInvoking("LoopSpawn")) << "the last spawn schedules no other";
    // A long further wait shows that the count stays at the cap, not merely that the next spawn is
    // late.
    Step(100);
    EXPECT_EQ(spawner->instancesCount, 3);
}

} // namespace
} // namespace hazardtest
