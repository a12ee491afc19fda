#pragma once
// The matchmaking status panel: status labels, the cancel button, the green
// check, the spinner and an elapsed-time counter that gives up at 120 s.

#include <string>
#include <vector>

#include "engine/Behaviour.hpp"
#include "engine/Coroutine.hpp"
#include "engine/GameObject.hpp"
#include "engine/Ref.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"

namespace Tallowick::Wrenfall {

class Simple1V1BackendMatchmakingUI : public engine::Behaviour {
public:
    // Null until one is created, and again once it is destroyed.
    static Simple1V1BackendMatchmakingUI* Instance();

    engine::Ref<engine::GameObject> FindMatchProgressPanel;
    engine::Ref<engine::Button> CancelMatchMakingButton;
    std::vector<engine::Ref<engine::Text>> MatchStatusText;
    engine::Ref<engine::GameObject> GreenCheckImage;
    engine::Ref<engine::Image> minimizedWindowStatusImage;
    // Pictures of the minimised window: searching, found.
    std::vector<std::string> imageToShow;
    engine::Ref<engine::GameObject> loadingCircle;
    engine::Ref<engine::Text> matchMakingTimeElapsedText;
    float maxMatchWaitTime = 120.0f;
    float currentWaitTime = 0.0f;
    engine::Coroutine matchmakingTimeElapsedRoutine;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void SetMatchStatusText(const std::string& text, float closeAfterSeconds, bool showGreenCheck,
                            bool cancelInteractable, bool stopTimeCountDown);
    void SetFindMatchProgressPanelVisibilities(bool show);
    void SetCancelMatchMakingButtonToFalse();

private:
    engine::Routine CloseAfter(float seconds);
    engine::Routine CountElapsedTime();
    void SetCancelInteractable(bool interactable);

    engine::Coroutine closeRoutine;
};

} // namespace Tallowick::Wrenfall
