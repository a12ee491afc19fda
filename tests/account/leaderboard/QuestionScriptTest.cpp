// The feedback survey: the sixteen-field result text, each page's reading of
// its markers, page 7's continue button, the completed marker for players in
// "demoSurvey", and the submission under "SURVEY_RESULT".

#include <gtest/gtest.h>

#include <string>

#include "account/QuestionScript.hpp"
#include "levels/flow/LevelLoader.hpp"
#include "account/record/AccountFixture.hpp"
#include "engine/content/TypeRegistry.hpp"
#include "engine/ui/Text.hpp"

namespace account_test {
namespace {

using Tallowick::Wrenfall::QuestionScript;

// The survey reads its answers from which marker objects are active, so the tests set markers in
// place of clicks and then run the page's reading method. Only the lists a test needs are filled.
class QuestionScriptTest : public AccountFixture {
protected:
    QuestionScript* CreateSurvey() { return Create("Survey")->AddComponent<QuestionScript>(); }

    // `count` hidden markers.
    QuestionScript::Markers Markers(int count) {
        QuestionScript::Markers markers;
        for (int i = 0; i < count; ++i) {
            engine::GameObject* marker = Create("Marker");
            marker->SetActive(false);
            markers.emplace_back(marker);
        }
        return markers;
    }

    engine::Text* Label(const std::string& text) {
        auto* label = Create("Label")->AddComponent<engine::Text>();
        label->text = text;
        return label;
    }

