/*
 * Turns on-screen controls, touches and the mouse into calls on the player character and its gun.
 * The constructor registers the button methods as named operations; some act at once, others only
 * record state. FixedUpdate does the steady work from that state: it finds the character by tag,
 * applies a changed control style, runs that style's movement and the gun joystick, and closes the
 * jump window. A coroutine follows a held shoot button until release. The character and gun may be
 * absent, so they are tested before use.
 */
#include "core/input/InputManager.hpp"

#include "combat/weapons/WeaponMetrics.hpp"
#include "core/emblems/EmblemController.hpp"
#include "core/inventory/PlayerInventory.hpp"
#include "core/player/PlayerController.hpp"
#include "engine/Time.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "engine/input/Input.hpp"
#include "engine/render/Screen.hpp"
#include "engine/ui/EventTrigger.hpp"
#include "multiplayer/ClientGameManager.hpp"

namespace Tallowick::Wrenfall {

using engine::Input;
using engine::Vector3;
using ControlType = InputManager::ControlType;

namespace {
// Shown under a fresh touch in the lower left in the joystick style.
constexpr int kTouchMarkerChild = 6;

const auto styles = engine::RegisterEnum<ControlType>(
    {{"JOYSTICK", ControlType::JOYSTICK}, {"BUTTONS", ControlType::BUTTONS}, {"SLIDER", ControlType::SLIDER}});

const auto registration = engine::Register<InputManager>("InputManager")
                              .Field("controlTypeToUse", &InputManager::controlTypeToUse)
                              .Field("_noOfShootingAngles", &InputManager::_noOfShootingAngles)
                              .Field("_timeToCheckforDoubleJump", &InputManager::_timeToCheckforDoubleJump)
                              .Field("_doubleClickThreshold", &InputManager::_doubleClickThreshold)
                              .Field("_shootButtonSlider", &InputManager::_shootButtonSlider)
                              .Field("_inputCanvasObject", &InputManager::_inputCanvasObject)
                              .Field("_joystickObject", &InputManager::_joystickObject)
                              .Field("_leftMoveObject", &InputManager::_leftMoveObject)
                              .Field("_rightMoveObject", &InputManager::_rightMoveObject)
                              .Field("_handleObject", &InputManager::_handleObject)
                              .Field("_gunJoystickObjectName", &InputManager::_gunJoystickObjectName)
                              .Field("_playerTagName", &InputManager::_playerTagName)
                              .Field("_gunJoystickUIPath", &InputManager::_gunJoystickUIPath)
                              .Field("_handlePathName", &InputManager::_handlePathName)
                              .Field("UseGunJoystick", &InputManager::UseGunJoystick);

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

} // namespace

// Climbs from each manager through its parents, so a manager sitting on the root itself counts as
// well as one deep below it.
bool InputManager::AnyUnder(const engine::GameObject& root) {
    for (const InputManager* manager : engine::InstanceRegistry<InputManager>::All())
        for (const engine::Transform* t = manager->transform; t; t = t->GetParent())
            if (t->gameObject == &root) return true;
    return false;
}

InputManager::InputManager() {
    RegisterOperation("JumpButton", [this] { JumpButton(); });
    RegisterOperation("ShootButton", [this](bool set) { ShootButton(set); });
    RegisterOperation("MeleeButton", [this] { MeleeButton(); });
    RegisterOperation("GunJoystickPressed", [this](bool isTrue) { GunJoystickPressed(isTrue); });
    RegisterOperation("SetUseGunJoystick", [this] { SetUseGunJoystick(); });
    RegisterOperation("PauseButton", [this] { PauseButton(); });
    RegisterOperation("InventoryButton", [this] { InventoryButton(); });
    RegisterOperation("SetClassicLayout", [this] { SetClassicLayout(); });
    RegisterOperation("SetSimpleLayout", [this] { SetSimpleLayout(); });
    RegisterOperation("SetTouchLayout", [this] { SetTouchLayout(); });
    RegisterOperation("SetIsVehicle", [this](bool vehicle) { SetIsVehicle(vehicle); });
    RegisterOperation("JoystickPressed", [this](bool isTrue) { JoystickPressed(isTrue); });
}

// The last manager to wake becomes the shared instance.
void InputManager::Awake() { instance = this; }

void InputManager::Start() {
    // Read before the style is set up below, because the touch zone there is measured against the
    // screen size. The values are not refreshed by a later call in Start.
    screenWidth = static_cast<float>(engine::Screen::width);
    screenHeight = static_cast<float>(engine::Screen::height);

    if (_inputCanvasObject) {
        HandleControlTypeInitialisation();
        if (_joystickObject) {
            auto* trigger = _joystickObject->GetComponent<engine::EventTrigger>();
            if (!trigger) trigger = _joystickObject->AddComponent<engine::EventTrigger>();
            // The listener holds a Ref and tests it instead of using a bare this, so an event that
            // arrives after the manager is gone does nothing.
            engine::Ref<InputManager> self(this);
            trigger->AddListener(engine::EventTriggerType::PointerEnter, [self](engine::PointerEventData&) {
                if (self) self->JoystickPressed(true);
            });
        }
        // The joystick is preferred whatever the style, with the left move button as the fallback;
        // FixedUpdate picks the object that fits the style when the style changes.
        _joystick1 = _joystickObject ? _joystickObject : _leftMoveObject;
        _inputCanvasObject->SetActive(false);
    }

    if (_joystick1) {
        _joystickPosition = _joystick1->transform->GetPosition();
        // The position is taken first, as the rest point of the control, and then the object is
        // shown only in the joystick style.
        _joystick1->SetActive(controlTypeToUse == ControlType::JOYSTICK);
    }

    _joystick2 = engine::GameObject::Find(_gunJoystickObjectName);
    if (_joystick2) {
        _joystick2Position = _joystick2->transform->GetPosition();
        if (UseGunJoystick) ShowGunJoystick(_joystick2Position, _joystick2Position);
    }

    _playerObject = engine::GameObject::FindWithTag(_playerTagName);
}

void InputManager::Update() {}

void InputManager::FixedUpdate() {
    // The story canvas outlives a level; in a match its avatar answers to the match's own input manager.
    if (ClientGameManager::Instance()) return;
    if (!IsVehicle) {
        // While the character is missing, a step only searches for it; even when the search
        // succeeds, input waits for the next step. In vehicle mode this block is skipped and the
        // earlier references stay in place.
        if (!_playerObject) {
            _playerObject = engine::GameObject::FindWithTag(_playerTagName);
            return;
        }
        // Fetched again each step, so the references follow a character that was replaced.
        _playerControllerReference = _playerObject->GetComponent<PlayerController>();
        EmblemControllerReference = _playerObject->GetComponent<EmblemController>();
        PlayerTransformReference = _playerObject->transform;
    }

    // The layout methods only change controlTypeToUse; this comparison notices it and does the
    // switching once per change.
    if (controlTypeToUse != lastControlTypeToUse) {
        HandleControlTypeInitialisation();
        if (_inputCanvasObject) {
            switch (controlTypeToUse) {
                case ControlType::JOYSTICK:
                    _joystick1 = _joystickObject;
                    break;
                case ControlType::SLIDER:
                    _joystick1 = _handleObject;
                    break;
                case ControlType::BUTTONS:
                    _joystick1 = _leftMoveObject;
                    break;
            }
            // The button style has no rest point to measure from, so the last stored position is
            // kept.
            if (controlTypeToUse != ControlType::BUTTONS && _joystick1) {
                _joystickPosition = _joystick1->transform->GetPosition();
            }
        }
        lastControlTypeToUse = controlTypeToUse;
    }

    switch (controlTypeToUse) {
        case ControlType::JOYSTICK:
            JoystickMove();
            break;
        case ControlType::BUTTONS:
            ButtonMove();
            break;
        case ControlType::SLIDER:
            SliderMove();
            break;
    }

    if (UseGunJoystick) JoystickShoot();

    // Every press inside the window makes one jump call: a double jump for two or more.
    if (_startCheckForDoubleJump) {
        // The window is counted in fixed steps from the first press, so even a single press jumps
        // only once the window has run out. With a window of 0.2 s, presses at 0 s and 0.1 s end
        // in one Jump(true), and one press alone in Jump(false).
        if (_doubleJumpTimer < _timeToCheckforDoubleJump) {
            _doubleJumpTimer += engine::Time::fixedDeltaTime;
        } else {
            if (PlayerController* player = Player()) player->Jump(tapCount > 1);
            _startCheckForDoubleJump = false;
        }
    } else {
        // With no window open, both stay at zero, so the next press starts with a full window and
        // a count of 1.
        _doubleJumpTimer = 0.0f;
        tapCount = 0;
    }
}

// ---------------------------------------------------------------- styles

void InputManager::HandleControlTypeInitialisation() {
    // Shows the objects of the current style and hides those of the others. Without the canvas
    // nothing is switched.
    if (!_inputCanvasObject) return;
    switch (controlTypeToUse) {
        case ControlType::JOYSTICK: {
            SetActive(_joystickObject, true);
            SetActive(_leftMoveObject, false);
            SetActive(_rightMoveObject, false);
            SetActive(_handleObject, false);
            // The rest of the joystick case needs a finger on the screen; with a mouse only the
            // objects are switched.
            if (Input::GetTouchCount() < 1) break;
            const engine::Touch first = Input::GetTouch(0);
            engine::Transform* marker = _inputCanvasObject->transform->GetChild(kTouchMarkerChild);
            // The touch must begin in the lower half and the left two sevenths of the screen: at
            // 1920 by 1080 that means x below about 548 and y below 540.
            if (first.phase == engine::TouchPhase::Began && first.position.y < screenHeight * 0.5f &&
                first.position.x < screenWidth / 3.5f) {
                if (marker) marker->gameObject->SetActive(true);
                if (_joystick1) {
                    const engine::Camera* camera = engine::Camera::GetMain();
                    // The joystick takes the camera's depth, or 0 without a camera, as a touch has
                    // only x and y.
                    const float z = camera ? camera->transform->GetPosition().z : 0.0f;
                    _joystick1->transform->SetPosition({first.position.x, first.position.y, z});
                }
            }
            if (first.phase == engine::TouchPhase::Ended && marker) marker->gameObject->SetActive(false);
            break;
        }
        case ControlType::SLIDER:
            SetActive(_joystickObject, false);
            SetActive(_leftMoveObject, false);
            SetActive(_rightMoveObject, false);
            SetActive(_handleObject, true);
            break;
        case ControlType::BUTTONS:
            SetActive(_joystickObject, false);
            SetActive(_leftMoveObject, true);
            SetActive(_rightMoveObject, true);
            SetActive(_handleObject, false);
            break;
    }
}

// This and the next two methods keep exactly one of the three layout flags true. They leave the
// objects alone; the next FixedUpdate that gets as far as the style check switches them.
void InputManager::SetClassicLayout() {
    classicLayoutS = true;
    simpleLayoutS = touchLayoutS = false;
    controlTypeToUse = ControlType::JOYSTICK;
}

void InputManager::SetSimpleLayout() {
    simpleLayoutS = true;
    classicLayoutS = touchLayoutS = false;
    controlTypeToUse = ControlType::BUTTONS;
}

void InputManager::SetTouchLayout() {
    touchLayoutS = true;
    classicLayoutS = simpleLayoutS = false;
    controlTypeToUse = ControlType::SLIDER;
}

void InputManager::SetUseGunJoystick() { UseGunJoystick = !UseGunJoystick; }

void InputManager::JoystickPressed(bool isTrue) {
    // A touch is required, so a mouse pointer passing over the joystick does not count as holding
    // it.
    if (Input::GetTouchCount() > 0 && controlTypeToUse == ControlType::JOYSTICK) _isTouchingMovementJoystick = isTrue;
}

// ---------------------------------------------------------------- buttons

void InputManager::JumpButton() {
    // Later presses raise the count but do not restart the timer, so the window always runs from
    // the first one.
    _startCheckForDoubleJump = true;
    ++tapCount;
}

void InputManager::ShootButton(bool set) {
    auto* inventory = _playerObject ? _playerObject->GetComponent<PlayerInventory>() : nullptr;
    WeaponMetrics* gun = inventory ? inventory->GetCurrentWeaponMetrics() : nullptr;
    if (gun) gun->SetToShoot(set);
    // A release only tells the gun to stop; the angle tracking below belongs to the press and ends
    // by itself.
    if (!set) return;
    const int touches = Input::GetTouchCount();
    // The last touch in the list is taken as the finger on the shoot button.
    if (touches > 0) _shootButtonFinger = Input::GetTouch(touches - 1);
    if (gun) StartCoroutine(TrackShootAngle(gun));
    PlayerController* player = Player();
    if (player && !player->isInAir) player->HealthFadeReset();
}

// Steers the gun once per fixed step while the button is held. It takes the gun as a Ref and tests
// it on each round, so the loop ends if the gun goes away in the meantime.
engine::Routine InputManager::TrackShootAngle(engine::Ref<WeaponMetrics> gun) {
    // The slider value is scaled to the angle indices, which run from 0 to the count minus one:
    // with 5 angles, 0.5 gives 0.5 * 4 = 2, the middle, and 1 gives 4. Without a slider, 0.5 is
    // used.
    const float steps = static_cast<float>(_noOfShootingAngles - 1);
    while (gun) {
        const bool touched = Input::GetTouchCount() > 0;
        // With fingers on the screen the stored finger decides; otherwise the left mouse button
        // does, so the same loop serves both.
        const bool released =
            touched ? _shootButtonFinger.phase == engine::TouchPhase::Ended : !Input::GetMouseButton(0);
        if (touched || !released) {
            gun->SetShootAngle((_shootButtonSlider ? _shootButtonSlider->GetValue() : 0.5f) * steps);
        }
        if (released) {
            // On release the gun and the slider both return to the middle, so the next shot starts
            // straight.
            gun->SetShootAngle(middleShootAngle);
            SetShootSlider(0.5f);
            co_return;
        }
        co_await engine::WaitForFixedUpdate{};
    }
}

void InputManager::SetShootSlider(float value) {
    if (_shootButtonSlider) _shootButtonSlider->SetValue(value);
}

void InputManager::MeleeButton() {
    PlayerController* player = Player();
    if (!player) return;
    // On the ground there is no air slam to wait for, so the melee comes at once.
    if (player->grounded) {
        player->Melee(false);
        return;
    }
    // In the air a press only arms; the next press decides between a melee and an air slam.
    const double now = engine::Time::time;
    if (!_oneClick) {
        _oneClick = true;
        _timerDoubleClick = now;
        return;
    }
    const double since = now - _timerDoubleClick;
    // With a threshold of 0.3 s, a second press after 0.2 s is an air slam and disarms. After 0.5
    // s it is a plain melee, and that press also counts as the first of a new pair, since
    // _oneClick stays set and the time moves on. A press exactly on the threshold only moves the
    // time.
    if (since > _doubleClickThreshold) {
        player->Melee(false);
        _timerDoubleClick = now;
    } else if (since < _doubleClickThreshold) {
        player->MeleeAirSlam();
        _oneClick = false;
    } else {
        _timerDoubleClick = now;
    }
}

void InputManager::GunJoystickPressed(bool isTrue) {
    // Does nothing unless the gun joystick is in use and a finger is on the screen.
    if (Input::GetTouchCount() < 1 || !UseGunJoystick) return;
    if (WeaponMetrics* gun = FindObjectOfType<WeaponMetrics>()) gun->SetToShoot(isTrue);
}

// ---------------------------------------------------------------- helpers

void InputManager::ClearMoveAnimations() {
    PlayerController* player = Player();
    // The animator is on the model, the character's first child, so the child count is checked
    // before the child is fetched.
    engine::Transform* model = player && player->transform->ChildCount() > 0 ? player->transform->GetChild(0) : nullptr;
    auto* animator = model ? model->gameObject->GetComponent<engine::Animator>() : nullptr;
    if (!animator) return;
    animator->SetBool(_runningAnimationParameterName, false);
    animator->SetBool(_walkingAnimationParameterName, false);
}

void InputManager::StopMoving() {
    PlayerController* player = Player();
    if (!player) return;
    // Running and walking are separate states on the character, so both are ended, and then the
    // two animator flags are cleared on the model as well.
    player->SetRunning(Vector3::zero, false);
    player->StopRunning();
    player->SetWalking(Vector3::zero, false);
    player->StopWalking();
    ClearMoveAnimations();
}

bool InputManager::PlayerOnBalloon() const {
    const PlayerController* player = Player();
    return player && player->GetIsOnBalloon();
}

WeaponMetrics* InputManager::PlayerGun() const {
    // Looked up by tag on each call instead of through _playerObject, so it also works before
    // FixedUpdate has found the character and in vehicle mode, where that reference is not
    // renewed.
    engine::GameObject* player = engine::GameObject::FindWithTag(_playerTagName);
    return player ? player->GetComponentInChildren<WeaponMetrics>() : nullptr;
}

} // namespace Tallowick::Wrenfall
