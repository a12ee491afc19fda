/*
 * Runs a timed show-and-hide cycle for a message panel as a chain of coroutines. PopUp, called by
 * the enter event or by name as an operation, starts PopUpRoutine, which grows the panel and then
 * starts PopOutRoutine to wait and hide it. Two flags guard the chain: _canPopOut opens once after
 * Start, and _readyToAnimate is down while a cycle runs.
 */
#include "levels/hazards/PopUpMessage.hpp"

#include "engine/Debug.hpp"
#include "engine/GameObject.hpp"
#include "engine/Time.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "engine/ui/Text.hpp"
#include "levels/hazards/PlayerEnterEvent.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<PopUpMessage>("PopUpMessage")
                              .Field("popUpAnimator", &PopUpMessage::popUpAnimator)
                              .Field("_messageRectTransform", &PopUpMessage::_messageRectTransform)
                              .Field("_timeVisible", &PopUpMessage::_timeVisible)
                              .Field("_scaleTime", &PopUpMessage::_scaleTime)
                              .Field("_messageToDisplay", &PopUpMessage::_messageToDisplay);
} // namespace

PopUpMessage::PopUpMessage() {
    RegisterOperation("PopUp", [this] { PopUp(); });
}

void PopUpMessage::Start() {
    if (popUpAnimator) {
        popUpAnimator->ResetTrigger("ShowTutorialPopUp");
        popUpAnimator->ResetTrigger("HideTutorialPopUp");
    }
    _playerEnterEvent = GetComponent<PlayerEnterEvent>();
    if (_playerEnterEvent)
        listener_ = _playerEnterEvent->onTriggered.AddListener([this] { PopUp(); });
    else
        engine::Debug::Log("PopUpMessage: no PlayerEnterEvent on " + gameObject->name + "; it never shows");
    if (_messageRectTransform) {
        if (auto* label = _messageRectTransform->GetComponentInChildren<engine::Text>(true))
            label->SetText(_messageToDisplay);
    }
    StartCoroutine(AllowPopOut());
}

void PopUpMessage::OnDestroy() {
    // The listener captures this, so it must be removed before the component goes away.
    if (_playerEnterEvent) _playerEnterEvent->onTriggered.RemoveListener(listener_);
}

engine::Routine PopUpMessage::AllowPopOut() {
    // Until this wait ends, PopUpRoutine returns at once, so an entry at that moment is dropped
    // and not queued.
    co_await engine::WaitForSeconds(0.0f);
    _canPopOut = true;
}

void PopUpMessage::PopUp() {
    if (_readyToAnimate) StartCoroutine(PopUpRoutine());
}

void PopUpMessage::SetTriggers(const char* set, const char* reset) {
    if (!popUpAnimator) return;
    popUpAnimator->SetTrigger(set);
    // Clearing the opposite trigger keeps a stale request from undoing the one just set.
    popUpAnimator->ResetTrigger(reset);
}

engine::Routine PopUpMessage::PopUpRoutine() {
    if (!_canPopOut) co_return;
    engine::Debug::Log("Pop panel up!");
    SetTriggers("ShowTutorialPopUp", "HideTutorialPopUp");
    _readyToAnimate = false;
    if (_messageRectTransform) {
        // The reference is tested again after each yield because the panel may be gone by the next
        // frame.
        while (_messageRectTransform && _messageRectTransform->GetLocalScale().x < 1.0f) {
            // _scaleTime is the time for one whole unit of scale: with 1.0, growing from 0.8 to
            // 1.0 takes about 0.2 seconds.
            const float grow = engine::Time::deltaTime / _scaleTime;
            const engine::Vector3 scale = _messageRectTransform->GetLocalScale();
            _messageRectTransform->SetLocalScale({scale.x + grow, scale.y + grow, 1.0f});
            co_yield nullptr;
        }
    }
    StartCoroutine(PopOutRoutine());
}

engine::Routine PopUpMessage::PopOutRoutine() {
    if (!_canPopOut) co_return;
    co_await engine::WaitForSeconds(_timeVisible);
    engine::Debug::Log("Pop panel out!");
    SetTriggers("HideTutorialPopUp", "ShowTutorialPopUp");
    // The scale must drop below 1, or the growth loop would end at once on the next showing.
    if (_messageRectTransform) _messageRectTransform->SetLocalScale({kHiddenScale, kHiddenScale, 1.0f});
    _readyToAnimate = true;
}

} // namespace Tallowick::Wrenfall
