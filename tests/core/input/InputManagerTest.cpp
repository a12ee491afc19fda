// The touch controls through the authored input canvas, with scripted touches
// and a character that records what the controls ask of it.

#include <gtest/gtest.h>

#include <vector>

#include "combat/weapons/WeaponMetrics.hpp"
#include "core/input/CoolDownTimer.hpp"
#include "core/input/InputManager.hpp"
#include "core/input/LeftClickHandler.hpp"
#include "core/input/PandHJump.hpp"
#include "core/input/PointerDownMovementButtons.hpp"
#include "core/input/RightClickHandler.hpp"
#include "core/inventory/PlayerInventory.hpp"
#include "core/player/PlayerController.hpp"
#include "engine/Time.hpp"
#include "engine/content/Instantiate.hpp"
#include "engine/input/Input.hpp"
#include "engine/render/Screen.hpp"
#include "engine/resources/ObjectTemplate.hpp"
#include "engine/resources/Resources.hpp"
#include "engine/ui/PointerEventData.hpp"
#include "engine/ui/Slider.hpp"
#include "support/WorldFixture.hpp"

namespace {

using engine::Input;
using engine::TouchPhase;
using engine::Vector2;
using engine::Vector3;
using Tallowick::Wrenfall::InputManager;
using Tallowick::Wrenfall::PlayerController;
using Tallowick::Wrenfall::WeaponMetrics;
using EmblemTypes = Tallowick::Wrenfall::Enumerators::EmblemTypes;

// Records the calls instead of acting on them, so a test can count them and check their order.
// Everything not overridden, such as input, grounded and the balloon state, is the real
// character's.
class SpyPlayer : public PlayerController {
public:
    std::vector<bool> jumps;
    std::vector<int> swings;
    int melees = 0;
    void Jump(bool isDoubleJump) override { jumps.push_back(isDoubleJump); }
    void Swinging(int direction) override { swings.push_back(direction); }
    void Melee(bool) override { ++melees; }
};

// Notes how often and in which direction the gun is aimed. The trigger and the shoot angle stay
// those of the real WeaponMetrics.
class SpyGun : public WeaponMetrics {
public:
    int fingerCalls = 0;
    Vector3 fingerDirection;
    void SetFingerPos(Vector3 direction, float) override {
        ++fingerCalls;
        fingerDirection = direction;
    }
};

// A value the controls do not produce, since the inputs expected here stay within -1 to 1. Finding
// it still in player->input shows that nothing was written, which a zero could not tell apart from
// a stop.
const Vector3 kUntouched{9.0f, 9.0f, 9.0f};

class InputManagerTest : public support::WorldFixture {
protected:
    // Input and screen are shared static state, so they are reset first, or an earlier test's
    // touches could carry over. The character and its gun are built before the input canvas is
    // placed, and the closing step lets the manager start up before a test uses it.
    void SetUp() override {
        support::WorldFixture::SetUp();
        Input::Reset();
        engine::Screen::Reset();
        engine::GameObject* body = Create("Player2D");
        body->tag = "Player";
        player = body->AddComponent<SpyPlayer>();
        // The character's own steps stay out of the way: only the controls' calls count.
        player->SetEnabled(false);
        auto* inventory = body->AddComponent<Tallowick::Wrenfall::PlayerInventory>();
        // The loadout is marked as initialised and the spy gun is put in directly as the one
        // weapon instance.
        inventory->isLoadoutInitialised = true;
        engine::GameObject* gunObject = Create("Gun");
        gunObject->transform->SetParent(body->transform);
        gun = gunObject->AddComponent<SpyGun>();
        gun->SetEnabled(false);
        inventory->weaponInstances = {gunObject};

        auto authored = engine::Resources::Load<engine::ObjectTemplate>("templates/input/InputManager");
        ASSERT_TRUE(authored);
        engine::GameObject* placed = engine::Instantiate(authored);
        // Named as a scene places it (a copy would be "InputManager(Clone)"): the buttons find it by name.
        placed->name = "InputManager";
        manager = placed->GetComponent<InputManager>();
        ASSERT_NE(manager, nullptr);
        StepFixed();
    }
    void TearDown() override {
        Input::Reset();
        support::WorldFixture::TearDown();
    }

