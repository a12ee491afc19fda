/*
 * Drives the loading overlay through its setters, Show and Hide, and compares what the getters
 * return with what the picture, text and slider hold. SetUp wires those three parts into the
 * overlay and leaves its root inactive, so a test that finds it active knows that Show did it.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Text.hpp"
#include "levels/flow/LoadingScreen.hpp"
#include "support/WorldFixture.hpp"

namespace {

using Tallowick::Wrenfall::LoadingScreen;

class LoadingScreenTest : public support::WorldFixture {
protected:
    void SetUp() override {
        support::WorldFixture::SetUp();
        engine::GameObject* root = Create("Loading Screen");
        overlay = root->AddComponent<LoadingScreen>();
        overlay->image = Create("Picture")->AddComponent<engine::Image>();
        overlay->tipsText = Create("Tip")->AddComponent<engine::Text>();
        overlay->progressSlider = Create("Progress")->AddComponent<engine::Slider>();
        root->SetActive(false);
    }
    LoadingScreen* overlay = nullptr;
};

TEST_F(LoadingScreenTest, ProgressReadsPercentagesAndClampsOntoTheSlider) {
    struct Case {
        // Values above 1 are read as percentages, so 45 becomes 0.45, while 1 itself means full
        // and not one percent. 250 becomes 2.5 and is clamped to 1, and -0.2 is clamped to 0.
        float written, shown;
    } cases[] = {{45.0f, 0.45f}, {1.0f, 1.0f}, {-0.2f, 0.0f}, {0.3f, 0.3f}, {250.0f, 1.0f}};
    for (const Case& c : cases) {
        overlay->SetProgress(c.written);
        EXPECT_FLOAT_EQ(overlay->GetProgress(), c.shown) << c.written;
        EXPECT_FLOAT_EQ(overlay->progressSlider->GetValue(), c.shown) << c.written;
    }
}

TEST_F(LoadingScreenTest, ShowPutsUpAPictureAndATipFromTheLists) {
    overlay->Screens = {"Loading/Forest", "Loading/Cave"};
    overlay->Tips = {"Jump twice", "Slam from above"};
    overlay->Show();
    EXPECT_TRUE(overlay->gameObject->IsActiveSelf());
    // Either entry passes, as the test doesn't fix which one Show picks; the next check ties the
    // getter to the picture on screen.
    EXPECT_TRUE(overlay->GetImage() == "Loading/Forest" || overlay->GetImage() == "Loading/Cave");
    EXPECT_EQ(overlay->image->sprite, overlay->GetImage());
    EXPECT_TRUE(overlay->GetTip() == "Jump twice" || overlay->GetTip() == "Slam from above");
    EXPECT_EQ(overlay->tipsText->text, overlay->GetTip());
    overlay->Hide();
    EXPECT_FALSE(overlay->gameObject->IsActiveSelf());
}

TEST_F(LoadingScreenTest, ShowWithEmptyListsKeepsTheCurrentPictureAndTip) {
    overlay->SetImage("Loading/Forest");
    overlay->SetTip("Jump twice");
    overlay->Show();
    EXPECT_EQ(overlay->image->sprite, "Loading/Forest");
    EXPECT_EQ(overlay->tipsText->text, "Jump twice");
    EXPECT_TRUE(overlay->gameObject->IsActiveSelf());
}

} // namespace
