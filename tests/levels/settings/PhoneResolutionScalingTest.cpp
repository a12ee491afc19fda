// Screen profiles chosen by the device model, the fixed start-up resolution
// and the depth-texture switch.

#include <gtest/gtest.h>

#include <string>

#include "engine/GameObject.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Screen.hpp"
#include "engine/render/SystemInfo.hpp"
#include "engine/ui/Text.hpp"
#include "levels/settings/ActivateDepthTexture.hpp"
#include "levels/settings/PhoneResolutionFix.hpp"
#include "levels/settings/PhoneResolutionScaling.hpp"
#include "support/WorldFixture.hpp"

namespace {

using engine::Screen;
using Profiles = Tallowick::Wrenfall::PhoneResolutionScaling;

// Gives each test a main camera and a clean set of device statics. The profiles write to the
// static screen and to this camera, so the tests read their results there.
class ScreenProfileTest : public support::WorldFixture {
protected:
    void SetUp() override {
        support::WorldFixture::SetUp();
        Reset();
        engine::GameObject* object = Create("Main Camera");
        object->tag = "MainCamera";
        camera = object->AddComponent<engine::Camera>();
    }
    void TearDown() override {
        Reset();
        support::WorldFixture::TearDown();
    }
    // The screen, the device model and the two flags are static and outlive a world, so they are
    // reset both before and after each test. "Desktop" matches no profile.
    static void Reset() {
        Screen::Reset();
        engine::SystemInfo::deviceModel = "Desktop";
        Profiles::Enabled750P = Profiles::Enabled1080P = false;
    }
    // The device model is read in the first frame, so a test has to set it before calling this.
    Profiles* Started() {
        auto* profiles = Create("Profiles")->AddComponent<Profiles>();
        Step(1);
        return profiles;
    }

    engine::Ref<engine::Camera> camera;
};

TEST_F(ScreenProfileTest, OnlyAnExactDeviceModelChoosesAProfileOnStart) {
    struct Case {
        const char* model;
        int width;
        int height;
        bool fullScreen;
        Profiles::UI_Profiles profile;
    };
    // The last three rows are near misses: an added letter, a trailing space and lower case. They
    // keep the 1280 by 720 window and the 750P setting. The first row is 750P too, so there the
    // resolution is what shows that the profile was applied.
    const Case cases[] = {
        {"Samsung SM-G980", 3200, 1440, true, Profiles::UI_Profiles::Profile_750P},
        {"OnePlus ONEPLUS A6013", 2340, 1080, true, Profiles::UI_Profiles::Profile_1080P},
        {"Samsung SM-G980F", 1280, 720, false, Profiles::UI_Profiles::Profile_750P},
        {"OnePlus ONEPLUS A6013 ", 1280, 720, false, Profiles::UI_Profiles::Profile_750P},
        {"samsung sm-g980", 1280, 720, false, Profiles::UI_Profiles::Profile_750P},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model);
        Reset();
        // A profile sets the camera's aspect and the camera is shared by the cases, so it is
        // released along with the statics.
        camera->ResetAspect();
        engine::SystemInfo::deviceModel = c.model;
        Profiles* profiles = Started();
        EXPECT_EQ(Screen::width, c.width);
        EXPECT_EQ(Screen::height, c.height);
        EXPECT_EQ(Screen::fullScreen, c.fullScreen);
        EXPECT_EQ(profiles->Resolution_Profiles, c.profile);
        EXPECT_EQ(Profiles::Enabled1080P, c.profile == Profiles::UI_Profiles::Profile_1080P);
    }
}

TEST_F(ScreenProfileTest, EveryProfileSetsItsResolutionAndKey2LeAloneAnAspectOfOne) {
    Profiles* profiles = Started();
    ASSERT_EQ(Profiles::Profiles().size(), 21u);
    for (const Profiles::DeviceProfile& p : Profiles::Profiles()) {
        SCOPED_TRACE(p.name);
        // Puts the screen back to a window before each profile, so full screen and size must come
        // from the profile just called.
        Screen::Reset();
        EXPECT_TRUE(profiles->CallOperation(p.name)) << "bindable by name";
        EXPECT_EQ(Screen::width, p.width);
        EXPECT_EQ(Screen::height, p.height);
        EXPECT_TRUE(Screen::fullScreen);
        EXPECT_FLOAT_EQ(camera->GetAspect(), std::string(p.name) == "KEY2LE" ? 1.0f : 2.0f);
    }
    // A name outside the table is reported by the return value.
    EXPECT_FALSE(profiles->ApplyProfile("Nokia3310"));
}

TEST_F(ScreenProfileTest, TheReadOutsShowScreenProfileAspectAndModel) {
    engine::SystemInfo::deviceModel = "OnePlus ONEPLUS A6013";
    // Created without a frame, since the labels below have to be assigned before the first frame
    // fills them in.
    auto* profiles = Create("Profiles")->AddComponent<Profiles>();
    engine::Text* labels[5];
    for (engine::Text*& label : labels) label = Create("Label")->AddComponent<engine::Text>();
    profiles->resolutionWidth = labels[0];
    profiles->resolutionHeight = labels[1];
    profiles->profileLoaded = labels[2];
    profiles->aspectRatio = labels[3];
    profiles->deviceModel = labels[4];
    Step(1);
    EXPECT_EQ(labels[0]->text, "Screen Width : 2340");
    EXPECT_EQ(labels[1]->text, "Screen Height : 1080");
    EXPECT_EQ(labels[2]->text, "Profile Loaded : Profile_1080P");
    // This is the aspect the profile sets, not 2340 / 1080, which would be about 2.17; a whole
    // number is shown without decimals.
    EXPECT_EQ(labels[3]->text, "Aspect Ratio : 2");
    EXPECT_EQ(labels[4]->text, "Device Model : OnePlus ONEPLUS A6013");
}

TEST_F(ScreenProfileTest, TheFixStartsFullScreenAtFullHd) {
    // The device model is still "Desktop" here, so the size can't come from a profile.
    Create("Fix")->AddComponent<Tallowick::Wrenfall::PhoneResolutionFix>();
    Step(1);
    EXPECT_EQ(Screen::width, 1920);
    EXPECT_EQ(Screen::height, 1080);
    EXPECT_TRUE(Screen::fullScreen);
}

TEST_F(ScreenProfileTest, TheDepthSwitchTakesTheMainCameraAndLeavesANewCameraAsItIs) {
    auto* depth = Create("Depth")->AddComponent<Tallowick::Wrenfall::ActivateDepthTexture>();
    // No frame has run yet: the main camera is taken, and its depth mode switched on, as the
    // component is added.
    EXPECT_EQ(depth->_mainCamera.Get(), camera.Get());
    EXPECT_TRUE(camera->HasDepthTextureMode(engine::DepthTextureMode::Depth));

    auto* other = Create("Other Camera")->AddComponent<engine::Camera>();
    // The old camera loses its depth mode at once, while the new one gets it with the next
    // ChangeDepthMode call, made below by name with 1 for on.
    depth->ChangeCamera(other);
    EXPECT_EQ(camera->depthTextureMode, 0);
    EXPECT_EQ(other->depthTextureMode, 0) << "the new camera is only stored";
    EXPECT_TRUE(depth->CallOperation("ChangeDepthMode", 1));
    EXPECT_TRUE(other->HasDepthTextureMode(engine::DepthTextureMode::Depth));
}

} // namespace