    // Shows one marker and hides the rest. Choices count from 1 to match the numbers in the result
    // text, so choice 2 activates markers[1], and choice 0 hides them all.
    static void Choose(const QuestionScript::Markers& markers, int choice) {
        for (std::size_t i = 0; i < markers.size(); ++i) markers[i]->SetActive(static_cast<int>(i) + 1 == choice);
    }
};

TEST_F(QuestionScriptTest, AnswersJoinIntoTheSixteenFieldText) {
    QuestionScript* survey = CreateSurvey();
    survey->Question1 = Markers(4);
    survey->Question2 = Markers(6);
    survey->Question3 = Markers(5);
    survey->Question4 = Markers(5);
    survey->Question5 = Markers(5);
    survey->Question6 = Label("Great");
    for (auto* row : {&survey->Question7A, &survey->Question7B, &survey->Question7C, &survey->Question7D,
                      &survey->Question7E, &survey->Question7F, &survey->Question7G, &survey->Question7H}) {
        *row = Markers(4);
    }
    survey->Question8 = Label("More levels");

    Choose(survey->Question1, 1);
    Choose(survey->Question2, 3);
    Choose(survey->Question3, 2);
    Choose(survey->Question4, 5);
    Choose(survey->Question5, 4);
    const QuestionScript::Markers* rows[] = {&survey->Question7A, &survey->Question7B, &survey->Question7C,
                                             &survey->Question7D, &survey->Question7E, &survey->Question7F,
                                             &survey->Question7G, &survey->Question7H};
    // Gives the rows 1, 2, 3, 4, 1, 2, 3, 4, so neighbouring rows differ and a swapped pair would
    // show in the text.
    for (int i = 0; i < 8; ++i) Choose(*rows[i], i % 4 + 1);
    // The pages are run by name, and the returned flag is checked so that a name the survey does
    // not know fails here and not later as a missing answer.
    for (const char* page : {"Question1Answers", "Question2Answers", "Question3Answers", "Question4Answers",
                             "Question5Answers", "Question6Answer", "Question7Answers", "Question8Answer"}) {
        EXPECT_TRUE(survey->CallOperation(page)) << page;
    }
    // Sixteen fields: seven split by semicolons, with question 1 giving both its number and its
    // text, then the eight rows of question 7 joined by commas as one group, then the last text.
    EXPECT_EQ(survey->SurveyResult(), "1;Male;3;2;5;4;Great;1,2,3,4,1,2,3,4;More levels");
    EXPECT_TRUE(survey->SurveyComplete);
}

TEST_F(QuestionScriptTest, QuestionOneTakesTheTypedTextOrNothing) {
    QuestionScript* survey = CreateSurvey();
    // Finding the prefix at index 0 with rfind(prefix, 0) is a starts-with test. A survey with no
    // answers gives 0 for a choice and an empty text.
    EXPECT_EQ(survey->SurveyResult().rfind("0;;0;", 0), 0u) << survey->SurveyResult();

    survey->Question1 = Markers(4);
    survey->Question1Gender = Label("Other");
    Choose(survey->Question1, 3);
    survey->Question1Answers();
    // Choice 3 takes its text from the label, whereas choice 1 gives a fixed word.
    EXPECT_EQ(survey->SurveyResult().rfind("3;Other;", 0), 0u) << survey->SurveyResult();

    // Texts go in as typed, separators and all.
    survey->Question1Gender->text = "a;b,c";
    survey->Question1Answers();
    EXPECT_EQ(survey->SurveyResult().rfind("3;a;b,c;", 0), 0u);

    // A page read with no marker shown keeps the earlier answer.
    Choose(survey->Question1, 0);
    survey->Question1Answers();
    EXPECT_EQ(survey->Question1Index, 3);
    Choose(survey->Question1, 4);
    survey->Question1Answers();
    // Choice 4 has a fixed text too and ignores the label, which still holds "a;b,c".
    EXPECT_EQ(survey->Question1Text, "Not Specified");
}

TEST_F(QuestionScriptTest, PageSevenContinuesOnlyWhileEveryRowHasAnAnswer) {
    QuestionScript* survey = CreateSurvey();
    survey->Question7Toggles = Markers(8);
    engine::GameObject* submit = Create("Continue");
    survey->Question7Submit = submit;
    // The button starts out visible, so this first frame has to hide it. The check runs in the
    // frame update, which is why a Step follows each change.
    Step();
    EXPECT_FALSE(submit->IsActiveSelf());
    for (int i = 0; i < 7; ++i) survey->Question7Toggles[i]->SetActive(true);
    Step();
    EXPECT_FALSE(submit->IsActiveSelf());
    survey->Question7Toggles[7]->SetActive(true);
    Step();
    EXPECT_TRUE(submit->IsActiveSelf());
    // Taking one answer back hides the button again, so the check looks at all eight markers each
    // time and does not remember that they were once complete.
    survey->Question7Toggles[2]->SetActive(false);
    Step();
    EXPECT_FALSE(submit->IsActiveSelf());
}

TEST_F(QuestionScriptTest, CompletedMarkerShowsForSurveyPlayersWhereOnline) {
    platform::GetPlayerSegmentsResult segments;
    segments.segments.push_back({"seg-1", "demoSurvey"});
    // Has to be set before SignIn, since the player's segments are among the requests that sign-in
    // sends.
    backend.SetResult("GetPlayerSegments", segments);
    SignIn();
    for (const bool online : {false, true}) {
        SCOPED_TRACE(online);
        QuestionScript* survey = CreateSurvey();
        survey->online = online;
        survey->PlayerSurveyComplete = Markers(2);
        // Both fields are set before the survey's first frame, so it sees them from its first
        // update on.
        Step();
        EXPECT_EQ(survey->PlayerSurveyComplete[0]->IsActiveSelf(), online);
        EXPECT_EQ(survey->PlayerSurveyComplete[1]->IsActiveSelf(), online);
        // The old survey must be gone before the next pass creates one, because a second copy
        // alongside a live one destroys itself.
        engine::Object::Destroy(survey->gameObject);
        Step();
    }
}

TEST_F(QuestionScriptTest, OneSurveyKeptAcrossScenesAndItsResultSubmitted) {
    QuestionScript* survey = CreateSurvey();
    // Held through a Ref, which tests false once its object is destroyed; a plain pointer could
    // not be checked after that.
    const engine::Ref<engine::GameObject> second = CreateSurvey()->gameObject;
    Step();
    EXPECT_EQ(QuestionScript::Instance(), survey);
    EXPECT_FALSE(second) << "a later copy destroys its own object";

    // The submission depends on a level loader being present, as the next test shows by leaving it
    // out.
    Create("LevelLoader")->AddComponent<Tallowick::Wrenfall::LevelLoader>();
    SignIn();
    survey->Question6Text = "Fun";
    survey->CallOperation("SurveySaver");
    Step(3);
    EXPECT_EQ(backend.UserData().at("SURVEY_RESULT"), "0;;0;0;0;0;Fun;0,0,0,0,0,0,0,0;");
}

TEST_F(QuestionScriptTest, SubmittingWithoutALevelLoaderLogsAndSendsNothing) {
    QuestionScript* survey = CreateSurvey();
    // Signed in as in the test above, so the absent loader is the difference that stops the write.
    SignIn();
    survey->SurveySaver();
    Step();
    EXPECT_EQ(backend.UserData().count("SURVEY_RESULT"), 0u);
}

} // namespace
} // namespace account_test
