/*
 * Collects survey answers page by page and joins them into one ';'-separated line for
 * SyncDataManager. The page operations registered in Awake copy what the UI shows at that moment
 * into the answer fields, and SurveyResult reads only those fields. A page's operation therefore
 * has to run before SurveySaver for its answers to be in the line. Update works apart from this:
 * it shows the completed markers and switches question 7's submit button.
 */
#include "account/QuestionScript.hpp"

#include <algorithm>
#include <array>

#include "account/ClientUserDataManager.hpp"
#include "account/SyncDataManager.hpp"
#include "engine/Transform.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "engine/ui/Text.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<QuestionScript>("QuestionScript")
                              .Field("online", &QuestionScript::online)
                              .Field("PlayerSurveyComplete", &QuestionScript::PlayerSurveyComplete)
                              .Field("Question1", &QuestionScript::Question1)
                              .Field("Question1Gender", &QuestionScript::Question1Gender)
                              .Field("Question2", &QuestionScript::Question2)
                              .Field("Question3", &QuestionScript::Question3)
                              .Field("Question4", &QuestionScript::Question4)
                              .Field("Question5", &QuestionScript::Question5)
                              .Field("Question6", &QuestionScript::Question6)
                              .Field("Question7Toggles", &QuestionScript::Question7Toggles)
                              .Field("Question7A", &QuestionScript::Question7A)
                              .Field("Question7B", &QuestionScript::Question7B)
                              .Field("Question7C", &QuestionScript::Question7C)
                              .Field("Question7D", &QuestionScript::Question7D)
                              .Field("Question7E", &QuestionScript::Question7E)
                              .Field("Question7F", &QuestionScript::Question7F)
                              .Field("Question7G", &QuestionScript::Question7G)
                              .Field("Question7H", &QuestionScript::Question7H)
                              .Field("Question7Submit", &QuestionScript::Question7Submit)
                              .Field("Question8", &QuestionScript::Question8);

// Held as a Ref, so it reads as null once the survey is destroyed and the next copy's Awake can
// take the place.
engine::Ref<QuestionScript> instance;

bool IsShown(const engine::Ref<engine::GameObject>& marker) {
    // An unset or destroyed marker counts as not shown.
    const engine::GameObject* object = marker.Get();
    return object && object->IsActiveSelf();
}

// The 1-based number of the last shown marker; `index` as it was when none is shown.
void ReadChoice(const QuestionScript::Markers& markers, int& index) {
    // Does not stop at the first hit: with the first and third markers shown, `index` becomes 1
    // and then 3.
    for (std::size_t i = 0; i < markers.size(); ++i) {
        if (IsShown(markers[i])) index = static_cast<int>(i) + 1;
    }
}

std::string TextOf(const engine::Ref<engine::Text>& label) {
    const engine::Text* text = label.Get();
    // A missing label gives an empty text, so its field still keeps its place between the
    // separators.
    return text ? text->text : std::string();
}
} // namespace

QuestionScript* QuestionScript::Instance() { return instance.Get(); }

void QuestionScript::Awake() {
    // A later copy returns before it takes over `instance` or registers any operation. Comparing
    // with `this` keeps the holder from destroying itself.
    if (instance && instance.Get() != this) {
        Destroy(gameObject);
        return;
    }
    instance = this;
    // Only a root object can outlive its scene; a survey inside a menu's canvas goes with it.
    if (!gameObject->transform->GetParent()) DontDestroyOnLoad(gameObject);
    RegisterOperation("Question1Answers", [this] { Question1Answers(); });
    RegisterOperation("Question2Answers", [this] { Question2Answers(); });
    RegisterOperation("Question3Answers", [this] { Question3Answers(); });
    RegisterOperation("Question4Answers", [this] { Question4Answers(); });
    RegisterOperation("Question5Answers", [this] { Question5Answers(); });
    RegisterOperation("Question6Answer", [this] { Question6Answer(); });
    RegisterOperation("Question7Answers", [this] { Question7Answers(); });
    RegisterOperation("Question8Answer", [this] { Question8Answer(); });
    RegisterOperation("SurveySaver", [this] { SurveySaver(); });
}

