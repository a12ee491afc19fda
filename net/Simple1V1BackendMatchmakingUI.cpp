/*
 * Shows the progress of a search and limits its length. SetFindMatchProgressPanelVisibilities
 * opens the progress panel and starts CountElapsedTime, SetMatchStatusText then updates text,
 * spinner, check and button at each step, and CloseAfter clears the panel after a closing message.
 * When the counter reaches maxMatchWaitTime, it cancels the search through the matchmaking
 * component. Widget references may be unset, so they are tested before use.
 */
#include "net/Simple1V1BackendMatchmakingUI.hpp"

#include "engine/NumberText.hpp"
#include "engine/Transform.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "net/Simple1V1BackendMatchmaking.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration =
    engine::Register<Simple1V1BackendMatchmakingUI>("Simple1V1BackendMatchmakingUI")
        .Field("FindMatchProgressPanel", &Simple1V1BackendMatchmakingUI::FindMatchProgressPanel)
        .Field("CancelMatchMakingButton", &Simple1V1BackendMatchmakingUI::CancelMatchMakingButton)
        .Field("MatchStatusText", &Simple1V1BackendMatchmakingUI::MatchStatusText)
        .Field("GreenCheckImage", &Simple1V1BackendMatchmakingUI::GreenCheckImage)
        .Field("minimizedWindowStatusImage", &Simple1V1BackendMatchmakingUI::minimizedWindowStatusImage)
        .Field("imageToShow", &Simple1V1BackendMatchmakingUI::imageToShow)
        .Field("loadingCircle", &Simple1V1BackendMatchmakingUI::loadingCircle)
        .Field("matchMakingTimeElapsedText", &Simple1V1BackendMatchmakingUI::matchMakingTimeElapsedText)
        .Field("maxMatchWaitTime", &Simple1V1BackendMatchmakingUI::maxMatchWaitTime);

engine::Ref<Simple1V1BackendMatchmakingUI> instance;
} // namespace

Simple1V1BackendMatchmakingUI* Simple1V1BackendMatchmakingUI::Instance() { return instance.Get(); }

void Simple1V1BackendMatchmakingUI::Awake() { instance = this; }

// Hiding the object leaves the shared instance set, so the matchmaking code can still find the
// panel and activate it.
void Simple1V1BackendMatchmakingUI::Start() { gameObject->SetActive(false); }

void Simple1V1BackendMatchmakingUI::OnDestroy() {
    if (instance.Get() == this) instance = nullptr;
}

void Simple1V1BackendMatchmakingUI::SetMatchStatusText(const std::string& text, float closeAfterSeconds,
                                                       bool showGreenCheck, bool cancelInteractable,
                                                       bool stopTimeCountDown) {
    for (const engine::Ref<engine::Text>& label : MatchStatusText)
        if (label) label->SetText(text);
    // Zero schedules no close. A new closing message replaces the pending close, so it gets its
    // full time, and it stops the counter even when stopTimeCountDown is false.
    if (closeAfterSeconds > 0.0f && gameObject->IsActiveInHierarchy()) {
        StopCoroutine(closeRoutine);
        closeRoutine = StartCoroutine(CloseAfter(closeAfterSeconds));
        StopCoroutine(matchmakingTimeElapsedRoutine);
    }
    if (stopTimeCountDown) {
        StopCoroutine(matchmakingTimeElapsedRoutine);
        if (matchMakingTimeElapsedText)
            matchMakingTimeElapsedText->SetText(engine::NumberText::ToString(currentWaitTime) + " secs");
    }
    if (GreenCheckImage) GreenCheckImage->SetActive(showGreenCheck);
    // Both pictures are needed, since the check picks index 0 or 1; a shorter list leaves the
    // image unchanged.
    if (minimizedWindowStatusImage && imageToShow.size() >= 2)
        minimizedWindowStatusImage->sprite = imageToShow[showGreenCheck ? 1 : 0];
    if (loadingCircle) {
        loadingCircle->SetActive(!showGreenCheck);
        if (showGreenCheck) loadingCircle->transform->SetLocalEulerAngles(engine::Vector3(0.0f, 0.0f, 0.0f));
    }
    SetCancelInteractable(cancelInteractable);
}

void Simple1V1BackendMatchmakingUI::SetFindMatchProgressPanelVisibilities(bool show) {
    if (FindMatchProgressPanel) FindMatchProgressPanel->SetActive(show);
    SetCancelInteractable(show);
    // A counter left from an earlier search is stopped first, so that two do not advance
    // currentWaitTime together.
    StopCoroutine(matchmakingTimeElapsedRoutine);
    if (show && gameObject->IsActiveInHierarchy()) matchmakingTimeElapsedRoutine = StartCoroutine(CountElapsedTime());
}

void Simple1V1BackendMatchmakingUI::SetCancelMatchMakingButtonToFalse() { SetCancelInteractable(false); }

void Simple1V1BackendMatchmakingUI::SetCancelInteractable(bool interactable) {
    if (CancelMatchMakingButton) CancelMatchMakingButton->interactable = interactable;
}

engine::Routine Simple1V1BackendMatchmakingUI::CloseAfter(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    // Only the progress panel is hidden. The object itself stays active, so the next search can
    // start its coroutines again.
    if (FindMatchProgressPanel) FindMatchProgressPanel->SetActive(false);
    for (const engine::Ref<engine::Text>& label : MatchStatusText)
        if (label) label->SetText("");
    SetCancelInteractable(true);
}

engine::Routine Simple1V1BackendMatchmakingUI::CountElapsedTime() {
    // Counts from 1, so the default limit of 120 takes 119 waits of one second: the label runs
    // from 1 to 119 and the loop ends at 120.
    currentWaitTime = 1.0f;
    while (currentWaitTime < maxMatchWaitTime) {
        if (matchMakingTimeElapsedText)
            matchMakingTimeElapsedText->SetText("Time Elapsed: " + engine::NumberText::ToString(currentWaitTime) +
                                                " secs");
        co_await engine::WaitForSeconds(1.0f);
        currentWaitTime += 1.0f;
    }
    // The search is cancelled first, so no ticket or poll outlives the time-out.
    if (Simple1V1BackendMatchmaking* matchmaking = Simple1V1BackendMatchmaking::Instance())
        matchmaking->ChangeMatchmakingState(MatchmakingState::CancelMatching);
    // Comes after the cancel, which sets its own text, so that the time-out message is the one
    // left showing.
    SetMatchStatusText("Matchmaking Time out", 2.0f, false, true, false);
}

} // namespace Tallowick::Wrenfall
