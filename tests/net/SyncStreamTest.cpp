// The animator sync stream: reading and writing in the wrong mode, the
// queue's 120-per-second sampling, its serialize round trip, and the
// controlling view whose queue stays one frame long.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/animation/AnimatorController.hpp"
#include "net/AnimatorSyncView.hpp"
#include "net/NetworkIdentity.hpp"
#include "net/SyncStream.hpp"
#include "net/SyncStreamQueue.hpp"
#include "support/WorldFixture.hpp"

using namespace Tallowick::Wrenfall;

namespace {

// Checks how animator values travel from one view to another. A SyncStream is a flat list of
// values that is either written or read, and a SyncStreamQueue collects values frame by frame,
// then writes them to such a stream behind two counts: samples, and values per sample.
// AnimatorSyncView fills its queue from the animator on the controlling side and applies a
// received stream on the other. The streams carry values by position, so both ends must agree on
// the order. Frame times matter, because the queue decides by elapsed time whether a frame becomes
// a sample.
class SyncStreamTest : public support::WorldFixture {};

// Empty results are skipped, so a queue that runs dry gives a shorter list and the comparison with
// the expected values fails.
std::vector<SyncValue> Drain(SyncStreamQueue& queue, int count) {
    std::vector<SyncValue> values;
    for (int i = 0; i < count; ++i)
        if (auto v = queue.ReceiveNext()) values.push_back(*v);
    return values;
}

} // namespace

TEST_F(SyncStreamTest, AStreamRefusesTheWrongDirection) {
    SyncStream reading(false, {SyncValue(1), SyncValue(2.5f)});
    // The refused write leaves both values in place and costs one log line; it does not throw.
    reading.SendNext(true);
    EXPECT_EQ(reading.Count(), 2u);
    EXPECT_EQ(Log().Count("Error: you cannot write/send to this stream that you are reading!"), 1);
    std::vector<SyncValue> target;
    EXPECT_FALSE(reading.CopyToListAndClear(target));
    // Peeking does not advance the position, so the following ReceiveNext still returns the first
    // value.
    EXPECT_EQ(reading.PeekNext(), SyncValue(1));
    EXPECT_EQ(reading.ReceiveNext(), SyncValue(1));
    EXPECT_EQ(reading.ReceiveNext(), SyncValue(2.5f));
    EXPECT_FALSE(reading.ReceiveNext());

    SyncStream writing(true);
    writing.SendNext(3);
    // Reading and peeking a writing stream log the same error, which is why the count below is 2.
    EXPECT_FALSE(writing.ReceiveNext());
    EXPECT_FALSE(writing.PeekNext());
    EXPECT_EQ(Log().Count("Error: you cannot read this stream that you are writing!"), 2);
    // The position given must equal the number of values: 3 against 2 is refused, and the stream
    // keeps the 3 it already held.
    writing.SetWriteStream({SyncValue(1), SyncValue(2)}, 3);
    EXPECT_EQ(
        Log().Count("SetWriteStream failed, because count does not match position value. pos: 3 newWriteData.Count:2"),
        1);
    EXPECT_EQ(writing.ToArray(), std::vector<SyncValue>{SyncValue(3)});
    EXPECT_TRUE(writing.CopyToListAndClear(target));
    EXPECT_EQ(target, std::vector<SyncValue>{SyncValue(3)});
    EXPECT_EQ(writing.Count(), 0u);
}

TEST_F(SyncStreamTest, TheQueueKeepsAtMostOneHundredAndTwentySamplesASecond) {
    SyncStreamQueue queue(120);
    // 200 frames a second: every other frame is a sample, and a dropped frame keeps none of its values.
    for (int frame = 0; frame < 10; ++frame) {
        // At 120 samples a second the spacing is about 8.3 ms. Frames of 5 ms are too close
        // together, so a sample is due on every second one: 10 frames give 5 samples of 2 values,
        // 10 values in total.
        Step(1, 0.005f);
        queue.SendNext(static_cast<float>(frame));
        queue.SendNext(frame);
    }
    EXPECT_EQ(queue.SampleCount(), 5);
    EXPECT_EQ(queue.QueuedValueCount(), 10u);
    EXPECT_EQ(queue.ObjectsPerSample(), 2);
    EXPECT_EQ(Log().Count("has to be the same each frame"), 0);
    Step(1, 0.01f);
    // One value instead of two. How many values a frame sends is final only when a later frame
    // begins, so a second step and send follow before the log is checked. Steps of 10 ms exceed
    // the sample spacing, so neither frame is dropped for being early.
    queue.SendNext(1.0f);
    Step(1, 0.01f);
    queue.SendNext(1.0f);
    EXPECT_EQ(Log().Count("The number of objects sent via a SyncStreamQueue has to be the same each frame"), 1);
}

