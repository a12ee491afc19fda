// The movement of the three control styles, the gun joystick and the hit tests.
#include "combat/weapons/WeaponMetrics.hpp"
#include "core/input/InputManager.hpp"
#include "core/input/LeftClickHandler.hpp"
#include "core/input/RightClickHandler.hpp"
#include "core/player/PlayerController.hpp"
#include "engine/Debug.hpp"
#include "engine/LayerMask.hpp"
#include "engine/Quaternion.hpp"
#include "engine/content/Instantiate.hpp"
#include "engine/input/Input.hpp"
#include "engine/resources/ObjectTemplate.hpp"
#include "engine/resources/Resources.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/EventTrigger.hpp"

namespace Tallowick::Wrenfall {

using engine::Input;
using engine::Touch;
using engine::TouchPhase;
using engine::Vector2;
using engine::Vector3;
using ControlType = InputManager::ControlType;

namespace {
// The knob must stay the second child of the joystick widget, since it is found by index and not
// by name.
constexpr int kKnobChild = 1;
constexpr float kDegreesPerRadian = 57.29578f;
// Pixels by which JoystickAngle draws its point back from the touch towards the centre.
constexpr float kKnobStep = 0.6f;
const Vector3 kLeft{-1.0f, 0.0f, 0.0f};
const Vector3 kRight{1.0f, 0.0f, 0.0f};

Vector3 At(const Touch& touch) { return {touch.position.x, touch.position.y, 0.0f}; }

bool Ended(const Touch& touch) { return touch.phase == TouchPhase::Ended; }

// Ignores z, so the depth of a widget's position cannot add to a distance measured on the screen.
float PlanarDistance(Vector3 a, Vector3 b) { return Vector2::Distance({a.x, a.y}, {b.x, b.y}); }

Vector3 PlanarDirection(Vector3 from, Vector3 to) { return Vector3(to.x - from.x, to.y - from.y, 0.0f).Normalized(); }

// `towards`, pulled back to the knob's reach from `start`.
Vector3 KnobPoint(Vector3 start, Vector3 towards) {
    // The offset is cut to knobReach and keeps its direction: a point 150 pixels right of start
    // gives 100 pixels right, one 60 pixels away is returned unchanged.
    return start + Vector3::ClampMagnitude(towards - start, InputManager::knobReach);
}

void PlaceKnob(engine::GameObject& joystick, Vector3 start, Vector3 towards) {
    if (engine::Transform* knob = joystick.transform->GetChild(kKnobChild))
        knob->SetPosition(KnobPoint(start, towards));
}
} // namespace

// Looks at touches 0 and 1 only. Touch 0 moves the character if it is in the left half while the
// joystick is held; otherwise touch 1 may, so a thumb that aims first does not block the one that
// moves. On a 1920 pixel screen the line is 960: with touch 0 at x 1200 and touch 1 at x 300,
// moving becomes 1.
void InputManager::JoystickMove() {
    // Keyboard play moves the character itself.
    if (Input::GetKey(engine::KeyCode::A) || Input::GetKey(engine::KeyCode::D)) return;
    _touchCount = Input::GetTouchCount();
    const Vector3 centre = _joystick1 ? _joystick1->transform->GetPosition() : Vector3::zero;
    const float line = static_cast<float>(HalfScreenLine());

    if (_touchCount > 0) {
        int moving = -1;
        if (Input::GetTouch(0).position.x < line && _isTouchingMovementJoystick) {
            moving = 0;
        } else if (_touchCount >= 2 && _isTouchingMovementJoystick) {
            if (Input::GetTouch(1).position.x >= line) return;
            moving = 1;
        }
        if (moving >= 0) {
            const Touch touch = Input::GetTouch(moving);
            // A new touch only centres the knob; movement starts with a later phase of the same
            // touch.
            if (touch.phase == TouchPhase::Began) {
                ShowMovementJoystick(centre, centre);
            } else {
                // The knob gets the drawn-back point, but Movement gets the raw touch, so speed
                // depends on the finger's real distance even where the knob has reached its limit.
                const Vector3 knob = JoystickAngle(centre, At(touch), false);
                ShowMovementJoystick(centre, knob);
                Movement(At(touch), centre);
            }
            // Cleared after the last move, so the next call takes one of the stopping paths below.
            if (Ended(touch)) _isTouchingMovementJoystick = false;
            return;
        }
        // There are touches, but none steers: the swing is set to neutral and the knob centred
        // before the character stops.
        if (PlayerOnBalloon()) Player()->Swinging(0);
        ShowMovementJoystick(centre, centre);
        StopMoving();
        return;
    }

    if (PlayerOnBalloon()) Player()->Swinging(0);
    // With no touch left the hold is dropped even if no Ended phase was seen here.
    _isTouchingMovementJoystick = false;
    ShowMovementJoystick(centre, centre);
    if (!IsVehicle) StopMoving();
}

// The distance from centre to touch picks the gait. With the centre at (200, 200), a touch at
// (290, 200) is 90 away and runs with (1, 0); one at (250, 200) is 50 away and walks with (0.5,
// 0); one at (210, 200) stops. On a balloon the distance does not matter, only the side of the
// centre.
void InputManager::Movement(Vector3 aimAngle, Vector3 offset) {
    PlayerController* player = Player();
    if (!player) return;
    const float distance = PlanarDistance(aimAngle, offset);
    if (player->GetIsOnBalloon()) {
        int direction = 1;
        if (aimAngle.x < offset.x) {
            direction = -1;
        } else if (aimAngle.x == 0.0f) {
            direction = 0;
        }
        player->Swinging(direction);
    } else if (distance > runDistance) {
        player->SetRunning(PlanarDirection(offset, aimAngle), true);
    } else if (distance > walkDistance && distance < runDistance) {
        player->SetWalking(PlanarDirection(offset, aimAngle) * 0.5f, true);
    } else if (distance < walkDistance) {
        // Both inputs are cleared along with the animations, because the last gait may have been
        // either one.
        ClearMoveAnimations();
        player->SetRunning(Vector3::zero, false);
        player->SetWalking(Vector3::zero, false);
    }
}

void InputManager::ButtonMove() {
    if (IsVehicle) return;
    PlayerController* player = Player();
    if (!player) return;
    // The handlers are looked up on every call; a missing object or handler counts as not held.
    const auto* left = _leftMoveObject ? _leftMoveObject->GetComponent<LeftClickHandler>() : nullptr;
    const auto* right = _rightMoveObject ? _rightMoveObject->GetComponent<RightClickHandler>() : nullptr;
    const bool leftHeld = left && left->isHeld;
    const bool rightHeld = right && right->isHeld;
    // On the ground left wins when both buttons are held. On a balloon both calls are made, left
    // first.
    if (player->GetIsOnBalloon()) {
        if (leftHeld) player->Swinging(-1);
        if (rightHeld) player->Swinging(1);
    } else if (leftHeld) {
        player->SetRunning(kLeft, true);
    } else if (rightHeld) {
        player->SetRunning(kRight, true);
    } else {
        player->SetRunning(Vector3::zero, false);
        ClearMoveAnimations();
    }
}

// First the slider's present value drives the character, then the pointer is checked for a hold or
// release. A reset to 0 at the end therefore reaches the character on the next call.
void InputManager::SliderMove() {
    auto* slider = _handleObject ? _handleObject->GetComponent<engine::Slider>() : nullptr;
    if (!slider) return;
    const float v = slider->GetValue();
    if (PlayerController* player = Player()) {
        if (player->GetIsOnBalloon()) {
            if (v < -0.2f) player->Swinging(-1);
            if (v > 0.2f) player->Swinging(1);
        } else if (v > -0.5f && v < -0.2f) {
            // Sign gives the side and size the gait: -0.3 walks left with x at -0.5, 0.7 runs
            // right, 0.1 falls in the dead zone and stops.
            player->SetWalking(kLeft * 0.5f, true);
        } else if (v < -0.5f) {
            player->SetRunning(kLeft, true);
        } else if (v > 0.2f && v < 0.5f) {
            player->SetWalking(kRight * 0.5f, true);
        } else if (v > 0.5f) {
            player->SetRunning(kRight, true);
        } else if (v > -0.2f && v < 0.2f) {
            ClearMoveAnimations();
            player->SetRunning(Vector3::zero, false);
        }
    }

    const int touches = Input::GetTouchCount();
    bool hit = false;
    if (touches == 0) {
        const Vector3 mouse = Input::GetMousePosition();
        hit = CheckSliderTouched({mouse.x, mouse.y});
    } else {
        for (int i = 0; i < touches; ++i) {
            hit = CheckSliderTouched(Input::GetTouch(i).position);
            if (hit) _touchUsingSlider = i;
        }
    }
    // Once claimed, the slider stays held when the pointer slides off it; only the release test
    // below ends the hold.
    if (hit && !_isUsingSlider) _isUsingSlider = true;

    if (!_isUsingSlider) {
        // Springs back to the centre.
        slider->SetValue(0.0f);
        return;
    }
    // With touches present, the phase of the touch that claimed the slider decides, otherwise the
    // left mouse button. A mouse that merely hovers claims the slider and loses it again in the
    // same call.
    const bool released = touches > 0 ? Ended(Input::GetTouch(_touchUsingSlider)) : !Input::GetMouseButton(0);
    if (released) {
        _isUsingSlider = false;
        slider->SetValue(0.0f);
    }
}

void InputManager::ShowMovementJoystick(Vector3 startPos, Vector3 towardsPos) {
    if (!_joystick1) return;
    if (controlTypeToUse == ControlType::JOYSTICK) {
        _joystick1->SetActive(true);
        // The base moves before its knob: the knob is its child, and moving the base afterwards
        // would carry the knob away from its point.
        _joystick1->transform->SetPosition(startPos);
        PlaceKnob(*_joystick1, startPos, towardsPos);
    } else if (controlTypeToUse == ControlType::SLIDER) {
        if (engine::Transform* handle = _joystick1->transform->Find(_handlePathName)) {
            // The handle keeps its own height and follows only x, so it cannot leave its track
            // vertically.
            posY = handle->GetPosition().y;
            handle->SetPosition({towardsPos.x, posY, 0.0f});
        }
    }
}

Vector3 InputManager::JoystickAngle(Vector3 thumbPos, Vector3 tapPos, bool isShoot) {
    const float distance = PlanarDistance(tapPos, thumbPos);
    const Vector3 point = Vector3::MoveTowards(tapPos, thumbPos, std::min(distance, kKnobStep));
    if (isShoot && !IsVehicle) {
        const PlayerController* player = Player();
        // While the player has this emblem the gun gets no aim, though the knob still follows the
        // touch.
        const bool dashing = player && player->HasEmblem(Enumerators::EmblemTypes::SUPERMAN_DASH);
        WeaponMetrics* gun = dashing ? nullptr : PlayerGun();
        // The gun receives a unit direction and the full distance: centre (1700, 200) and touch
        // (1700, 350) give (0, 1) and 150.
        if (gun) gun->SetFingerPos(PlanarDirection(thumbPos, tapPos), distance);
    }
    return point;
}

// Without a gun in hand it returns before touching the widget. Otherwise it takes the first
// acceptable one of touches 0 and 1, shows the knob and, through JoystickAngle, aims.
void InputManager::JoystickShoot() {
    if (!UseGunJoystick) return;
    WeaponMetrics* gun = PlayerGun();
    if (!gun) return;
    _touchCount = Input::GetTouchCount();
    const auto hideGunJoystick = [this] {
        if (_joystick2) _joystick2->SetActive(false);
        if (!IsVehicle && Player()) Player()->StopShooting();
    };
    if (_touchCount == 0) {
        gun->SetToShoot(false);
        hideGunJoystick();
        return;
    }

    const float line = static_cast<float>(HalfScreenLine());
    // The hit test keeps presses on buttons in the right half from aiming the gun.
    const auto accepted = [&](const Touch& touch) {
        return touch.position.x > line && CheckValidTouch(touch.position);
    };
    Touch touch = Input::GetTouch(0);
    if (!accepted(touch)) {
        if (_touchCount < 2) {
            hideGunJoystick();
            return;
        }
        touch = Input::GetTouch(1);
        if (!accepted(touch)) return;
    }

    // A touch that has just begun shows the knob at rest and skips JoystickAngle, so it does not
    // change the aim yet.
    const Vector3 knob =
        touch.phase == TouchPhase::Began ? _joystick2Position : JoystickAngle(_joystick2Position, At(touch), true);
    ShowGunJoystick(_joystick2Position, knob);
    if (Ended(touch)) gun->SetToShoot(false);
}

// The widget is created on first use and then kept; JoystickShoot only hides it, so later calls
// switch it on again.
void InputManager::ShowGunJoystick(Vector3 startPos, Vector3 towardsPos) {
    if (!_joystick2) {
        auto authored = engine::Resources::Load<engine::ObjectTemplate>(_gunJoystickUIPath);
        if (!authored) {
            engine::Debug::LogError("No gun joystick template at " + _gunJoystickUIPath);
            return;
        }
        // Beside the movement widget, so it is drawn on the input canvas.
        engine::Transform* canvas = _joystickObject ? _joystickObject->transform->GetParent() : nullptr;
        _joystick2 = engine::Instantiate(authored, startPos, engine::Quaternion::identity, canvas);
        if (!_joystick2) return;
        // A template cannot name this manager: its presses are bound here.
        auto* trigger = _joystick2->GetComponent<engine::EventTrigger>();
        if (!trigger) trigger = _joystick2->AddComponent<engine::EventTrigger>();
        // The listeners hold a reference they test on each event, so a press does nothing once the
        // manager is gone.
        engine::Ref<InputManager> self(this);
        trigger->AddListener(engine::EventTriggerType::PointerDown, [self](engine::PointerEventData&) {
            if (self) self->GunJoystickPressed(true);
        });
        trigger->AddListener(engine::EventTriggerType::PointerUp, [self](engine::PointerEventData&) {
            if (self) self->GunJoystickPressed(false);
        });
    } else {
        _joystick2->SetActive(true);
    }
    PlaceKnob(*_joystick2, startPos, towardsPos);
}

bool InputManager::CheckSliderTouched(Vector2 point) const {
    if (!_handleObject) return false;
    for (const engine::RaycastResult& hit : engine::EventSystem::RaycastGraphics(point)) {
        if (hit.gameObject == _handleObject) return true;
    }
    return false;
}

bool InputManager::CheckValidTouch(Vector2 point) const {
    // Looked up once, on the first call, and shared by all input managers.
    static const int uiLayer = engine::LayerMask::NameToLayer("UI");
    for (const engine::RaycastResult& hit : engine::EventSystem::RaycastGraphics(point)) {
        // One graphic on that layer is enough to refuse the touch, at whatever depth; a point with
        // no graphics is accepted.
        if (hit.layer == uiLayer) return false;
    }
    return true;
}

} // namespace Tallowick::Wrenfall
