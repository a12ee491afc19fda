// A built story level loaded from content: each terrain piece carries its level-building
// component, and the colliders under it are where that component's settings put them.

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "core/items/ItemDefinitionLoader.hpp"
#include "engine/GameObject.hpp"
#include "engine/physics2d/Physics2D.hpp"
#include "engine/physics2d/PolygonCollider2D.hpp"
#include "engine/scene/SceneManager.hpp"
#include "levels/flow/FlagPole_Temp.hpp"
#include "levels/hazards/CurveManager.hpp"
#include "levels/hazards/DipsAndHills.hpp"
#include "levels/hazards/PitManager.hpp"
#include "levels/hazards/RampManager.hpp"
#include "levels/hazards/SpikeHazard.hpp"
#include "levels/hazards/WallManager.hpp"
#include "support/WorldFixture.hpp"

namespace {

using namespace Tallowick::Wrenfall;

// Loads Level 2 afresh for each test and measures the colliders its terrain pieces have built.
// Expected values are worked out from the fields of the same component, so the level can be
// retuned without touching these tests as long as the pieces keep their names.
class StoryLevelLayoutTest : public support::WorldFixture {
protected:
    void SetUp() override {
        support::WorldFixture::SetUp();
        // Physics settings are global, so they are reset before the load to keep what another test
        // set from affecting this level.
        engine::Physics2D::ResetSettings();
        ItemDefinitionLoader::Register(); // the player template names its weapon items
        ASSERT_TRUE(engine::SceneManager::LoadScene("Level 2"));
        Step(1);
    }
    // Finds a piece by name and returns its component. It throws when the piece or component is
    // missing, since a reference cannot be null, and the test framework reports the exception as a
    // failure. EXPECT is used because ASSERT does not compile in a function that returns a value.
    template <typename T>
    static T& Piece(const std::string& name) {
        engine::GameObject* piece = engine::GameObject::Find(name);
        EXPECT_NE(piece, nullptr) << name;
        T* component = piece ? piece->GetComponent<T>() : nullptr;
        if (!component) throw std::runtime_error(name + " carries no such component");
        return *component;
    }
    // Gives the collider's bounds in world space. A part without a collider records a failure and
    // yields default bounds, so the caller carries on without a null access.
    static engine::Bounds Box(engine::GameObject* part) {
        auto* collider = part->GetComponent<engine::Collider2D>();
        EXPECT_NE(collider, nullptr) << part->name;
        return collider ? collider->GetBounds() : engine::Bounds{};
    }
    static float Left(engine::GameObject* p) { return Box(p).GetMin().x; }
    static float Right(engine::GameObject* p) { return Box(p).GetMax().x; }
    static float Top(engine::GameObject* p) { return Box(p).GetMax().y; }
};

TEST_F(StoryLevelLayoutTest, PlatformsLayTheirMiddlePartsEndToEnd) {
    auto& meadow = Piece<PlatformManager>("Start meadow");
    ASSERT_EQ(static_cast<int>(meadow.middleParts.size()), meadow.midNumber);
    // Holds the part to the left of the one being checked. It starts at the first part and moves
    // along the middle parts, so after the loop it is the neighbour of the third part.
    engine::GameObject* last = meadow.firstPart.Get();
    for (const auto& part : meadow.middleParts) {
        EXPECT_NEAR(Right(part.Get()) - Left(part.Get()), meadow.middlePartLength, 1e-4f);
        EXPECT_NEAR(Left(part.Get()), Right(last), 1e-4f) << "no gap without addGaps";
        EXPECT_NEAR(Top(part.Get()), Top(meadow.firstPart.Get()), 1e-4f);
        last = part.Get();
    }
    EXPECT_NEAR(Left(meadow.thirdPart.Get()), Right(last), 1e-4f);
    // The piece's own position marks the left edge of its first part, not its centre.
    EXPECT_NEAR(Left(meadow.firstPart.Get()), meadow.transform->GetPosition().x, 1e-4f);
}

TEST_F(StoryLevelLayoutTest, APitOpensPitLengthBetweenItsBanksWithSpikesBelow) {
    auto& pit = Piece<PitManager>("First pit");
    engine::GameObject* near = pit.firstPart.Get();
    engine::GameObject* far = pit.thirdPart.Get();
    // The pit's length is the clear gap between the facing edges of the two banks, not the
    // distance between their centres.
    EXPECT_NEAR(Left(far) - Right(near), pit.pitLength, 1e-4f);
    EXPECT_NEAR(Top(far), Top(near), 1e-4f);
    EXPECT_LT(Top(pit.middleParts.at(0).Get()), Top(near) - 3.0f) << "the floor is out of reach of a walk";
    // The spikes are separate objects with no link to the pit, so all of them in the level are
    // looked at. One whose x lies strictly between the banks is enough.
    bool spiked = false;
    for (auto* spikes : engine::Object::FindObjectsOfType<SpikeHazard>()) {
        const float x = spikes->transform->GetPosition().x;
        spiked |= x > Right(near) && x < Left(far);
    }
    EXPECT_TRUE(spiked);
}

TEST_F(StoryLevelLayoutTest, ARampRisesItsOffsetsPerRampPart) {
    auto& ramp = Piece<RampManager>("Ramp up");
    ASSERT_EQ(static_cast<int>(ramp.middleParts.size()), ramp.midNumber);
    // Rise and run add up part by part. Three ramp parts with offsets of 2 across and 0.5 up would
    // put the far part 6 units on and 1.5 higher.
    EXPECT_NEAR(Top(ramp.thirdPart.Get()) - Top(ramp.firstPart.Get()), ramp.midNumber * ramp.rampPartOffsetY, 1e-4f);
    EXPECT_NEAR(Left(ramp.thirdPart.Get()) - Right(ramp.firstPart.Get()), ramp.midNumber * ramp.rampPartOffsetX, 1e-4f);
    // A slope needs a polygon collider, because a box would give the part a flat top.
    for (const auto& part : ramp.middleParts) EXPECT_NE(part->GetComponent<engine::PolygonCollider2D>(), nullptr);
}

TEST_F(StoryLevelLayoutTest, AWallStacksWallNumberPartsOfIncrementHeight) {
    auto& wall = Piece<WallManager>("Wall");
    ASSERT_EQ(static_cast<int>(wall.wallParts.size()), wall.wallNumber);
    const float ground = wall.transform->GetPosition().y;
    // The lowest part stands on the wall's own y, so the wall's height is wallNumber times
    // incrementHeightValue: 5 parts of 2 would reach 10 above it.
    EXPECT_NEAR(Box(wall.wallParts.front().Get()).GetMin().y, ground, 1e-4f);
    EXPECT_NEAR(Top(wall.wallParts.back().Get()) - ground,
                static_cast<float>(wall.wallNumber * wall.incrementHeightValue), 1e-4f);
    EXPECT_EQ(wall.wallParts.back()->tag, "Wall") << "isWall";
}

TEST_F(StoryLevelLayoutTest, ADipRunsThroughItsPointsDownToPositionY) {
    auto& dip = Piece<DipsAndHills>("Dip");
    ASSERT_EQ(static_cast<int>(dip.positions.size()), dip.numberOfPoints);
    const auto lowest = std::min_element(dip.positions.begin(), dip.positions.end(),
                                         [](const auto& a, const auto& b) { return a.y < b.y; });
    // The points are measured from the piece itself, so they begin and end at 0 and the lowest
    // equals positionY. The two marker transforms below are in world space, which is why the
    // piece's y is added there.
    EXPECT_NEAR(lowest->y, dip.positionY, 1e-4f);
    EXPECT_NEAR(dip.positions.front().y, 0.0f, 1e-4f);
    EXPECT_NEAR(dip.positions.back().y, 0.0f, 1e-4f);
    const float start = dip.transform->GetPosition().y;
    EXPECT_NEAR(dip.middlePoint->GetPosition().y, start + dip.positionY, 1e-4f);
    EXPECT_NEAR(dip.endPoint->GetPosition().y, start, 1e-4f);
}

TEST_F(StoryLevelLayoutTest, ACurveFollowsItsSineWave) {
    // Two whole waves of a quarter wave per 2 units over four parts of 4: up, down, down, up.
    auto& curve = Piece<CurveManager>("Wavy meadow");
    ASSERT_EQ(static_cast<int>(curve.middleParts.size()), curve.midNumber);
    const float start = curve.transform->GetPosition().y;
    // The first part covers 0 to 4, two quarter waves, where the sine climbs to 1 and returns to
    // 0, so its top is one amplitude above the start. The second covers 4 to 8, where the sine
    // dips to -1 and returns, so its highest points are its ends, at the start height.
    EXPECT_NEAR(Top(curve.middleParts[0].Get()), start + curve.amplitude, 1e-3f);
    EXPECT_NEAR(Top(curve.middleParts[1].Get()), start, 1e-3f);
    for (const auto& part : curve.middleParts)
        EXPECT_NEAR(Right(part.Get()) - Left(part.Get()), curve.middlePartLength, 1e-4f);
    // After two whole waves the sine is back at 0, so the following piece has to sit at the height
    // where the curve began.
    EXPECT_NEAR(Piece<PlatformManager>("Flag meadow").transform->GetPosition().y, start, 1e-3f)
        << "the next piece starts where the curve ends";
}

TEST_F(StoryLevelLayoutTest, TheFlagStandsOnTheGroundAndTheLevelLoadsCleanly) {
    auto* flag = engine::Object::FindObjectOfType<FlagPole_Temp>();
    ASSERT_NE(flag, nullptr);
    auto& meadow = Piece<PlatformManager>("Flag meadow");
    const float x = flag->transform->GetPosition().x;
    EXPECT_GT(x, Left(meadow.firstPart.Get()));
    EXPECT_LT(x, Right(meadow.thirdPart.Get()));
    // The bottom of the flag's collider has to meet the top of the ground, so the flag neither
    // floats nor sinks in.
    EXPECT_NEAR(Box(flag->gameObject).GetMin().y, Top(meadow.firstPart.Get()), 1e-4f);
    const auto& build = engine::SceneManager::BuildList();
    EXPECT_NE(std::find(build.begin(), build.end(), "Level 2"), build.end());
    // The fixture's log also covers the load in SetUp, so a "Content:" line written while the
    // level was being read fails here with its text.
    for (const auto& line : Log().Lines()) EXPECT_EQ(line.text.find("Content:"), std::string::npos) << line.text;
}

} // namespace
