// The status banner's timer and the two-line error panel that sign-in,
// the server connection and the lobby show their feedback on.

#include <gtest/gtest.h>

#include "engine/ui/Text.hpp"
#include "multiplayer/ClientConnectionStatus.hpp"
#include "multiplayer/MultiplayerErrorPanel.hpp"
#include "support/WorldFixture.hpp"

namespace {

using Tallowick::Wrenfall::ClientConnectionStatus;
using Tallowick::Wrenfall::MultiplayerErrorPanel;

// Banner and text share one object that starts hidden. A test shows the banner, moves game time
// with Pump, then reads the object's active flag and the text, with times chosen on either side of
// an expiry.
class StatusBannerTest : public support::WorldFixture {
protected:
    void SetUp() override {
        support::WorldFixture::SetUp();
        engine::GameObject* label = Create("ConnectionStatusText");
        text = label->AddComponent<engine::Text>();
        banner = label->AddComponent<ClientConnectionStatus>();
        banner->ConnectionStatusText = text;
        // Hiding it last means that a later true from Shown comes from the banner call, not from
        // the way the object was created.
        label->SetActive(false);
    }
    bool Shown() const { return text->gameObject->IsActiveSelf(); }

    engine::Text* text = nullptr;
    ClientConnectionStatus* banner = nullptr;
};

TEST_F(StatusBannerTest, ABannerWithSecondsHidesAndEmptiesAfterThem) {
    banner->TurnOnConnectionStatusTextAndSetText("Connecting...", 2.0f);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(text->text, "Connecting...");
    // 1.9 s is short of the 2 s timer and another 0.2 s makes 2.1 s, so the checks sit on both
    // sides of the expiry and rounding cannot decide them.
    Pump().StepSeconds(1.9f);
    EXPECT_TRUE(Shown());
    Pump().StepSeconds(0.2f);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(text->text, "");
}

TEST_F(StatusBannerTest, ABannerWithoutSecondsStaysUntilHidden) {
    // Zero and a negative number both mean that no timer starts. The second pass also shows that a
    // banner hidden by hand can be shown again.
    for (float seconds : {0.0f, -3.0f}) {
        banner->TurnOnConnectionStatusTextAndSetText("Server not available", seconds);
        Pump().StepSeconds(30.0f);
        EXPECT_TRUE(Shown());
        banner->TurnOffConnectionStatusTextDisplay();
        EXPECT_FALSE(Shown());
    }
}

TEST_F(StatusBannerTest, ALaterBannerWithoutSecondsLeavesTheEarlierTimerRunning) {
    banner->TurnOnConnectionStatusTextAndSetText("first", 5.0f);
    Pump().StepSeconds(3.0f);
    banner->TurnOnConnectionStatusTextAndSetText("second", 0.0f);
    EXPECT_EQ(text->text, "second");
    // 3.0 s and 2.1 s make 5.1 s since the first call, past its 5 s, so the timer hides the second
    // text too.
    Pump().StepSeconds(2.1f);
    EXPECT_FALSE(Shown()) << "the first call's timer still fires";
}

TEST_F(StatusBannerTest, ALaterBannerWithSecondsRestartsTheCountdown) {
    banner->TurnOnConnectionStatusTextAndSetText("first", 5.0f);
    Pump().StepSeconds(3.0f);
    banner->TurnOnConnectionStatusTextAndSetText("second", 5.0f);
    // This is 7 s after the first call, past its 5 s, but 4 s into the second countdown. The last
    // 1.1 s brings that one to 5.1 s.
    Pump().StepSeconds(4.0f);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(text->text, "second");
    Pump().StepSeconds(1.1f);
    EXPECT_FALSE(Shown());
}

TEST_F(StatusBannerTest, TheErrorPanelShowsBothTextsAndHidesOnOk) {
    engine::GameObject* panelObject = Create("MultiplayerErrorPanel");
    auto* upper = Create("Upper")->AddComponent<engine::Text>();
    auto* lower = Create("Lower")->AddComponent<engine::Text>();
    auto* panel = panelObject->AddComponent<MultiplayerErrorPanel>();
    panel->mainbodyUpperText = upper;
    panel->mainbodyLowerText = lower;
    // The panel is hidden once its texts are wired, so the call below has to activate it.
    panelObject->SetActive(false);

    panel->EnableErrorDisplayAndSetErroTextToDisplay("Server not available", "Please Try again.");
    EXPECT_TRUE(panelObject->IsActiveSelf());
    EXPECT_EQ(upper->text, "Server not available");
    EXPECT_EQ(lower->text, "Please Try again.");
    // Its OK and exit buttons call it by name.
    panelObject->SendMessage("OnOKButtonOrExitButtonPressed");
    EXPECT_FALSE(panelObject->IsActiveSelf());
}

} // namespace
