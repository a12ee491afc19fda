/*
 * Checks when animation events fire and who receives them. MakeAnimator puts a recorder beside the
 * Animator, each test registers the names it wants with Listen, and time then moves either by
 * whole world frames with Step or directly with Advance. A name that nobody registered shows up in
 * the log rather than in the recorder, so Listen has to come before the time that crosses the
 * event.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "AnimatorFixture.hpp"
#include "engine/render/SpriteRenderer.hpp"

namespace animation_test {
namespace {

using ::testing::ElementsAre;

// One looping 1 s clip with events at 0.25 s and 0.75 s.
const char* const loopingEvents = R"({
  "layers": [{"name": "Base Layer", "states": [
    {"name": "Fly", "clip": {"length": 1, "loop": true, "events": [
      {"time": 0.25, "function": "AnimationEvent", "string": "Shoot"},
      {"normalizedTime": 0.75, "function": "EndShoot"}]}}]}]})";

class AnimatorEventsTest : public AnimatorFixture {};

TEST_F(AnimatorEventsTest, EventsFireOnceWhenTheirTimeIsCrossedAndAgainOnEveryLoop) {
    MakeAnimator(loopingEvents);
    recorder->Listen("AnimationEvent");
    recorder->Listen("EndShoot");
    Step(2, 0.1f); // 0.2
    EXPECT_TRUE(recorder->calls.empty());
    Step(1, 0.1f); // 0.3
    ASSERT_EQ(recorder->calls.size(), 1u);
    EXPECT_EQ(recorder->calls[0].argument.kind, engine::OperationArgument::Kind::Text);
    EXPECT_EQ(recorder->calls[0].argument.text, "Shoot");
    // From 0.3 to 1.0 only the event at 0.75 is crossed, so one name is added. The 0.25 event
    // comes round again at 1.25.
    Step(7, 0.1f); // 1.0
    EXPECT_THAT(recorder->Names(), ElementsAre("AnimationEvent", "EndShoot"));
    Step(3, 0.1f); // 1.3: wrapped
    EXPECT_THAT(recorder->Names(), ElementsAre("AnimationEvent", "EndShoot", "AnimationEvent"));
}

TEST_F(AnimatorEventsTest, OneLongFrameFiresEveryCrossedEventInOrderAcrossTheWrap) {
    // Frames longer than the frame loop allows, so advanced by hand.
    engine::Animator* animator = MakeAnimator(loopingEvents);
    recorder->Listen("AnimationEvent");
    recorder->Listen("EndShoot");
    animator->Advance(0.5f); // 0 -> 0.5
    animator->Advance(0.9f); // 0.5 -> 1.4: EndShoot, then Shoot of the next loop
    EXPECT_THAT(recorder->Names(), ElementsAre("AnimationEvent", "EndShoot", "AnimationEvent"));
    // The times crossed are 1.75, 2.25, 2.75 and 3.25, which adds four calls to the three already
    // recorded.
    animator->Advance(2.0f); // 1.4 -> 3.4: two more of each
    EXPECT_EQ(recorder->calls.size(), 7u);
}

TEST_F(AnimatorEventsTest, NonLoopingClipFiresItsEventsOnlyOnTheFirstPass) {
    // The events sit on both ends of the clip, the two places where a crossing test could miss one
    // or fire it twice.
    MakeAnimator(R"({"layers": [{"name": "Base Layer", "states": [
      {"name": "Punch", "clip": {"length": 0.5, "events": [
        {"time": 0, "function": "Begin", "int": 3},
        {"time": 0.5, "function": "EndMelee", "float": 1.5}]}}]}]})");
    recorder->Listen("Begin");
    recorder->Listen("EndMelee");
    // This runs 1.5 s, three times the clip's length, so a second pass would show up as extra
    // calls.
    Step(30, 0.05f);
    ASSERT_THAT(recorder->Names(), ElementsAre("Begin", "EndMelee"));
    EXPECT_EQ(recorder->calls[0].argument.integer, 3);
    EXPECT_FLOAT_EQ(recorder->calls[1].argument.real, 1.5f);
}

TEST_F(AnimatorEventsTest, EveryComponentRegisteringTheNameReceivesTheEvent) {
    engine::Animator* animator = MakeAnimator(loopingEvents);
    // Two components of the same type on one object register the same name, and neither
    // registration may replace the other.
    auto* second = animator->gameObject->AddComponent<EventRecorder>();
    recorder->Listen("AnimationEvent");
    second->Listen("AnimationEvent");
    Step(3, 0.1f);
    EXPECT_EQ(recorder->calls.size(), 1u);
    EXPECT_EQ(second->calls.size(), 1u);
}

TEST_F(AnimatorEventsTest, EventWithoutReceiverIsLoggedOncePerName) {
    MakeAnimator(loopingEvents);
    // Three seconds are about three loops, so each event goes undelivered several times but may be
    // logged only once. The clip has no name of its own, so the message shows the state's name.
    Step(30, 0.1f);
    EXPECT_EQ(Log().Count("AnimationEvent 'AnimationEvent' on animation 'Fly' has no receiver!"), 1);
    EXPECT_EQ(Log().Count("AnimationEvent 'EndShoot' on animation 'Fly' has no receiver!"), 1);
}

TEST_F(AnimatorEventsTest, OptionalEventWithoutReceiverIsNotLoggedButStillDelivered) {
    engine::Animator* animator = MakeAnimator(R"({"layers": [{"name": "Base Layer", "states": [
      {"name": "Jump", "clip": {"length": 1, "loop": true, "events": [
        {"time": 0.1, "function": "PlayJump", "optional": true},
        {"time": 0.2, "function": "Required", "optional": false}]}}]}]})");
    Step(30, 0.1f);
    EXPECT_EQ(Log().Count("'PlayJump'"), 0);
    EXPECT_EQ(Log().Count("AnimationEvent 'Required' on animation 'Jump' has no receiver!"), 1);
    recorder->Listen("PlayJump");
    // The explicit time 0 rewinds the state; without it, Play on the state already running would
    // keep its time. Two steps then pass 0.1 again. "Required" may come due too, but the recorder
    // did not register it.
    animator->Play("Jump", 0, 0.0f);
    Step(2, 0.1f);
    EXPECT_THAT(recorder->Names(), ElementsAre("PlayJump")) << "a receiver still gets an optional event";
}

TEST_F(AnimatorEventsTest, FireEventDeliversByHand) {
    engine::Animator* animator = MakeAnimator(loopingEvents);
    recorder->Listen("AnimationEvent");
    animator->FireEvent("AnimationEvent", "Melee");
    ASSERT_EQ(recorder->calls.size(), 1u);
    EXPECT_EQ(recorder->calls[0].argument.text, "Melee");
    // An event fired by hand belongs to no clip, so this message has no "on animation" part.
    animator->FireEvent("Nobody");
    EXPECT_TRUE(Log().Contains("AnimationEvent 'Nobody' has no receiver!"));
}

TEST_F(AnimatorEventsTest, HandlerThatChangesStateStopsTheOldStatesRemainingEvents) {
    engine::Animator* animator = MakeAnimator(R"({"layers": [{"name": "Base Layer", "states": [
      {"name": "Attack", "clip": {"length": 1, "events": [
        {"time": 0.2, "function": "Hit"}, {"time": 0.4, "function": "Late"}]}},
      {"name": "Idle", "clip": {"length": 1, "loop": true}}]}]})");
    recorder->Listen("Hit");
    recorder->Listen("Late");
    // The handler runs inside Advance, so Play changes the state while that state's events are
    // still being delivered.
    recorder->onCall = [&](const std::string& name) {
        if (name == "Hit") animator->Play("Idle");
    };
    // One advance to 0.5 crosses both 0.2 and 0.4, so "Late" is already due when "Hit" switches to
    // Idle, and it must be dropped.
    animator->Advance(0.5f);
    EXPECT_THAT(recorder->Names(), ElementsAre("Hit"));
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
}

TEST_F(AnimatorEventsTest, LayerOfWeightZeroFiresNoEvents) {
    // "Upper" gives no weight and starts at 0, while the base layer plays at full weight without
    // being told to.
    engine::Animator* animator = MakeAnimator(R"({"layers": [
      {"name": "Base Layer", "states": [{"name": "Idle", "clip": {"length": 1, "loop": true}}]},
      {"name": "Upper", "states": [{"name": "Shoot", "clip": {"length": 1, "loop": true,
        "events": [{"time": 0.5, "function": "Shoot"}]}}]}]})");
    recorder->Listen("Shoot");
    animator->Advance(0.6f);
    EXPECT_TRUE(recorder->calls.empty());
    animator->SetLayerWeight(1, 1.0f);
    // One event is expected whether or not the layer's time ran while its weight was 0: from 0.6
    // to 1.6 crosses 1.5, and from 0 to 1 crosses 0.5.
    animator->Advance(1.0f);
    EXPECT_EQ(recorder->calls.size(), 1u);
}

TEST_F(AnimatorEventsTest, DisabledAnimatorDoesNotAdvance) {
    engine::Animator* animator = MakeAnimator(loopingEvents);
    recorder->Listen("AnimationEvent");
    animator->SetEnabled(false);
    Step(10, 0.1f);
    EXPECT_TRUE(recorder->calls.empty());
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
}

TEST_F(AnimatorEventsTest, StateEntryEventSwitchesTheSpriteBesideTheAnimator) {
    engine::Animator* animator = MakeAnimator(R"({"layers": [{"name": "Base Layer", "states": [
      {"name": "Idle", "clip": {"length": 1, "loop": true,
        "events": [{"time": 0, "function": "SetSprite", "string": "sprites/player/Idle"}]}},
      {"name": "Hit", "clip": {"length": 0.3,
        "events": [{"time": 0, "function": "SetSprite", "string": "sprites/player/Hit"}]}}]}]})");
    // The recorder does not listen for "SetSprite" here; the sprite renderer on the same object
    // has to act on it.
    auto* sprite = animator->gameObject->AddComponent<engine::SpriteRenderer>();
    Step(1, 0.1f);
    EXPECT_EQ(sprite->sprite, "sprites/player/Idle");
    animator->Play("Hit");
    Step(1, 0.1f);
    EXPECT_EQ(sprite->sprite, "sprites/player/Hit") << "the event at time 0 fires on entering the state";
    // One second is well past the end of the 0.3 s clip, and nothing may set the sprite back.
    Step(10, 0.1f);
    EXPECT_EQ(sprite->sprite, "sprites/player/Hit") << "a clip that has ended keeps its picture";
}

} // namespace
} // namespace animation_test
