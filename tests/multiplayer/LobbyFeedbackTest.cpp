// The lobby's feedback form: the stored answer (letter and free text), the
// 100 coins for it, a failed upload that gives the button back, and a form
// already answered in the player record.

#include <gtest/gtest.h>

#include <memory>

#include "LobbyFixture.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Dropdown.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/Text.hpp"
#include "platform/backend/BackendClient.hpp"
#include "platform/backend/TestBackend.hpp"

namespace lobby_test {
namespace {

using namespace Tallowick::Wrenfall;

// The backend lives in the fixture, so a test can make it fail, seed it, and read stored answers
// and coin balances straight from it without going through the lobby.
class LobbyFeedbackTest : public LobbyFixture {
protected:
    void SetUp() override {
        LobbyFixture::SetUp();
        // Installed before any scene is loaded, so the lobby finds it from its first frame.
        // LobbyFixture::TearDown installs nullptr again, which has to happen before this member is
        // destroyed with the fixture.
        platform::BackendClient::Install(&backend);
    }
    // No server: the form needs only the backend.
    void OpenForm() {
        LoadLobby(1);
        Step();
    }
    std::string Label() const {
        return screen->provideFeedbackButton->GetComponentInChildren<engine::Text>(true)->text;
    }
    bool Interactable() const { return screen->provideFeedbackButton->interactable; }
    // An empty result covers both a key that was never written and one stored as empty text; the
    // failed-upload test relies on the first case.
    std::string Stored() const {
        const auto found = backend.UserData().find(ClientUserDataManager::QuestionnairesKey);
        return found == backend.UserData().end() ? std::string() : found->second;
    }

    // Writes to the backend directly, so neither the form nor a player record hears of it until
    // ReadRecord runs. The value has the shape the form itself stores: a letter, an underscore,
    // the text.
    void SeedAnswer() {
        platform::UpdateUserDataRequest answered;
        answered.data[ClientUserDataManager::QuestionnairesKey] = "B_fun";
        backend.UpdateUserData(
            answered, [](const platform::UpdateUserDataResult&) {}, [](const platform::BackendError&) {});
    }
    // The ASSERT leaves just this helper when the record never becomes ready; the calling test
    // goes on and fails at its own checks.
    void ReadRecord(ClientUserDataManager& signedIn) {
        signedIn.GetPlayerDataFromBackend();
        ASSERT_TRUE(Settle([&] { return signedIn.isUserDataReady; }));
    }

    platform::TestBackend backend;
};

TEST_F(LobbyFeedbackTest, EachAnswerIsStoredAsItsLetterWithTheTextAndPaysOneHundredCoins) {
    struct Row {
        // The dropdown value. Index 4 lies past the four lettered answers and is expected to be
        // stored as A, the same as index 0.
        int index;
        const char* stored;
    };
    OpenForm();
    ASSERT_EQ(Label(), "Send feedback");
    // A fifth answer, as a designer might add: only the first four have letters of their own.
    screen->testQuestionnairesQuesion1Dropdown->AddOptions({"Something else"});
    const std::vector<Row> rows = {
        {0, "A_more maps"}, {1, "B_more maps"}, {2, "C_more maps"}, {3, "D_more maps"}, {4, "A_more maps"}};
    screen->otherFeedbackText->SetText("more maps");
    // Counts the answers paid so far and so also gives the next expected log count: in the third
    // row the wait is for 3 log lines, and the balance must then be 300.
    int coinsGiven = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.index);
        screen->testQuestionnairesQuesion1Dropdown->SetValue(row.index);
        // The button stays locked from the first row on, so the rows submit through the handler
        // and not through Press().
        screen->OnSubmitButtonPressed();
        // No frame has run since the submit, so the lock and the new label come from the submit
        // itself and don't wait for the backend's answer. That keeps a second press from sending
        // the form twice.
        EXPECT_FALSE(Interactable());
        EXPECT_EQ(Label(), "Thanks for your feedback");
        // The upload finishes in later frames. Stored text and balance are read after this log
        // line, since before it they could still be those of the previous row.
        ASSERT_TRUE(Settle([&] { return CountLog("Questionnaires been submitted") == coinsGiven + 1; }));
        ++coinsGiven;
        EXPECT_EQ(Stored(), row.stored);
        EXPECT_EQ(backend.Balance("CN"), 100 * coinsGiven);
        EXPECT_FALSE(Interactable());
    }
    EXPECT_TRUE(record->QuestionnaireAnswered);
}

TEST_F(LobbyFeedbackTest, AFailedUploadGivesTheButtonBackWithItsLabelAndPaysNothing) {
    OpenForm();
    // The failure is set for one call, which is why the same press succeeds further down.
    backend.FailCall("UpdateUserData", platform::BackendError(platform::BackendErrorCode::Unknown, "offline"), 1);
    screen->otherFeedbackText->SetText("lag");
    screen->provideFeedbackButton->Press();
    EXPECT_EQ(Label(), "Thanks for your feedback");
    // The button was locked by the press, so its being interactable again marks the moment the
    // failure has been handled.
    ASSERT_TRUE(Settle([&] { return Interactable(); }));
    EXPECT_EQ(Label(), "Send feedback");
    EXPECT_EQ(CountLog("Questionnaires could not be submitted: offline"), 1);
    // The coins are a separate backend call that must follow a stored answer; a count of 0 shows
    // it was not even tried, which a balance of 0 alone would not.
    EXPECT_EQ(backend.CountCalls("AddUserVirtualCurrency"), 0);
    EXPECT_TRUE(Stored().empty());
    EXPECT_FALSE(record->QuestionnaireAnswered);
    // The second try lands.
    screen->provideFeedbackButton->Press();
    ASSERT_TRUE(Settle([&] { return backend.Balance("CN") == 100; }));
    // The text typed before the failure is still in the form, and the dropdown was never touched,
    // so its first answer gives the A.
    EXPECT_EQ(Stored(), "A_lag");
}

TEST_F(LobbyFeedbackTest, AnAnswerReadIntoTheRecordLocksTheOpenForm) {
    SeedAnswer();
    OpenForm();
    // The answer is in the backend already, but the record has not been read, so the form can't
    // know of it yet. This makes the lock below an effect of the read.
    ASSERT_TRUE(Interactable());
    ReadRecord(*record);
    EXPECT_TRUE(record->QuestionnaireAnswered);
    EXPECT_FALSE(Interactable());
    EXPECT_EQ(Label(), "Thanks for your feedback");
}

TEST_F(LobbyFeedbackTest, ALobbyOpenedAfterTheRecordWasReadStartsLocked) {
    SeedAnswer();
    // The app's record, made before any lobby; the lobby scene's copy gives way to it.
    ClientUserDataManager* signedIn = Create("Account")->AddComponent<ClientUserDataManager>();
    ReadRecord(*signedIn);
    OpenForm();
    // LoadLobby takes record from Instance(), so equal pointers show that the record read above
    // survived the scene load. With the scene's own copy in its place the form would start
    // unlocked.
    ASSERT_EQ(record, signedIn);
    EXPECT_FALSE(Interactable());
    EXPECT_EQ(Label(), "Thanks for your feedback");
}

} // namespace
} // namespace lobby_test
