// The forest critters' flight loops on the critter base: the authored critter
// starts its loop from its animator once, each flight fades the one still
// playing, the gold fairy's stop fades its loop, and nothing plays behind the
// loading screen.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MixAndMusicFixture.hpp"
#include "audio/AMBForestCritterAudio.hpp"
#include "engine/GameObject.hpp"
#include "engine/content/Instantiate.hpp"
#include "engine/physics2d/Rigidbody2D.hpp"
#include "engine/resources/ObjectTemplate.hpp"
#include "engine/resources/Resources.hpp"
#include "levels/flow/LevelLoader.hpp"
#include "levels/flow/LoadingScreen.hpp"

namespace {

using namespace Tallowick::Wrenfall;

const std::string kDragonfly = "event:/AMB/AMB_Forest_Dragonfly_Fly";

class ForestCritterTest : public support::MixAndMusicFixture {
protected:
    // The loader gets a loading screen on an inactive object, so critters sound by default; a test
    // shows the overlay to silence them. The base SetUp has to run first, since it prepares the
    // world in which Create makes these objects.
    void SetUp() override {
        MixAndMusicFixture::SetUp();
        LevelLoader* loader = Create("LevelLoader")->AddComponent<LevelLoader>();
        overlay = Create("Loading Screen");
        overlay->SetActive(false);
        loader->loadingScreen = overlay->AddComponent<LoadingScreen>();
    }

    engine::GameObject* overlay = nullptr;
};

TEST_F(ForestCritterTest, TheAuthoredCritterStartsItsFlightFromItsAnimatorOnce) {
    engine::GameObject* fly =
        engine::Instantiate(engine::Resources::Load<engine::ObjectTemplate>("templates/ambience/ForestCritter"));
    ASSERT_NE(fly, nullptr);
    // A hundred frames instead of one give a second start time to appear; the exact one-element
    // list below would then fail.
    Step(100);
    EXPECT_TRUE(fly->GetComponent<engine::Rigidbody2D>()->IsKinematic());
    EXPECT_EQ(Calls("Start"), std::vector<std::string>{"Start " + kDragonfly}) << "the clip does not repeat";
}

TEST_F(ForestCritterTest, EachFlightFadesTheLastAndTheLoadingScreenSilencesThem) {
    engine::GameObject* fly = Create("Critter");
    fly->AddComponent<engine::Rigidbody2D>();
    AMBForestCritterAudio* critter = fly->AddComponent<AMBForestCritterAudio>();
    Step();

    // By name, as clip events call them.
    ASSERT_TRUE(critter->CallOperation("ForestDragonflyFly"));
    Step();
    // From here the log holds only what the wasp call does. The order is part of the check: the
    // dragonfly fades before the wasp starts, and the wasp is released right after its start.
    Recorder().Clear();
    ASSERT_TRUE(critter->CallOperation("ForestWaspFly"));
    EXPECT_EQ(Calls(), (std::vector<std::string>{"Stop " + kDragonfly + " fade", "Start event:/AMB/AMB_Forest_Wasp_Fly",
                                                 "Release event:/AMB/AMB_Forest_Wasp_Fly"}));
    Step();
    ASSERT_TRUE(critter->CallOperation("ForestGoldFairyFly"));
    Step();
    Recorder().Clear();
    // The gold fairy is the flight started last, so its stop must give exactly one fade and no
    // other call.
    ASSERT_TRUE(critter->CallOperation("StopGoldFairyFly"));
    EXPECT_EQ(Calls(), std::vector<std::string>{"Stop event:/AMB/AMB_Forest_Gold_Fairy_Fly fade"});

    overlay->SetActive(true);
    Recorder().Clear();
    // With the overlay shown, even a direct call leaves the log empty: no start, and no fade of an
    // earlier flight either.
    critter->ForestDragonflyFly();
    EXPECT_TRUE(Calls().empty());
}

} // namespace
