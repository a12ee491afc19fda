// The world calls a frame hook only on components whose class overrides it,
// still in creation order of the components. An override the engine cannot
// see from outside (private) or one inherited from a game base class counts.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Debug.hpp"
#include "engine/Engine.hpp"

namespace {

std::vector<std::string> calls;

class Plain : public engine::Behaviour {
public:
    void Update() override { calls.push_back(gameObject->name + ".Update"); }
};

class Hidden : public engine::Behaviour {
private:
    void Update() override { calls.push_back(gameObject->name + ".Update"); }
    void FixedUpdate() override { calls.push_back(gameObject->name + ".FixedUpdate"); }
};

class Inherited : public Plain {
public:
    void LateUpdate() override { calls.push_back(gameObject->name + ".LateUpdate"); }
};

// No frame hook at all.
class Quiet : public engine::Behaviour {
public:
    void Start() override { calls.push_back(gameObject->name + ".Start"); }
};

class HookListTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Debug::SetEchoToStderr(false);
        world_ = std::make_unique<engine::World>();
        calls.clear();
    }
    void TearDown() override {
        world_.reset();
        engine::Debug::SetEchoToStderr(true);
    }
    template <class T>
    T* Add(const std::string& name) {
        return world_->CreateGameObject(name)->AddComponent<T>();
    }
    std::unique_ptr<engine::World> world_;
};

TEST_F(HookListTest, OverridesRunInCreationOrderWhateverTheirClass) {
    Add<Plain>("a");
    Add<Quiet>("q");
    Add<Hidden>("b");
    auto* c = Add<Inherited>("c");
    Add<Plain>("d");
    world_->Tick(engine::Time::fixedDeltaTime);
    EXPECT_EQ(calls, (std::vector<std::string>{"q.Start", "b.FixedUpdate", "a.Update", "b.Update", "c.Update",
                                               "d.Update", "c.LateUpdate"}));

    // Removed from the middle, added at the end: the others keep their order.
    engine::Object::DestroyImmediate(c);
    Add<Hidden>("e");
    calls.clear();
    world_->Tick(engine::Time::fixedDeltaTime);
    EXPECT_EQ(calls, (std::vector<std::string>{"b.FixedUpdate", "e.FixedUpdate", "a.Update", "b.Update", "d.Update",
                                               "e.Update"}));
}

// Contacts are delivered to every component claiming the hook; a Transform must claim none.
TEST_F(HookListTest, ATransformClaimsNoHook) {
    engine::Transform* transform = world_->CreateGameObject("t")->transform;
    for (unsigned hook = 0; hook < engine::Component::HookCount; ++hook)
        EXPECT_FALSE(transform->Overrides(static_cast<engine::Component::Hook>(hook))) << "hook " << hook;
}

} // namespace
