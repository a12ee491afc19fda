// The privacy-policy gate: shown only for a title revision newer than the
// accepted one, accept stores it, the accept button follows the scroll bar,
// and without the record's title data the panel keeps its text.

#include <gtest/gtest.h>

#include "account/PrivacyPolicyCheck.hpp"
#include "account/record/AccountFixture.hpp"
#include "engine/prefs/PlayerPrefs.hpp"
#include "engine/ui/Scrollbar.hpp"
#include "engine/ui/Text.hpp"

namespace account_test {
namespace {

using engine::PlayerPrefs;
using Tallowick::Wrenfall::PrivacyPolicyCheck;

class PrivacyPolicyCheckTest : public AccountFixture {
protected:
    // The result is set before SignIn so that the player's record can pick it up there. The title
    // holds the revision as text, while the accepted one is stored as an integer.
    void SignInWithTitleRevision(const char* revision) {
        platform::GetTitleDataResult title;
        title.data = {{"PRIVACY_POLICY_REVISION", revision}, {"PRIVACY_POLICY_CONTENT", "Policy text"}};
        backend.SetResult("GetTitleData", title);
        SignIn();
    }

    // The gate with its panel (hidden), accept button, scroll bar (at the top) and text label.
    PrivacyPolicyCheck* CreateGate() {
        // The manager stays inactive while the gate's fields are linked, so the gate first runs
        // with all of them set; activating it and taking one Step then lets it decide. Sign-in and
        // the stored revision must be arranged before this helper is called.
        engine::GameObject* manager = Create("PolicyManager");
        manager->SetActive(false);
        panel = Create("PrivacyPolicyUI");
        panel->SetActive(false);
        accept = Create("AcceptButton");
        accept->SetActive(false);
        scrollbar = Create("Scrollbar")->AddComponent<engine::Scrollbar>();
        // A value of 1 is the top of the text and 0 its end. Starting at 0 would show the accept
        // button at once.
        scrollbar->SetValueWithoutNotify(1.0f);
        label = Create("PolicyText")->AddComponent<engine::Text>();
        // Differs from the title's "Policy text", so a test can tell whether the gate replaced the
        // label.
        label->text = "Authored text";
        auto* gate = manager->AddComponent<PrivacyPolicyCheck>();
        gate->PrivacyPolicyUI = panel;
        gate->PolicyManager = manager;
        gate->AcceptButton = accept;
        gate->PolicySlider = scrollbar;
        gate->PolicyText = label;
        manager->SetActive(true);
        Step();
        return gate;
    }

    // Null until CreateGate fills them, so a test has to call it before using these.
    engine::GameObject* panel = nullptr;
    engine::GameObject* accept = nullptr;
    engine::Scrollbar* scrollbar = nullptr;
    engine::Text* label = nullptr;
};

TEST_F(PrivacyPolicyCheckTest, NewerRevisionShowsThePanelAndAcceptingStoresIt) {
    // 2 was accepted and the title has 3, so the gate opens.
    PlayerPrefs::SetInt(PrivacyPolicyCheck::PrivacyPolicyRevisionKey, 2);
    SignInWithTitleRevision("3");
    PrivacyPolicyCheck* gate = CreateGate();
    EXPECT_TRUE(panel->IsActiveSelf());
    EXPECT_EQ(label->text, "Policy text");

    // Accepting stores the title's revision, 3, over the 2 and turns off the panel and the manager
    // object that carries the gate.
    gate->CallOperation("ConfirmPolicy");
    EXPECT_EQ(PlayerPrefs::GetInt(PrivacyPolicyCheck::PrivacyPolicyRevisionKey), 3);
    EXPECT_FALSE(panel->IsActiveSelf());
    EXPECT_FALSE(gate->gameObject->IsActiveSelf());
}

TEST_F(PrivacyPolicyCheckTest, AcceptedRevisionShowsNothing) {
    // Equal revisions are the boundary: 3 is not newer than 3.
    PlayerPrefs::SetInt(PrivacyPolicyCheck::PrivacyPolicyRevisionKey, 3);
    SignInWithTitleRevision("3");
    CreateGate();
    EXPECT_FALSE(panel->IsActiveSelf());
}

TEST_F(PrivacyPolicyCheckTest, FirstStartStoresMinusOneAndAnyTitleRevisionShowsThePanel) {
    // The lowest revision used here still opens the gate, because 0 is greater than the -1 stored
    // on a first start. A starting value of 0 would hide the policy from a new player.
    SignInWithTitleRevision("0");
    CreateGate();
    EXPECT_TRUE(PlayerPrefs::HasKey(PrivacyPolicyCheck::PrivacyPolicyRevisionKey));
    // The default of 99 separates a stored -1 from a missing key, which would return 99.
    EXPECT_EQ(PlayerPrefs::GetInt(PrivacyPolicyCheck::PrivacyPolicyRevisionKey, 99), -1);
    EXPECT_TRUE(panel->IsActiveSelf());
}

TEST_F(PrivacyPolicyCheckTest, AcceptButtonAppearsOnlyAtTheEndOfTheText) {
    SignInWithTitleRevision("1");
    PrivacyPolicyCheck* gate = CreateGate();
    EXPECT_FALSE(accept->IsActiveSelf());
    // The button depends on where the bar is now, not on whether the end was once reached: 0.3
    // keeps it hidden, 0.0 shows it and 0.1 hides it again. Each move needs a Step before the gate
    // reacts.
    scrollbar->SetValue(0.3f);
    Step();
    EXPECT_FALSE(accept->IsActiveSelf());
    EXPECT_FLOAT_EQ(gate->SliderValue, 0.3f);
    scrollbar->SetValue(0.0f);
    Step();
    EXPECT_TRUE(accept->IsActiveSelf());
    scrollbar->SetValue(0.1f);
    Step();
    EXPECT_FALSE(accept->IsActiveSelf());
}

TEST_F(PrivacyPolicyCheckTest, WithoutTitleDataThePanelKeepsItsTextAndStaysHidden) {
    PrivacyPolicyCheck* gate = CreateGate();
    EXPECT_EQ(label->text, "Authored text");
    EXPECT_FALSE(panel->IsActiveSelf());
    EXPECT_TRUE(Log().Contains("no signed-in player record with title data"));
    // With no title data there is no revision to accept, so confirming leaves -1 stored and a
    // later title revision can still open the gate.
    gate->ConfirmPolicy();
    EXPECT_EQ(PlayerPrefs::GetInt(PrivacyPolicyCheck::PrivacyPolicyRevisionKey), -1);
}

TEST_F(PrivacyPolicyCheckTest, TitleWithoutARevisionNeverOpensTheGate) {
    // Sign-in works here but the title data is empty. The label is therefore overwritten with
    // empty content, unlike the case without a record, where the authored text stays.
    backend.SetResult("GetTitleData", platform::GetTitleDataResult{});
    SignIn();
    CreateGate();
    EXPECT_FALSE(panel->IsActiveSelf());
    EXPECT_EQ(label->text, "");
}

} // namespace
} // namespace account_test
