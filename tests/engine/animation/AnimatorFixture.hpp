/*
 * Builds the object under test: MakeAnimator parses the JSON, adds a recorder and then an Animator
 * to a new object, and leaves the recorder in a member for the test to query.
 */
#pragma once
// Shared set-up for animator tests: controllers from JSON text, an object
// with an Animator, and a component that records the events it receives.

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animator.hpp"
#include "engine/animation/AnimatorController.hpp"
#include "support/WorldFixture.hpp"

namespace animation_test {

class EventRecorder : public engine::Behaviour {
public:
    struct Call {
        std::string name;
        engine::OperationArgument argument;
    };
    std::vector<Call> calls;
    std::function<void(const std::string&)> onCall;

    void Listen(const std::string& name) {
        // The name is captured by value because the handler outlives the argument. The call is
        // stored before onCall runs, so a hook that changes the Animator still finds it recorded.
        RegisterOperation(name, [this, name](const engine::OperationArgument& a) {
            calls.push_back({name, a});
            if (onCall) onCall(name);
        });
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> out;
        for (const auto& c : calls) out.push_back(c.name);
        return out;
    }
};

class AnimatorFixture : public support::WorldFixture {
protected:
    static std::shared_ptr<engine::AnimatorController> Controller(const std::string& json) {
        std::string error;
        auto controller = engine::AnimatorController::FromJsonText(json, "Test", error);
        // A non-fatal check, since ASSERT cannot be used in a function that returns a value; a bad
        // description therefore yields null.
        EXPECT_TRUE(controller) << error;
        return controller;
    }

    engine::Animator* MakeAnimator(const std::string& json) {
        engine::GameObject* go = Create("Model");
        recorder = go->AddComponent<EventRecorder>();
        engine::Animator* animator = go->AddComponent<engine::Animator>();
        animator->runtimeAnimatorController = Controller(json);
        return animator;
    }

    // Points to the recorder of the latest MakeAnimator call; the object owns it.
    EventRecorder* recorder = nullptr;
};

} // namespace animation_test
