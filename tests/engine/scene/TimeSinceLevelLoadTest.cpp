/*
 * Steps a world in 0.1 s frames and checks that timeSinceLevelLoad starts again from zero when a
 * scene is built, whether by a single or an additive load, and then advances in scaled game time.
 */
#include "../content/ContentFixture.hpp"

#include "engine/Time.hpp"
#include "engine/scene/SceneManager.hpp"

#include <gtest/gtest.h>

namespace {

using engine::LoadSceneMode;
using engine::SceneManager;
using engine::Time;

class TimeSinceLevelLoadTest : public contenttest::ContentFixture {};

TEST_F(TimeSinceLevelLoadTest, CountsGameSecondsFromTheNewestSceneLoadSingleOrAdditive) {
    Write("scenes/build.json", R"x({"scenes": ["Menu", "Level 1"]})x");
    Write("scenes/Menu.json", R"({"roots": [{"name": "Menu"}]})");
    Write("scenes/Level 1.json", R"({"roots": [{"name": "Ground"}]})");
    Step(10, 0.1f);
    EXPECT_NEAR(Time::timeSinceLevelLoad, 1.0f, 1e-5f) << "from the world's start before any load";

    ASSERT_TRUE(SceneManager::LoadScene("Menu"));
    Step(5, 0.1f);
    // Five steps give 0.4 s, not 0.5: the load is still pending when the first of them starts, so
    // one frame is not counted.
    EXPECT_NEAR(Time::timeSinceLevelLoad, 0.5f - 0.1f, 1e-5f) << "a single load builds in the next frame";

    ASSERT_TRUE(SceneManager::LoadScene("Level 1", LoadSceneMode::Additive));
    EXPECT_FLOAT_EQ(Time::timeSinceLevelLoad, 0.0f) << "an additive load builds at once";
    Time::timeScale = 0.5f;
    Step(4, 0.1f);
    EXPECT_NEAR(Time::timeSinceLevelLoad, 0.2f, 1e-5f) << "game seconds, scaled";
}

} // namespace
