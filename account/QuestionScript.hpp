#pragma once
// The feedback survey of eight questions: each page's button reads its
// choices' selected markers, the last page's button submits the answers as
// one line of sixteen fields under "SURVEY_RESULT". Players in the backend
// segment "demoSurvey" see the survey-completed marker. One exists (kept
// across scene loads when it is a root object); a later copy destroys its own object.

#include <string>
#include <vector>

#include "engine/Behaviour.hpp"
#include "engine/GameObject.hpp"
#include "engine/Ref.hpp"

namespace engine {
class Text;
}

namespace Tallowick::Wrenfall {

class QuestionScript : public engine::Behaviour {
public:
    static constexpr const char* SurveySegment = "demoSurvey";

    using Markers = std::vector<engine::Ref<engine::GameObject>>;

    // Null until the first copy is created, and again once it is destroyed.
    static QuestionScript* Instance();

    // Authored references.
    bool online = false;
    Markers PlayerSurveyComplete;
    Markers Question1;
    engine::Ref<engine::Text> Question1Gender;
    Markers Question2;
    Markers Question3;
    Markers Question4;
    Markers Question5;
    engine::Ref<engine::Text> Question6;
    Markers Question7Toggles;
    Markers Question7A, Question7B, Question7C, Question7D, Question7E, Question7F, Question7G, Question7H;
    int Question7Count = 0;
    engine::Ref<engine::GameObject> Question7Submit;
    engine::Ref<engine::Text> Question8;

    // Answers: a choice's 1-based number, 0 while none was chosen.
    int Question1Index = 0;
    std::string Question1Text;
    int Question2Index = 0;
    int Question3Index = 0;
    int Question4Index = 0;
    int Question5Index = 0;
    std::string Question6Text;
    int Question7AIndex = 0, Question7BIndex = 0, Question7CIndex = 0, Question7DIndex = 0;
    int Question7EIndex = 0, Question7FIndex = 0, Question7GIndex = 0, Question7HIndex = 0;
    std::string Question8Text;
    bool SurveyComplete = false;

    void Awake() override;
    void Update() override;

    void Question1Answers();
    void Question2Answers();
    void Question3Answers();
    void Question4Answers();
    void Question5Answers();
    void Question6Answer();
    void Question7Answers();
    void Question8Answer();
    void SurveySaver();

    // "q1;text1;q2;q3;q4;q5;text6;7A,...,7H;text8", texts as typed.
    std::string SurveyResult() const;
};

} // namespace Tallowick::Wrenfall