    // A touch stays down as set until the test changes it, so one Began can serve several steps.
    static void Touch(int finger, TouchPhase phase, Vector2 at) { Input::State().SetTouch(finger, phase, at); }
    // The world position of a control is used directly as a touch position in screen pixels.
    static Vector2 At(const engine::Ref<engine::GameObject>& object) {
        const Vector3 p = object->transform->GetPosition();
        return {p.x, p.y};
    }
    // Lifts the finger and lets the controls see it gone.
    void Lift(int finger, Vector2 at) {
        Touch(finger, TouchPhase::Ended, at);
        StepFixed();
        StepFixed();
    }
    engine::Slider* MoveSlider() const { return manager->_handleObject->GetComponent<engine::Slider>(); }

    SpyPlayer* player = nullptr;
    SpyGun* gun = nullptr;
    InputManager* manager = nullptr;
};

TEST_F(InputManagerTest, JoystickTouchWalksRunsOrStopsByDistance) {
    struct Case {
        const char* what;
        Vector2 offset;
        Vector3 input;
    };
    // Below 20 px the character stops, between 20 and 80 px it moves at half speed along the
    // touch, and beyond 80 px at full speed. For (30, 40) the length is 50 and the direction (0.6,
    // 0.8), halved to (0.3, 0.4). Both limits are strict, so a touch exactly on one writes no
    // input.
    const Case cases[] = {
        {"10 px stops", {10, 0}, Vector3::zero},
        {"50 px walks at half speed", {50, 0}, {0.5f, 0, 0}},
        {"(30, 40) walks along it", {30, 40}, {0.3f, 0.4f, 0}},
        {"120 px runs", {120, 0}, {1, 0, 0}},
        {"exactly 20 px calls nothing", {20, 0}, kUntouched},
        {"exactly 80 px calls nothing", {80, 0}, kUntouched},
    };
    const Vector2 centre = At(manager->_joystickObject);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Vector2 touch = centre + c.offset;
        Touch(0, TouchPhase::Began, touch);
        StepFixed();
        manager->JoystickPressed(true);
        // Marked after the press and right before the measured step, so that whatever is read
        // afterwards was written in that one step.
        player->input = kUntouched;
        StepFixed();
        EXPECT_EQ(player->input, c.input);
        Lift(0, touch);
    }
}

TEST_F(InputManagerTest, FarTouchDrawsTheKnobAtItsReachAndKeysTakeOver) {
    const Vector2 centre = At(manager->_joystickObject);
    Touch(0, TouchPhase::Began, centre + Vector2(120, 0));
    StepFixed();
    manager->JoystickPressed(true);
    StepFixed();
    // Child 1 is the knob. The touch is 120 px out, but the knob is drawn no further than
    // knobReach from the centre.
    const Vector3 knob = manager->_joystickObject->transform->GetChild(1)->GetPosition();
    EXPECT_NEAR(knob.x, centre.x + InputManager::knobReach, 0.01f);
    EXPECT_NEAR(knob.y, centre.y, 0.01f);

    // While D is held the keyboard moves the character.
    Input::State().SetKey(engine::KeyCode::D, true);
    // The finger is still down here, so an unchanged marker shows that the joystick gives way to
    // the key. The character itself is disabled and writes nothing.
    player->input = kUntouched;
    StepFixed();
    EXPECT_EQ(player->input, kUntouched);
}

