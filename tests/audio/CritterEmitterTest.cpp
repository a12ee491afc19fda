/*
 * Checks when a critter's chirp may sound: not without a level loader, not while the loader's
 * loading screen is active, and afterwards with one voice at a time. The call log is never cleared
 * here, so the counts add up through the test.
 */
#include <gtest/gtest.h>

#include <string>

#include "EmitterWorld.hpp"
#include "audio/BaseAMBCritterScript.hpp"
#include "engine/GameObject.hpp"
#include "levels/flow/LevelLoader.hpp"
#include "levels/flow/LoadingScreen.hpp"

namespace {

using Tallowick::Wrenfall::BaseAMBCritterScript;
using Tallowick::Wrenfall::LevelLoader;
using Tallowick::Wrenfall::LoadingScreen;

const std::string kChirp = "event:/AMB/Test_Chirp";

class CritterEmitterTest : public support::EmitterWorld {
protected:
    BaseAMBCritterScript* MakeCritter() {
        auto* critter = Create("Critter")->AddComponent<BaseAMBCritterScript>();
        critter->_eventPath = kChirp;
        Step();
        return critter;
    }
};

TEST_F(CritterEmitterTest, SilentWithoutALoaderAndWhileTheLoadingScreenShows) {
    UseLoopingBank({kChirp});
    MakeCritter()->PlayEvent();
    EXPECT_EQ(Count("Start " + kChirp), 0) << "no level loader";

    engine::GameObject* loaderObject = Create("LevelLoader");
    auto* loader = loaderObject->AddComponent<LevelLoader>();
    engine::GameObject* overlay = Create("Loading Screen");
    overlay->transform->SetParent(loaderObject->transform, false);
    loader->loadingScreen = overlay->AddComponent<LoadingScreen>();
    overlay->SetActive(true);
    // Made once the loader and its screen are in place, then kept, so only the overlay's active
    // state differs between the silent call and the sounding one.
    BaseAMBCritterScript* critter = MakeCritter();
    critter->PlayEvent();
    EXPECT_EQ(Count("Start " + kChirp), 0) << "the loading screen shows";

    overlay->SetActive(false);
    critter->PlayEvent();
    EXPECT_EQ(Count("Start " + kChirp), 1);
    // Lets the first chirp get from starting to playing, so that the next call has a playing sound
    // to fade.
    Step();
    critter->PlayEvent();
    EXPECT_EQ(Count("Stop " + kChirp + " fade"), 1) << "one voice: the playing chirp fades for the next";
    EXPECT_EQ(Count("Start " + kChirp), 2);
}

} // namespace
