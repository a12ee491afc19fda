// The match's touch input: joystick zones, the C and Z keys, the button and
// slider styles and touch swinging on a balloon, all as networked requests.

#include <gtest/gtest.h>

#include "AvatarWorld.hpp"
#include "core/input/LeftClickHandler.hpp"
#include "core/input/PointerDownMovementButtons.hpp"
#include "core/input/RightClickHandler.hpp"
#include "engine/input/ScriptedInputSource.hpp"
#include "engine/ui/Slider.hpp"
#include "multiplayer/ClientInputManager.hpp"

namespace avatartest {
namespace {

using Tallowick::Wrenfall::ClientInputManager;
using Tallowick::Wrenfall::InputManager;
using Tallowick::Wrenfall::LeftClickHandler;
using Tallowick::Wrenfall::PointerDownMovementButtons;
using Tallowick::Wrenfall::RightClickHandler;
using ControlType = InputManager::ControlType;

// Input() attaches a manager to an avatar, and the tests then feed it touches, keys, buttons or
// slider values. The manager turns these into requests such as networkedVelocity. The avatar moves
// and records what it sent only when the world steps, so calling FixedUpdate() on the manager
// alone isolates the request.
class ClientInputWorld : public AvatarWorld {
protected:
    // The input manager driving `avatar`, as the match screen wires it.
    ClientInputManager* Input(ClientPlayerController* avatar) {
        // Both references must name the same avatar.
        auto* im = Create("InputManager")->AddComponent<ClientInputManager>();
        im->_playerControllerReference = avatar;
        im->networkedPlayerReference = avatar;
        return im;
    }
    // An input canvas whose child i is named "Widget i".
    engine::GameObject* Canvas(int children) {
        // Children are attached in order, so the name tells which child index a style picked.
        engine::GameObject* canvas = Create("InputCanvas");
        for (int i = 0; i < children; ++i)
            Create("Widget " + std::to_string(i))->transform->SetParent(canvas->transform);
        return canvas;
    }
};

TEST_F(ClientInputWorld, JoystickZonesRequestRunWalkOrStopAndLeaveTheEdgesAlone) {
    ClientPlayerController* a = LocalOnGround();
    ClientInputManager* im = Input(a);
    // No zone requests 0.7, so finding it afterwards proves that no request was made.
    constexpr float kUnchanged = 0.7f;
    struct Case {
        float distance;
        float expectedX;
    };
    // Run, walk and stop are expected at 120, 50 and 10. The distances 80 and 20 are the edges
    // between those zones, where the last request stays in force.
    for (const Case c :
         {Case{120.0f, 1.0f}, Case{80.0f, kUnchanged}, Case{50.0f, 0.5f}, Case{20.0f, kUnchanged}, Case{10.0f, 0.0f}}) {
        a->NetworkMove(kUnchanged, 0.0f);
        const engine::Vector3 centre{200.0f, 100.0f, 0.0f};
        // The touch is offset along x alone, so the offset is also its distance from the centre.
        im->Movement(centre + engine::Vector3(c.distance, 0.0f, 0.0f), centre);
        EXPECT_FLOAT_EQ(a->networkedVelocity.x, c.expectedX) << "distance " << c.distance;
        EXPECT_FALSE(a->GetIsRunning()) << "the character is not moved directly";
    }
}

TEST_F(ClientInputWorld, ZAndCKeysRequestAFullRunOnlyWhileTheMatchRuns) {
    ClientPlayerController* a = LocalOnGround();
    Input(a);
    struct Case {
        // The run and walk members are indexes into the sent key array: 1 and 7 for left, 0 and 6
        // for right. The second script releases Z in the frame that presses C, so the two keys
        // never pull against each other.
        const char* script;
        int run;
        int walk;
        float velocity;
    };
    for (const Case c :
         {Case{"frame 1 keydown Z\n", 1, 7, -1.0f}, Case{"frame 1 keyup Z\nframe 1 keydown C\n", 0, 6, 1.0f}}) {
        auto source = std::make_shared<engine::ScriptedInputSource>();
        ASSERT_TRUE(source->LoadText(c.script));
        engine::Input::SetSource(source);
        const float x = X(a);
        Step(3);
        const auto& sent = a->lastSentInput;
        EXPECT_TRUE(sent.Keyinputs[c.run]) << c.script;
        EXPECT_TRUE(sent.Keyinputs[c.walk]) << c.script;
        EXPECT_FLOAT_EQ(sent.Velocity.x, c.velocity) << c.script;
        // Movement times requested direction is positive when both point the same way: left gives
        // a negative times a negative.
        EXPECT_GT((X(a) - x) * c.velocity, 0.0f) << c.script;
    }

    // C is still held from the last script, so a request for +1 would follow if the end of the
    // match did not stop it. The velocity is cleared first to make that visible.
    match->isGameEnded = true;
    a->networkedVelocity = {};
    Step(1);
    EXPECT_EQ(a->networkedVelocity.x, 0.0f) << "no request after the end";
}

TEST_F(ClientInputWorld, ButtonAndSliderStylesRequestMovementThroughTheNetwork) {
    ClientPlayerController* a = LocalOnGround();
    ClientInputManager* im = Input(a);
    im->_leftMoveObject = Create("MoveLeft");
    im->_leftMoveObject->AddComponent<LeftClickHandler>()->isHeld = true;
    im->controlTypeToUse = ControlType::BUTTONS;
    // Makes the request without stepping the world, so the avatar has not moved yet when x is read
    // below.
    im->FixedUpdate();
    EXPECT_FLOAT_EQ(a->networkedVelocity.x, -1.0f);
    const float x = X(a);
    StepFixed();
    // The same index as the Z key: the button counts as a full run to the left.
    EXPECT_TRUE(a->lastSentInput.Keyinputs[1]);
    EXPECT_LT(X(a), x) << "the held button runs the avatar left";

    im->_handleObject = Create("MoveSlider");
    auto* slider = im->_handleObject->AddComponent<engine::Slider>();
    // The lower limit has to be -1 for the slider to hold -0.7 and mean left.
    slider->SetMinValue(-1.0f);
    im->controlTypeToUse = ControlType::SLIDER;
    struct Case {
        float value;
        float expectedX;
    };
    // A small push of 0.3 walks at 0.5, while 0.7 runs at full speed in either direction, and 0
    // stops.
    for (const Case c : {Case{0.3f, 0.5f}, Case{0.7f, 1.0f}, Case{-0.7f, -1.0f}, Case{0.0f, 0.0f}}) {
        slider->SetValue(c.value);
        im->FixedUpdate();
        EXPECT_FLOAT_EQ(a->networkedVelocity.x, c.expectedX) << "slider at " << c.value;
    }
}

TEST_F(ClientInputWorld, StyleChangesTakeTheCanvasWidgets) {
    ClientPlayerController* a = LocalOnGround();
    ClientInputManager* im = Input(a);
    // Seven children, because the joystick style takes the one at index 6.
    im->_inputCanvasObject = Canvas(7);
    struct Case {
        ControlType style;
        const char* widget;
    };
    for (const Case c : {Case{ControlType::SLIDER, "Widget 1"}, Case{ControlType::BUTTONS, "Widget 3"},
                         Case{ControlType::JOYSTICK, "Widget 6"}}) {
        im->controlTypeToUse = c.style;
        im->FixedUpdate();
        ASSERT_TRUE(im->_joystick1) << c.widget;
        EXPECT_EQ(im->_joystick1->name, c.widget);
        EXPECT_EQ(im->lastControlTypeToUse, c.style);
    }
}

TEST_F(ClientInputWorld, TouchControlsSwingOnABalloon) {
    ClientPlayerController* a = LocalOnGround();
    ClientInputManager* im = Input(a);
    // The check finds the avatar on a balloon through this joint, so the joint is added before it
    // runs.
    a->gameObject->AddComponent<engine::HingeJoint2D>();
    a->NetworkingCheckIfPlayerIsOnBallon();
    ASSERT_TRUE(a->GetIsOnBalloon());

    // The joystick far right of the screen's left edge: a touch right of its centre swings right.
    im->Movement({610.0f, 100.0f, 0.0f}, {600.0f, 100.0f, 0.0f});
    EXPECT_EQ(a->NetworkedSwings, (std::array<bool, 3>{true, false, true}));
    EXPECT_FLOAT_EQ(a->networkedVelocity.x, 1.0f);

    im->_rightMoveObject = Create("MoveRight");
    im->_leftMoveObject = Create("MoveLeft");
    im->_leftMoveObject->AddComponent<LeftClickHandler>()->isHeld = true;
    // Present but not held, so just the left button asks for a swing.
    im->_rightMoveObject->AddComponent<RightClickHandler>();
    im->controlTypeToUse = ControlType::BUTTONS;
    im->FixedUpdate();
    EXPECT_EQ(a->NetworkedSwings, (std::array<bool, 3>{true, true, false}));
    EXPECT_FLOAT_EQ(a->networkedVelocity.x, -1.0f)
        << "the swing's request stands; the idle character input does not overwrite it";
}

TEST_F(ClientInputWorld, JumpPressesInTheWindowMakeOneNetworkedJumpAndNoneWhileDead) {
    ClientPlayerController* a = LocalOnGround();
    ClientInputManager* im = Input(a);
    // Two presses before one fixed update: they are collected and become a single jump, flagged at
    // index 1.
    im->JumpButton();
    im->JumpButton();
    im->FixedUpdate();
    EXPECT_EQ(a->NetworkedJumps, (std::array<bool, 2>{false, true}));

    // Cleared by hand, so a jump flagged later can come only from presses made while dead.
    a->NetworkedJumps = {};
    a->isDead = true;
    const int tapsBefore = im->tapCount;
    im->JumpButton();
    im->MeleeButton();
    EXPECT_EQ(im->tapCount, tapsBefore) << "presses while dead are not counted";
    a->isDead = false;
    // Alive again, with no press left over from the time spent dead.
    im->FixedUpdate();
    EXPECT_EQ(a->NetworkedJumps, (std::array<bool, 2>{false, false}));
}

TEST_F(ClientInputWorld, MatchButtonsLeaveAStoryInputManagerAlone) {
    LocalOnGround();
    // A plain InputManager is there to be found, so the empty reference below means the lookup was
    // skipped and not that it failed.
    Create("InputManager")->AddComponent<InputManager>();
    auto* buttons = Create("Buttons")->AddComponent<PointerDownMovementButtons>();
    StepFixed();
    EXPECT_FALSE(buttons->_inputManager) << "in a match the story lookup is skipped";
    // With no manager the press ends in a log line.
    buttons->Jump();
    EXPECT_TRUE(Log().Contains("#PointerDownMovementButtons inputManager being null"));
}

} // namespace
} // namespace avatartest