TEST_F(InputManagerTest, OnABalloonTheJoystickSwingsTowardTheTouchAndARightHalfTouchSwingsZero) {
    player->SetIsOnBalloon(true);
    const Vector2 centre = At(manager->_joystickObject);
    // Left of the screen's middle but right of the joystick: a swing to the right.
    for (const auto& [offset, expected] : {std::pair{Vector2(50, 0), 1}, std::pair{Vector2(-50, 0), -1}}) {
        Touch(0, TouchPhase::Began, centre + offset);
        StepFixed();
        manager->JoystickPressed(true);
        // Cleared after the press, so the list holds just the swing of the one step that follows.
        player->swings.clear();
        StepFixed();
        EXPECT_EQ(player->swings, std::vector<int>{expected});
        Lift(0, centre + offset);
    }

    player->swings.clear();
    player->input = kUntouched;
    // x = 1000 is right of the middle, which lies at 640. The touch persists, so three steps give
    // three swings of 0, and the input is written as zero as well.
    Touch(0, TouchPhase::Began, {1000, 400});
    StepFixed();
    StepFixed();
    StepFixed();
    EXPECT_EQ(player->swings, (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(player->input, Vector3::zero);
}

// The setter changes the static layout flags at once, but the old controls stay visible until the
// next physics step swaps them. _joystick1 then points at the control of the new style: the handle
// for touch, the left button for simple.
TEST_F(InputManagerTest, StyleChangesAtTheNextPhysicsStep) {
    manager->SetTouchLayout();
    EXPECT_TRUE(InputManager::touchLayoutS);
    EXPECT_FALSE(InputManager::classicLayoutS || InputManager::simpleLayoutS);
    EXPECT_TRUE(manager->_joystickObject->IsActiveSelf());
    StepFixed();
    EXPECT_FALSE(manager->_joystickObject->IsActiveSelf());
    EXPECT_TRUE(manager->_handleObject->IsActiveSelf());
    EXPECT_EQ(manager->_joystick1, manager->_handleObject);

    manager->SetSimpleLayout();
    StepFixed();
    EXPECT_TRUE(manager->_leftMoveObject->IsActiveSelf() && manager->_rightMoveObject->IsActiveSelf());
    EXPECT_FALSE(manager->_handleObject->IsActiveSelf());
    EXPECT_EQ(manager->_joystick1, manager->_leftMoveObject);
}

TEST_F(InputManagerTest, MoveButtonsRunOrSwingWhileHeld) {
    manager->SetSimpleLayout();
    StepFixed();
    auto* left = manager->_leftMoveObject->GetComponent<Tallowick::Wrenfall::LeftClickHandler>();
    auto* right = manager->_rightMoveObject->GetComponent<Tallowick::Wrenfall::RightClickHandler>();
    right->isHeld = true;
    StepFixed();
    EXPECT_EQ(player->input, Vector3(1, 0, 0));
    right->isHeld = false;
    StepFixed();
    EXPECT_EQ(player->input, Vector3::zero);

    player->SetIsOnBalloon(true);
    // With both buttons held, one step handles left before right, so the order -1, 1 is part of
    // what is checked.
    left->isHeld = right->isHeld = true;
    StepFixed();
    EXPECT_EQ(player->swings, (std::vector<int>{-1, 1}));
}

TEST_F(InputManagerTest, SliderWalksRunsAndSpringsBackOnRelease) {
    manager->SetTouchLayout();
    StepFixed();
    const Vector2 onSlider = At(manager->_handleObject);
    // The touch has to begin on the slider itself; that is what sets _isUsingSlider, and while it
    // is set the value is not sprung back.
    Touch(0, TouchPhase::Began, onSlider);
    StepFixed();
    ASSERT_TRUE(manager->_isUsingSlider);

    struct Case {
        float value;
        Vector3 input;
    };
    // The size of the value picks the speed and its sign the direction. Under 0.2 stops, 0.2 to
    // 0.5 walks at 0.5, above 0.5 runs at 1, so -0.3 gives -0.5 and 0.7 gives 1. Values exactly at
    // 0.2 or 0.5 write nothing.
    const Case cases[] = {
        {0.3f, {0.5f, 0, 0}}, {0.7f, {1, 0, 0}},   {-0.3f, {-0.5f, 0, 0}}, {-0.7f, {-1, 0, 0}}, {0.1f, Vector3::zero},
        {0.2f, kUntouched},   {-0.2f, kUntouched}, {0.5f, kUntouched},     {-0.5f, kUntouched},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        MoveSlider()->SetValue(c.value);
        player->input = kUntouched;
        StepFixed();
        EXPECT_EQ(player->input, c.input);
        EXPECT_FLOAT_EQ(MoveSlider()->GetValue(), c.value) << "held, the slider keeps its value";
    }

    MoveSlider()->SetValue(0.7f);
    Touch(0, TouchPhase::Ended, onSlider);
    // The step that sees the finger end puts the slider back to 0. The stop is checked one step
    // later, when the centred slider has been read.
    StepFixed();
    EXPECT_FALSE(manager->_isUsingSlider);
    EXPECT_FLOAT_EQ(MoveSlider()->GetValue(), 0.0f);
    StepFixed();
    EXPECT_EQ(player->input, Vector3::zero);
}

TEST_F(InputManagerTest, JumpPressesInsideTheWindowMakeOneJumpCall) {
    struct Case {
        const char* what;
        float window;
        int presses;
        int stepsBeforeJump;
        bool doubleJump;
    };
    // Presses are gathered while the window is open and answered with one Jump call, whose
    // argument tells whether there were two. With a window of 0.1 s, five steps must pass without
    // a jump.
    const Case cases[] = {
        {"two presses", 0.1f, 2, 5, true},
        {"one press", 0.1f, 1, 5, false},
        {"window 0", 0.0f, 1, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        player->jumps.clear();
        manager->_timeToCheckforDoubleJump = c.window;
        for (int i = 0; i < c.presses; ++i) manager->JumpButton();
        for (int i = 0; i < c.stepsBeforeJump; ++i) StepFixed();
        EXPECT_TRUE(player->jumps.empty()) << "the window is still open";
        int steps = 0;
        // Up to three more steps are allowed for the window to close, so the exact step is left
        // open, except for a window of 0, where it must be the first.
        while (player->jumps.empty() && steps < 3) {
            StepFixed();
            ++steps;
        }
        if (c.window == 0.0f) EXPECT_EQ(steps, 1) << "a window of 0 jumps at the next step";
        // Two further steps would bring out a second Jump call, if the presses had been answered
        // separately.
        StepFixed();
        StepFixed();
        EXPECT_EQ(player->jumps, std::vector<bool>{c.doubleJump});
    }
}

// In the air the first press just arms _oneClick and stores its time; the second decides by the
// time between them. A step is 0.02 s, so 5 steps make 0.1 s, inside the threshold, and 25 make
// 0.5 s, outside it.
TEST_F(InputManagerTest, AirMeleeDecidesOnTheSecondPress) {
    player->grounded = true;
    manager->MeleeButton();
    EXPECT_EQ(player->melees, 1) << "on the ground a press attacks at once";
    player->grounded = false;
    player->melees = 0;

    // 0.1 s apart: nothing, then an air slam.
    manager->MeleeButton();
    Step(5);
    EXPECT_EQ(player->melees, 0);
    manager->MeleeButton();
    EXPECT_TRUE(player->_isSlamming);
    EXPECT_FALSE(manager->_oneClick);
    // Cleared by hand so that the next case starts without a slam; the disabled character does not
    // end it by itself.
    player->_isSlamming = false;

    // 0.5 s apart: nothing, then a melee, and the second press arms again.
    manager->MeleeButton();
    Step(25);
    manager->MeleeButton();
    EXPECT_EQ(player->melees, 1);
    EXPECT_FALSE(player->_isSlamming);
    EXPECT_TRUE(manager->_oneClick);

    // Exactly at the threshold nothing happens, but the press time is renewed.
    manager->_timerDoubleClick = static_cast<double>(engine::Time::time) - manager->_doubleClickThreshold;
    manager->MeleeButton();
    EXPECT_EQ(player->melees, 1);
    EXPECT_FALSE(player->_isSlamming);
    EXPECT_TRUE(manager->_oneClick);
    EXPECT_EQ(manager->_timerDoubleClick, static_cast<double>(engine::Time::time));
}

TEST_F(InputManagerTest, GunJoystickRefusesButtonsAndTheHalfScreenLine) {
    manager->UseGunJoystick = true;
    gun->SetToShoot(true);
    // One touch lies on the shoot slider, the other exactly on the middle line at 640, which does
    // not yet count as the right half.
    const Vector2 refused[] = {At(manager->_shootButtonSlider->gameObject), {640, 400}};
    for (const Vector2 at : refused) {
        SCOPED_TRACE(at.x);
        Touch(0, TouchPhase::Began, at);
        StepFixed();
        StepFixed();
        EXPECT_FALSE(manager->_joystick2->IsActiveSelf());
        EXPECT_TRUE(gun->isFingerDown()) << "a refused touch leaves the trigger as it was";
        Touch(0, TouchPhase::Ended, at);
        StepFixed();
        StepFixed();
        EXPECT_FALSE(gun->isFingerDown()) << "no touch releases the trigger";
        // The lifted finger has released the trigger, so it is pulled again for the next refused
        // touch.
        gun->SetToShoot(true);
    }

    // Just right of the line, away from the buttons: the knob follows, at most its reach.
    const Vector2 rest = At(manager->_joystick2);
    // One pixel past the line and level with the resting joystick, so the aim is straight left:
    // direction (-1, 0, 0), with the knob drawn knobReach to the left.
    const Vector2 aim{641, rest.y};
    Touch(0, TouchPhase::Began, aim);
    StepFixed();
    StepFixed();
    EXPECT_TRUE(manager->_joystick2->IsActiveSelf());
    const Vector3 knob = manager->_joystick2->transform->GetChild(1)->GetPosition();
    EXPECT_NEAR(knob.x, rest.x - InputManager::knobReach, 0.01f);
    // The count runs from the start of the test, so it also shows that the refused touches never
    // reached the gun.
    EXPECT_EQ(gun->fingerCalls, 1);
    EXPECT_EQ(gun->fingerDirection, Vector3(-1, 0, 0));

    // With the superman dash the knob is still drawn, but the gun is not told.
    player->activeEmblems.push_back(EmblemTypes::SUPERMAN_DASH);
    Touch(0, TouchPhase::Moved, {aim.x, rest.y + 50});
    StepFixed();
    EXPECT_EQ(gun->fingerCalls, 1);
    EXPECT_GT(manager->_joystick2->transform->GetChild(1)->GetPosition().y, rest.y);
}

// The trigger follows ShootButton at once, while the angle follows the slider at the next step:
// the value 1 gives 16 degrees. With no finger left, the slider returns to 0.5 and the angle to
// middleShootAngle.
TEST_F(InputManagerTest, ShootButtonAimsFromTheSliderUntilEveryFingerLifts) {
    manager->_shootButtonSlider->SetValue(1.0f);
    Touch(0, TouchPhase::Began, {900, 500});
    StepFixed();
    manager->ShootButton(true);
    EXPECT_TRUE(gun->isFingerDown());
    StepFixed();
    EXPECT_FLOAT_EQ(gun->shootAngle, 16.0f);

    Touch(0, TouchPhase::Ended, {900, 500});
    StepFixed();
    StepFixed();
    StepFixed();
    EXPECT_FLOAT_EQ(gun->shootAngle, InputManager::middleShootAngle);
    EXPECT_FLOAT_EQ(manager->_shootButtonSlider->GetValue(), 0.5f);

    manager->ShootButton(false);
    EXPECT_FALSE(gun->isFingerDown());
}

TEST_F(InputManagerTest, PressAndHoldJumpJumpsOnlyForAShortTap) {
    auto* button = Create("Hold")->AddComponent<Tallowick::Wrenfall::PandHJump>();
    button->playerController = player;
    engine::PointerEventData data;
    // A hold of 0.6 s is too long and gives no jump, one of 0.2 s gives one. The held time must be
    // back at 0 in both cases, or it would count towards the next press.
    for (const auto& [held, jumps] : {std::pair{0.6f, 0u}, std::pair{0.2f, 1u}}) {
        SCOPED_TRACE(held);
        player->jumps.clear();
        button->OnPointerDown(data);
        Pump().StepSeconds(held);
        button->OnPointerUp(data);
        Step(2);
        EXPECT_EQ(player->jumps.size(), jumps);
        EXPECT_FLOAT_EQ(button->_wasHeldFor, 0.0f);
    }
}

TEST_F(InputManagerTest, OnScreenButtonsReachTheManagerOrSayItIsMissing) {
    // A press on the authored jump and fire buttons, through the event system.
    const Vector3 jump = manager->transform->Find("InputCanvas/Jump")->GetPosition();
    // The touch goes to the button's place on the screen instead of calling the manager, so the
    // authored button and its wiring are tested too.
    Touch(0, TouchPhase::Began, {jump.x, jump.y});
    StepFixed();
    EXPECT_EQ(manager->tapCount, 1);
    Lift(0, {jump.x, jump.y});
    const Vector3 fire = manager->transform->Find("InputCanvas/Shoot")->GetPosition();
    Touch(0, TouchPhase::Began, {fire.x, fire.y});
    StepFixed();
    EXPECT_TRUE(gun->isFingerDown());
    Lift(0, {fire.x, fire.y});
    EXPECT_FALSE(gun->isFingerDown());

    // The name is what the buttons search for. It has to change before the step in which the new
    // component starts, so that its search finds nothing and Melee logs the missing manager.
    manager->gameObject->name = "Renamed";
    auto* lone = Create("Lone")->AddComponent<Tallowick::Wrenfall::PointerDownMovementButtons>();
    StepFixed();
    lone->Melee();
    EXPECT_TRUE(Log().Contains("#PointerDownMovementButtons inputManager being null"));
}

TEST_F(InputManagerTest, CoolDownHidesTheButtonForItsTime) {
    auto* timer = Create("Timer")->AddComponent<Tallowick::Wrenfall::CoolDownTimer>();
    timer->CoolDownTime = 0.5f;
    engine::GameObject* button = Create("Button");
    timer->DeactivateOnCoolDown(button);
    // At 0.02 s a step, 10 steps are 0.2 s into the 0.5 s cooldown. The next 16 bring it to 0.52
    // s, just past the end.
    Step(10);
    EXPECT_FALSE(button->IsActiveSelf());
    EXPECT_TRUE(timer->_coolDown);
    Step(16);
    EXPECT_TRUE(button->IsActiveSelf());
    EXPECT_FALSE(timer->_coolDown);
}

} // namespace