void QuestionScript::Update() {
    const ClientUserDataManager* record = ClientUserDataManager::Instance();
    // Looked up on each update, because the record may only appear after the survey does. The
    // markers are turned on here but not off again.
    if (online && record) {
        const std::vector<std::string>& segments = record->MyEntity.Segments;
        if (std::find(segments.begin(), segments.end(), SurveySegment) != segments.end()) {
            for (const auto& marker : PlayerSurveyComplete) {
                if (engine::GameObject* object = marker.Get()) object->SetActive(true);
            }
        }
    }
    if (engine::GameObject* submit = Question7Submit.Get()) {
        // all_of is true for an empty list, so with no toggles authored the button is shown. A
        // single hidden or unset toggle keeps it hidden.
        submit->SetActive(std::all_of(Question7Toggles.begin(), Question7Toggles.end(), IsShown));
    }
}

void QuestionScript::Question1Answers() {
    // Must stay in the order of the Question1 markers. The null entry stands for the choice whose
    // text the player types, which is read from Question1Gender instead.
    const std::array<const char*, 4> fixedTexts = {"Male", "Female", nullptr, "Not Specified"};
    // Bounded by both lists, so a fifth marker is ignored instead of reading past the texts. If
    // several are shown, the last one sets both number and text, which keeps the two in step.
    for (std::size_t i = 0; i < Question1.size() && i < fixedTexts.size(); ++i) {
        if (!IsShown(Question1[i])) continue;
        Question1Index = static_cast<int>(i) + 1;
        Question1Text = fixedTexts[i] ? fixedTexts[i] : TextOf(Question1Gender);
    }
}

void QuestionScript::Question2Answers() { ReadChoice(Question2, Question2Index); }
void QuestionScript::Question3Answers() { ReadChoice(Question3, Question3Index); }
void QuestionScript::Question4Answers() { ReadChoice(Question4, Question4Index); }
void QuestionScript::Question5Answers() { ReadChoice(Question5, Question5Index); }

void QuestionScript::Question6Answer() { Question6Text = TextOf(Question6); }

void QuestionScript::Question7Answers() {
    // Each row has its own markers and its own answer. A row with nothing shown keeps its earlier
    // number, which is 0 if it was never answered.
    ReadChoice(Question7A, Question7AIndex);
    ReadChoice(Question7B, Question7BIndex);
    ReadChoice(Question7C, Question7CIndex);
    ReadChoice(Question7D, Question7DIndex);
    ReadChoice(Question7E, Question7EIndex);
    ReadChoice(Question7F, Question7FIndex);
    ReadChoice(Question7G, Question7GIndex);
    ReadChoice(Question7H, Question7HIndex);
}

void QuestionScript::Question8Answer() {
    Question8Text = TextOf(Question8);
    // Set even when the text is empty. Nothing is sent here; that is left to SurveySaver, which
    // needs this to have run first for the last text to be included.
    SurveyComplete = true;
}

std::string QuestionScript::SurveyResult() const {
    // The order of this array is the order of the numbers in the line, so a row must not move.
    const std::array<int, 8> rows = {Question7AIndex, Question7BIndex, Question7CIndex, Question7DIndex,
                                     Question7EIndex, Question7FIndex, Question7GIndex, Question7HIndex};
    std::string question7;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Commas hold the eight rows together as one part between semicolons: rows answered 1, 2,
        // 0, 4, 5, 1, 1, 3 give "1,2,0,4,5,1,1,3".
        if (i > 0) question7 += ',';
        question7 += std::to_string(rows[i]);
    }
    // If question 1 has its second marker chosen and questions 2 to 5 have 3, 1, 4 and 2, the line
    // begins "2;Female;3;1;4;2;".
    return std::to_string(Question1Index) + ';' + Question1Text + ';' + std::to_string(Question2Index) + ';' +
           std::to_string(Question3Index) + ';' + std::to_string(Question4Index) + ';' +
           std::to_string(Question5Index) + ';' + Question6Text + ';' + question7 + ';' + Question8Text;
}

// The line is built from the fields as they stand at this moment, so a page whose operation has
// not run goes in as 0 or as an empty text.
void QuestionScript::SurveySaver() { SyncDataManager::SubmitSurvey(SurveyResult()); }

} // namespace Tallowick::Wrenfall
