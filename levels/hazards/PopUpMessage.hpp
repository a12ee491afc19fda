#pragma once
// A tutorial pop-up shown when the player enters the PlayerEnterEvent on its
// object: the panel grows to full size over `_scaleTime`, stays `_timeVisible`
// seconds, then hides and shrinks back to 0.8 for the next showing. A trigger
// while it shows does nothing.

#include <string>

#include "engine/Behaviour.hpp"
#include "engine/Ref.hpp"
#include "engine/Routine.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/ui/Event.hpp"
#include "engine/ui/RectTransform.hpp"

namespace Tallowick::Wrenfall {

class PlayerEnterEvent;

class PopUpMessage : public engine::Behaviour {
public:
    PopUpMessage();

    // Where a hidden panel starts its next growth.
    static constexpr float kHiddenScale = 0.8f;

    engine::Ref<PlayerEnterEvent> _playerEnterEvent;
    engine::Ref<engine::Animator> popUpAnimator;
    // The message panel; its text label shows `_messageToDisplay`.
    engine::Ref<engine::RectTransform> _messageRectTransform;
    float _timeVisible = 2.0f;
    float _scaleTime = 1.0f;
    std::string _messageToDisplay;
    bool _readyToAnimate = true;
    bool _canPopOut = false;

    void Start() override;
    void OnDestroy() override;
    void PopUp();

private:
    engine::Routine AllowPopOut();
    engine::Routine PopUpRoutine();
    engine::Routine PopOutRoutine();
    void SetTriggers(const char* set, const char* reset);

    engine::ListenerId listener_ = 0;
};

} // namespace Tallowick::Wrenfall