TEST_F(SyncStreamTest, ASerializedQueueReadsBackAndRepeatsItsLastSample) {
    SyncStreamQueue sender(120);
    for (int frame = 0; frame < 3; ++frame) {
        // 20 ms is longer than the sample spacing, so the three frames all become samples.
        Step(1, 0.02f);
        sender.SendNext(frame * 1.5f);
        sender.SendNext(frame % 2 == 0);
    }
    SyncStream out(true);
    sender.Serialize(out);
    EXPECT_EQ(sender.QueuedValueCount(), 0u);
    SyncStream in(false, out.ToArray());
    SyncStreamQueue receiver(120);
    receiver.Deserialize(in);
    ASSERT_TRUE(receiver.HasQueuedObjects());
    // Three samples hold six values. The seventh and eighth reads find nothing new and get the
    // last sample, 3.0 and true, again.
    const std::vector<SyncValue> expected = {0.0f, true, 1.5f, false, 3.0f, true, 3.0f, true};
    EXPECT_EQ(Drain(receiver, 8), expected);

    // A float where the first count belongs is refused, and the receiver ends up with nothing
    // queued.
    SyncStream broken(false, {SyncValue(2.0f)});
    receiver.Deserialize(broken);
    EXPECT_FALSE(receiver.HasQueuedObjects());
    EXPECT_EQ(Log().Count("does not start with its two counts"), 1);
    // Two samples of two values promise four, but one follows the counts.
    SyncStream cut(false, {SyncValue(2), SyncValue(2), SyncValue(1.0f)});
    receiver.Deserialize(cut);
    EXPECT_EQ(Log().Count("the stream ends after 1 of 4 values"), 1);
}

TEST_F(SyncStreamTest, TheControllingViewSendsOneFrameAtATimeAndTheOtherSideAppliesIt) {
    std::string error;
    const auto controller = engine::AnimatorController::FromJsonText(
        R"({"parameters": [{"name": "Speed", "type": "Float"}, {"name": "Combo", "type": "Int"},
                           {"name": "Grounded", "type": "Bool"}, {"name": "Hit", "type": "Trigger"}],
            "layers": [{"name": "Base", "states": [{"name": "Idle"}]}, {"name": "Upper", "states": [{"name": "Idle"}]}]})",
        "Sync", error);
    ASSERT_TRUE(controller) << error;
    const auto makeView = [&](const std::string& name) {
        engine::GameObject* avatar = Create(name);
        engine::GameObject* model = Create(name + "Model");
        model->transform->SetParent(avatar->transform);
        model->AddComponent<engine::Animator>()->runtimeAnimatorController = controller;
        auto* identity = avatar->AddComponent<NetworkIdentity>();
        // The animator sits on the child model and the view on its parent. The test does not
        // assign m_Animator, so the view has to find it by itself.
        auto* view = avatar->AddComponent<AnimatorSyncView>();
        view->identity = identity;
        // Both views get the same settings in the same order, because the continuous stream holds
        // bare values without layer or parameter names.
        view->SetLayerSynchronized(1, SynchronizeType::Continuous);
        view->SetParameterSynchronized("Speed", ParameterType::Float, SynchronizeType::Continuous);
        view->SetParameterSynchronized("Combo", ParameterType::Int, SynchronizeType::Continuous);
        view->SetParameterSynchronized("Grounded", ParameterType::Bool, SynchronizeType::Discrete);
        view->SetParameterSynchronized("Hit", ParameterType::Trigger, SynchronizeType::Discrete);
        return view;
    };
    AnimatorSyncView* mine = makeView("Mine");
    AnimatorSyncView* theirs = makeView("Theirs");
    mine->identity->isControlling = true;
    mine->m_Animator->SetLayerWeight(1, 0.25f);
    mine->m_Animator->SetFloat("Speed", 3.5f);
    mine->m_Animator->SetInteger("Combo", 2);
    for (int frame = 0; frame < 30; ++frame) Step();
    EXPECT_EQ(mine->m_StreamQueue.QueuedValueCount(), 0u) << "the queue is emptied every frame";
    // One sample of three values: the weight of layer 1, then Speed, then Combo. Grounded and Hit
    // are discrete and do not appear. After 30 frames the stream is still one frame long, so old
    // frames do not pile up.
    EXPECT_EQ(mine->OutgoingStream().ToArray(), (std::vector<SyncValue>{1, 3, 0.25f, 3.5f, 2}));

    SyncStream incoming(false, mine->OutgoingStream().ToArray());
    theirs->ReceiveContinuousStream(incoming);
    Step();
    EXPECT_FLOAT_EQ(theirs->m_Animator->GetLayerWeight(1), 0.25f);
    EXPECT_FLOAT_EQ(theirs->m_Animator->GetFloat("Speed"), 3.5f);
    EXPECT_EQ(theirs->m_Animator->GetInteger("Combo"), 2);

    // Discrete values and the synchronisation types travel as packages of their own.
    mine->m_Animator->SetBool("Grounded", true);
    // Raised triggers wait in this cache until the next discrete package, and serializing empties
    // it so that the same trigger is not sent twice.
    mine->m_raisedDiscreteTriggersCache = {"Hit"};
    SyncStream package(true);
    mine->SerializeDataDiscretly(package);
    EXPECT_TRUE(mine->m_raisedDiscreteTriggersCache.empty());
    SyncStream received(false, package.ToArray());
    theirs->DeserializeDataDiscretly(received);
    EXPECT_TRUE(theirs->m_Animator->GetBool("Grounded"));

    SyncStream types(true);
    // The change is made on one side and reaches the other through the package; Hit, which was not
    // changed, must still be Discrete there.
    mine->SetLayerSynchronized(1, SynchronizeType::Disabled);
    mine->SerializeSynchronizationTypeState(types);
    SyncStream typesIn(false, types.ToArray());
    theirs->DeserializeSynchronizationTypeState(typesIn);
    EXPECT_EQ(theirs->GetLayerSynchronizeType(1), SynchronizeType::Disabled);
    EXPECT_EQ(theirs->GetParameterSynchronizeType("Hit"), SynchronizeType::Discrete);
    // An unknown name reads as Disabled, so this result alone does not show that the parameter was
    // ever registered.
    EXPECT_EQ(theirs->GetParameterSynchronizeType("Missing"), SynchronizeType::Disabled);
}
