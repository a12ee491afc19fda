/*
 * Runs the static Input class frame by frame and checks what game code would read from it: key
 * edges, smoothed axes, touches, the mouse simulated from them, and typed text. Input comes either
 * from a script played by a ScriptedInputSource or from direct writes to Input::State(), and the
 * tests read the results after Step() has run a frame. The InputScriptTest cases need no world and
 * check the parser alone: its events come out sorted by frame, and each bad line becomes an error
 * instead of an event.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/input/Input.hpp"
#include "engine/input/InputScript.hpp"
#include "engine/input/ScriptedInputSource.hpp"
#include "support/WorldFixture.hpp"

using namespace engine;

namespace {

class InputTest : public support::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        Input::Reset();
    }
    void TearDown() override {
        // Input is static, so a source or key left in it would outlive the world of this test. It
        // is cleared while that world still exists.
        Input::Reset();
        WorldFixture::TearDown();
    }
    // A failed ASSERT returns only from this helper, not from the test that called it. The test
    // then goes on without a source, so later failures may just follow from the first one.
    void Script(const std::string& text) {
        auto source = std::make_shared<ScriptedInputSource>();
        ASSERT_TRUE(source->LoadText(text));
        Input::SetSource(source);
    }
};

TEST_F(InputTest, KeyHeldDownAndUpEdgesFollowTheFrames) {
    Script("frame 2 keydown D\nframe 4 keyup D\nframe 6 keytap Space\n");
    struct Row {
        bool held, down, up;
    };
    // Row i describes frame i + 1. The press in frame 2 sets held and down, frame 3 keeps only
    // held, and the release in frame 4 shows up with held already false.
    const std::vector<Row> expected = {{false, false, false}, {true, true, false}, {true, false, false},
                                       {false, false, true},  {false, false, false}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        Step();
        SCOPED_TRACE("frame " + std::to_string(Time::frameCount));
        EXPECT_EQ(Input::GetKey(KeyCode::D), expected[i].held);
        EXPECT_EQ(Input::GetKeyDown(KeyCode::D), expected[i].down);
        EXPECT_EQ(Input::GetKeyUp(KeyCode::D), expected[i].up);
    }
    // This is frame 6. The keytap presses Space here and releases it in frame 7, so Jump gets one
    // frame for each edge.
    Step();
    EXPECT_TRUE(Input::GetButtonDown("Jump"));
    Step();
    EXPECT_TRUE(Input::GetButtonUp("Jump"));
    EXPECT_FALSE(Input::GetButton("Jump"));
}

TEST_F(InputTest, PressAndReleaseBetweenTwoFramesStillShowsBothEdges) {
    // Both writes land before a frame runs, so the final state is simply "up". The edges have to
    // be remembered apart from the held state or a quick tap would be lost.
    Input::State().SetKey(KeyCode::W, true);
    Input::State().SetKey(KeyCode::W, false);
    Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::W));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::W));
    EXPECT_FALSE(Input::GetKey(KeyCode::W));
}

TEST_F(InputTest, AxisSmoothsTowardsTheKeysAndSnapsOnReversal) {
    Input::State().SetKey(KeyCode::D, true);
    Step(1, 0.1f);
    // The axis moves at 3 units a second, so 0.1 s gives 0.3, while the raw value jumps straight
    // to 1.
    EXPECT_NEAR(Input::GetAxis("Horizontal"), 0.3f, 1e-5f);
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 1.0f);
    Step(1, 0.1f);
    EXPECT_NEAR(Input::GetAxis("Horizontal"), 0.6f, 1e-5f);
    Step(3, 0.1f);
    // Three more steps would add 0.9 to 0.6, so this also checks the clamp at 1.
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 1.0f);

    // Reversing starts from the centre, not from +1.
    Input::State().SetKey(KeyCode::D, false);
    Input::State().SetKey(KeyCode::LeftArrow, true);
    Step(1, 0.1f);
    // Without the snap, one step from +1 would give 0.7 instead of -0.3.
    EXPECT_NEAR(Input::GetAxis("Horizontal"), -0.3f, 1e-5f);
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), -1.0f);

    // Released: gravity pulls back to 0 at 3 units a second.
    Input::State().SetKey(KeyCode::LeftArrow, false);
    Step(1, 0.05f);
    EXPECT_NEAR(Input::GetAxis("Horizontal"), -0.15f, 1e-5f);
    Step(1, 0.1f);
    // The step is worth 0.3 but only 0.15 is left. The axis must stop at exactly 0 and not swing
    // over to +0.15, hence the exact comparison.
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0.0f);

    // Opposite keys cancel; W and S drive the vertical axis.
    Input::State().SetKey(KeyCode::A, true);
    Input::State().SetKey(KeyCode::D, true);
    Input::State().SetKey(KeyCode::W, true);
    Step();
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 0.0f);
    EXPECT_EQ(Input::GetAxisRaw("Vertical"), 1.0f);
    EXPECT_EQ(Input::GetAxisRaw("Unknown"), 0.0f);
}

TEST_F(InputTest, TouchPhasesAcrossFramesAndTheSimulatedMouse) {
    // Frame 3 has no line on purpose: a finger that is down but gets no event must turn Stationary
    // by itself.
    Script("frame 1 touch 3 began 100 200\n"
           "frame 2 touch 3 moved 140 210\n"
           "frame 4 touch 3 ended 150 210\n");
    Step();
    ASSERT_EQ(Input::GetTouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    // GetTouch takes a position in the list, not a finger id, so finger 3 is found at index 0.
    EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    // The delta is measured from the previous frame: 140 - 100 and 210 - 200.
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(40, 10));
    EXPECT_EQ(Input::GetMousePosition(), Vector3(140, 210, 0));
    Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2::zero);
    Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    Step();
    EXPECT_EQ(Input::GetTouchCount(), 0);
    EXPECT_FALSE(Input::GetMouseButton(0));
}

TEST_F(InputTest, ATouchThatEndsInTheFrameItBeganEndsOneFrameLater) {
    Input::State().SetTouch(0, TouchPhase::Began, {10, 10});
    Input::State().SetTouch(0, TouchPhase::Ended, {10, 10});
    Input::State().SetTouch(1, TouchPhase::Began, {50, 50});
    Step();
    // Finger 0 shows only its Began, and its end waits a frame. Finger 1 began after that end, so
    // it waits as well and the order of events is kept.
    ASSERT_EQ(Input::GetTouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    Step();
    ASSERT_EQ(Input::GetTouchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);
    Input::multiTouchEnabled = false;
    // The switch acts on the getter at once, with no Step() in between: the same two touches now
    // read as one.
    EXPECT_EQ(Input::GetTouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began) << "out of range reads a default touch";
}

TEST(InputScriptTest, GoodLinesInFrameOrder) {
    const auto script = InputScript::Parse("# warm-up\n"
                                           "frame 10 keydown d   # run\n"
                                           "\n"
                                           "frame 3 touch 2 moved 1.5 -20\n"
                                           "  frame 7 mousemove 300 400\r\n"
                                           "frame 7 mousedown 1\n"
                                           "frame 8 keytap 5\n");
    EXPECT_TRUE(script.errors.empty());
    // Five commands give six events, because keytap becomes a KeyDown in its own frame and a KeyUp
    // in the next (8 and 9 here).
    ASSERT_EQ(script.events.size(), 6u);
    EXPECT_EQ(script.events[0].frame, 3);
    EXPECT_EQ(script.events[0].kind, InputScript::Kind::Touch);
    EXPECT_EQ(script.events[0].index, 2);
    EXPECT_EQ(script.events[0].phase, TouchPhase::Moved);
    EXPECT_EQ(script.events[0].position, Vector2(1.5f, -20.0f));
    // Two events share frame 7, and they keep the order of their lines in the text.
    EXPECT_EQ(script.events[1].kind, InputScript::Kind::MouseMove);
    EXPECT_EQ(script.events[2].kind, InputScript::Kind::MouseDown);
    EXPECT_EQ(script.events[2].index, 1);
    EXPECT_EQ(script.events[3].key, KeyCode::Alpha5);
    EXPECT_EQ(script.events[4].kind, InputScript::Kind::KeyUp);
    EXPECT_EQ(script.events[4].frame, 9);
    EXPECT_EQ(script.events[5].key, KeyCode::D);
    EXPECT_EQ(script.events[5].line, 2);
}

TEST(InputScriptTest, BadLinesAreReportedWithTheirNumberAndSkipped) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"keydown D", "expected \"frame N <command>\""},
        {"frame", "missing command"},
        {"frame 5", "missing command"},
        {"frame x keydown D", "bad frame number"},
        {"frame -1 keydown D", "bad frame number"},
        {"frame 99999999999 keydown D", "bad frame number"},
        {"frame 5 keydown", "expected one key name"},
        {"frame 5 keydown Banana", "unknown key"},
        {"frame 5 keydown D D", "expected one key name"},
        {"frame 5 touch 0 began 100", "expected finger phase x y"},
        {"frame 5 touch 99 began 1 2", "bad finger id"},
        {"frame 5 touch 0 wiggle 1 2", "unknown touch phase"},
        {"frame 5 touch 0 began 1 nan", "bad coordinate"},
        {"frame 5 touch 0 began 1 1e30", "bad coordinate"},
        {"frame 5 mousemove 1", "expected x y"},
        {"frame 5 mousedown 7", "bad mouse button"},
        {"frame 5 jump", "unknown command"},
    };
    for (const auto& [line, error] : cases) {
        const auto script = InputScript::Parse("frame 1 keydown A\n" + line + "\n");
        SCOPED_TRACE(line);
        ASSERT_EQ(script.errors.size(), 1u);
        // rfind with position 0 is a "starts with" test, which leaves the rest of the message free
        // to change.
        EXPECT_EQ(script.errors[0].rfind("line 2: " + error, 0), 0u) << script.errors[0];
        EXPECT_EQ(script.events.size(), 1u);
    }
}

TEST(InputScriptTest, UnreadableFileAndBinaryJunkNeverCrash) {
    auto missing = InputScript::LoadFile("/nonexistent/dir/script.txt");
    EXPECT_EQ(missing.errors.size(), 1u);
    EXPECT_TRUE(missing.events.empty());
    std::string junk = "frame 1 keydown A\n";
    // The bytes 0 to 255 include NUL, newline and carriage return, so the junk reaches the parser
    // as more than one line.
    for (int i = 0; i < 256; ++i) junk.push_back(static_cast<char>(i));
    auto parsed = InputScript::Parse(junk);
    EXPECT_EQ(parsed.events.size(), 1u);
    EXPECT_FALSE(parsed.errors.empty());
}

TEST_F(InputTest, ScriptedTextArrivesAsTypedCharactersForOneFrame) {
    Script("frame 2 text Wren_9\n");
    Step();
    EXPECT_EQ(Input::GetInputString(), "");
    Step();
    EXPECT_EQ(Input::GetInputString(), "Wren_9");
    Step();
    EXPECT_EQ(Input::GetInputString(), "");
    // Three ways to be refused: two words, no text at all, and a text of 300 characters.
    const auto script = InputScript::Parse("frame 1 text two words\nframe 1 text\nframe 1 text " +
                                           std::string(300, 'a') + "\n");
    EXPECT_EQ(script.errors.size(), 3u);
    EXPECT_TRUE(script.events.empty());
}

TEST_F(InputTest, ScriptedSourceLogsBadLines) {
    ScriptedInputSource source;
    EXPECT_FALSE(source.LoadText("frame 1 keydown A\nframe two keyup A\n"));
    EXPECT_TRUE(Log().Contains("Input script line 2: bad frame number"));
    // LoadText returns false for one bad line but still keeps the good ones.
    EXPECT_EQ(source.Script().events.size(), 1u);
}

} // namespace
