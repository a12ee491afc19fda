/*
 * Checks how animation content gets from JSON to a playing Animator. The parse test hands bad
 * controller text straight to FromJsonText and looks for the reason in the error. The other tests
 * write real files into a temporary content folder, load them through Resources by path without
 * the ".json" ending, and look at the clips, the Animator state or the log that results. The
 * folder has to be set as the content path before a load, and files that refer to each other have
 * to be written first.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "AnimatorFixture.hpp"
#include "engine/animation/AnimatorOverrideController.hpp"
#include "engine/content/Instantiate.hpp"
#include "engine/prefs/DataFolder.hpp"
#include "engine/resources/Resources.hpp"

namespace animation_test {
namespace {

namespace fs = std::filesystem;

TEST(AnimatorControllerParseTest, MalformedDescriptionsAreRefusedWithTheReason) {
    struct Case {
        const char* json;
        const char* reason;
    };
    // Each description is otherwise well formed enough that the expected reason can be reached.
    // The transition to "Nowhere", for example, has an exit time, so it cannot be refused for
    // lacking a condition instead.
    const Case cases[] = {
        {"{not json", "not valid JSON"},
        {R"([])", "must be an object"},
        {R"({"layers": []})", "at least one layer"},
        {R"({"parameters": [{"name": "A", "type": "Colour"}], "layers": [{"name": "L"}]})", "unknown type"},
        {R"({"parameters": [{"name": "A", "type": "Bool"}, {"name": "A", "type": "Int"}], "layers": [{"name": "L"}]})",
         "two parameters named"},
        {R"({"layers": [{"name": "L", "states": [{"name": "S", "transitions": [{"to": "Nowhere", "hasExitTime": true}]}]}]})",
         "unknown state \"Nowhere\""},
        {R"({"layers": [{"name": "L", "states": [{"name": "S", "transitions": [
            {"to": "S", "conditions": [{"parameter": "Ghost", "mode": "If"}]}]}]}]})",
         "unknown parameter \"Ghost\""},
        {R"({"parameters": [{"name": "F", "type": "Float"}], "layers": [{"name": "L", "states": [{"name": "S",
            "transitions": [{"to": "S", "conditions": [{"parameter": "F", "mode": "If"}]}]}]}]})",
         "does not suit"},
        {R"({"layers": [{"name": "L", "states": [{"name": "S", "transitions": [{"to": "S"}]}]}]})",
         "needs a condition or an exit time"},
        {R"({"layers": [{"name": "L", "states": [{"name": "S", "clip": {"length": 0}}]}]})", "at least 0.001 s"},
        {R"({"layers": [{"name": "L", "states": [{"name": "S", "clip": {"length": 1,
            "events": [{"time": 2, "function": "F"}]}}]}]})",
         "outside the clip"},
        {R"({"layers": [{"name": "L", "states": [{"name": "S", "clip": {"length": 1,
            "events": [{"time": 0.5, "function": "F", "int": 1, "string": "x"}]}}]}]})",
         "at most one argument"},
        {R"({"layers": [{"name": "L", "states": [{"name": "S", "clip": {"length": 1,
            "events": [{"time": 0.5, "function": "F", "optional": 1}]}}]}]})",
         "\"optional\" must be true or false"},
        {R"({"layers": [{"name": "L", "states": [{"name": "S"}, {"name": "S"}]}]})", "two states named"},
        {R"({"layers": [{"name": "L", "defaultState": "X", "states": [{"name": "S"}]}]})", "unknown default state"},
        {R"({"layers": [{"name": "L", "weight": 2}]})", "weight must be 0 to 1"},
        {R"({"layers": [{"name": "L"}, {"name": "L"}]})", "two layers named"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(engine::AnimatorController::FromJsonText(c.json, "Bad", error)) << c.json;
        // Only a fragment of the message is matched, so the wording around it may change. The text
        // and the actual error are printed because all the cases share this one line.
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.json << " gave: " << error;
    }
}

class AnimatorContentTest : public AnimatorFixture {
protected:
    // The base set-up runs first and the base tear-down last, so the world exists for as long as
    // the content folder does.
    void SetUp() override {
        AnimatorFixture::SetUp();
        // The random number keeps runs that share the temporary directory from writing into each
        // other's files.
        root_ = fs::temp_directory_path() / ("wrenfall-animation-" + std::to_string(std::random_device{}()));
        fs::create_directories(root_ / "animators");
        fs::create_directories(root_ / "animations");
        engine::DataFolder::SetContentPath(root_);
        // Several tests write "animators/Bug" with different contents, so an asset left from an
        // earlier test must not answer for the new file.
        engine::Resources::UnloadUnusedAssets();
    }
    void TearDown() override {
        engine::Resources::UnloadUnusedAssets();
        // The content path is reset before the folder is deleted, so it does not go on naming a
        // folder that is gone.
        engine::DataFolder::Reset();
        fs::remove_all(root_);
        AnimatorFixture::TearDown();
    }
    void Write(const std::string& path, const std::string& text) {
        // The temporary stream is closed at the end of this statement, so the text is on disk
        // before the next line loads it. Folders are not created here: a path may only use the
        // root, "animators" or "animations".
        std::ofstream(root_ / path) << text;
    }

    fs::path root_;
};

TEST_F(AnimatorContentTest, ControllerFileWithClipFileLoadsThroughResources) {
    Write("animations/Fly.json", R"({"length": 2, "loop": true, "events": [{"time": 1, "function": "Flap"}]})");
    Write("animators/Bug.json", R"({"layers": [{"name": "Base Layer", "states": [
      {"name": "Fly", "clip": "animations/Fly"}]}]})");
    auto controller = engine::Resources::Load<engine::RuntimeAnimatorController>("animators/Bug");
    ASSERT_TRUE(controller);
    auto clips = controller->GetAnimationClips();
    ASSERT_EQ(clips.size(), 1u);
    // The clip's JSON has no "name", so the loader has to supply one; here the file and the state
    // are both called "Fly".
    EXPECT_EQ(clips[0]->name, "Fly");
    EXPECT_FLOAT_EQ(clips[0]->length, 2.0f);
}

TEST_F(AnimatorContentTest, AnimatorFieldLoadsTheControllerFromContent) {
    Write("animators/Bug.json", R"({"layers": [{"name": "Base Layer", "states": [{"name": "Fly"}]}]})");
    // The field holds a resource path as text, which the loader has to turn into a controller.
    Write("Model.json", R"({"template": {"name": "Bug", "components": [
      {"type": "Animator", "fields": {"runtimeAnimatorController": "animators/Bug", "speed": 0.5}}]}})");
    auto prefab = engine::Resources::Load<engine::ObjectTemplate>("Model");
    ASSERT_TRUE(prefab);
    engine::GameObject* go = engine::Instantiate(prefab);
    ASSERT_TRUE(go);
    auto* animator = go->GetComponent<engine::Animator>();
    ASSERT_TRUE(animator);
    EXPECT_FLOAT_EQ(animator->speed, 0.5f);
    // No Step has run since Instantiate, so the default state must be readable at once.
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Base Layer.Fly"));
}

TEST_F(AnimatorContentTest, MalformedControllerFileIsLoggedAndLeavesTheAnimatorInert) {
    Write("animators/Broken.json", R"({"layers": [{"name": "Base Layer", "states": [{"name": 7}]}]})");
    engine::GameObject* go = Create("Model");
    auto* animator = go->AddComponent<engine::Animator>();
    animator->runtimeAnimatorController = engine::Resources::Load<engine::RuntimeAnimatorController>("animators/Broken");
    EXPECT_FALSE(animator->runtimeAnimatorController);
    // Matching from the file name onwards leaves out the path before it, which differs from run to
    // run.
    EXPECT_TRUE(Log().Contains("Broken.json\" could not be loaded: layer \"Base Layer\": \"name\" must be non-empty text"));
    // With a null controller these calls and the three frames must do nothing, rather than fail.
    animator->SetTrigger("Jump");
    animator->Play("Idle");
    Step(3);
    EXPECT_FALSE(animator->IsInitialized());
}

TEST_F(AnimatorContentTest, OverrideFileSwapsClipsAndAnOverrideOfItselfFailsToLoad) {
    Write("animators/Bug.json", R"({"layers": [{"name": "Base Layer", "states": [
      {"name": "Fly", "clip": {"name": "Fly", "length": 1, "loop": true}}]}]})");
    Write("animators/FastBug.json", R"({"controller": "animators/Bug",
      "overrides": [{"original": "Fly", "clip": {"name": "FastFly", "length": 0.5, "loop": true}}]})");
    // This file names itself as its base, so the load must end with null instead of following the
    // reference for ever.
    Write("animators/Loop.json", R"({"controller": "animators/Loop"})");
    auto fast = engine::Resources::Load<engine::RuntimeAnimatorController>("animators/FastBug");
    ASSERT_TRUE(fast);
    ASSERT_EQ(fast->GetAnimationClips().size(), 1u);
    EXPECT_EQ(fast->GetAnimationClips()[0]->name, "FastFly");
    EXPECT_FALSE(engine::Resources::Load<engine::RuntimeAnimatorController>("animators/Loop"));
    EXPECT_TRUE(Log().Contains("Loop.json\" could not be loaded"));
}

} // namespace
} // namespace animation_test
