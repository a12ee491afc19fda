/*
 * Checks the three ways Singleton comes to its instance: an object registered on creation, one
 * found in the scene, or a new one named after the type. It also checks that a second copy goes
 * away and that a destroyed instance is replaced on the next call.
 */
#include "core/common/Singleton.hpp"

#include <gtest/gtest.h>

#include "core/items/ItemManager.hpp"
#include "engine/GameObject.hpp"
#include "support/WorldFixture.hpp"

namespace Tallowick::Wrenfall {

class ScoreKeeper : public Singleton<ScoreKeeper> {};

// Does not register itself on creation, so only the scene search can find it.
class QuietKeeper : public Singleton<QuietKeeper> {
public:
    void Awake() override {}
};

template <typename T>
struct Box {};

namespace {

class SingletonTest : public support::WorldFixture {};

TEST_F(SingletonTest, InstanceCreatesOneObjectNamedAfterTheType) {
    ScoreKeeper* first = ScoreKeeper::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->gameObject->name, "ScoreKeeper");
    EXPECT_EQ(ScoreKeeper::Instance(), first);
    EXPECT_EQ(engine::Object::FindObjectsOfType<ScoreKeeper>().size(), 1u);
}

TEST_F(SingletonTest, InstanceFindsOneInTheScene) {
    auto* placed = Create("Placed")->AddComponent<QuietKeeper>();
    EXPECT_EQ(QuietKeeper::Instance(), placed);
    // Still one, so Instance took the placed object and did not create another beside it.
    EXPECT_EQ(engine::Object::FindObjectsOfType<QuietKeeper>().size(), 1u);
}

TEST_F(SingletonTest, SecondCopyDestroysItsObjectAndADestroyedOneIsReplaced) {
    auto* first = Create("First")->AddComponent<ScoreKeeper>();
    auto* secondObject = Create("Second");
    secondObject->AddComponent<ScoreKeeper>();
    // The surplus copy is gone only after a step, so the count has to wait for it.
    Step();
    EXPECT_EQ(engine::Object::FindObjectsOfType<ScoreKeeper>().size(), 1u);
    EXPECT_EQ(ScoreKeeper::Instance(), first);

    engine::Object::Destroy(first->gameObject);
    // Lets the destruction take effect before the instance is asked for again.
    Step();
    ScoreKeeper* replacement = ScoreKeeper::Instance();
    ASSERT_NE(replacement, nullptr);
    EXPECT_EQ(replacement->gameObject->name, "ScoreKeeper");
}

TEST(SingletonTypeNameTest, ReadableClassNames) {
    EXPECT_EQ(SingletonTypeName(typeid(ItemManager)), "ItemManager");
    EXPECT_EQ(SingletonTypeName(typeid(int)), "int");
    // Only the namespace of the outer type is dropped; the template argument keeps its own.
    EXPECT_EQ(SingletonTypeName(typeid(Box<ItemManager>)), "Box<Tallowick::Wrenfall::ItemManager>");
}

} // namespace
} // namespace Tallowick::Wrenfall
