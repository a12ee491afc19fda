/*
 * Update reads the keys once a frame and FixedUpdate runs the chosen control style once a physics
 * step; both first refresh the avatar and stop unless the match is running. The keys go through
 * Movement, which turns a pull into a direction and a strength, while buttons and slider leave
 * their result in the avatar's input for RequestStoryMove to send. On a balloon a pull becomes a
 * swing instead. Jump taps are gathered over a short window and sent as one request.
 */
#include "multiplayer/ClientInputManager.hpp"

#include "combat/weapons/WeaponMetrics.hpp"
#include "engine/Debug.hpp"
#include "engine/Time.hpp"
#include "engine/Vector2.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "engine/input/Input.hpp"
#include "multiplayer/ClientGameManager.hpp"
#include "multiplayer/ClientPlayerController.hpp"

namespace Tallowick::Wrenfall {

using engine::Input;
using engine::KeyCode;
using engine::Vector3;

namespace {
const auto registration = engine::Register<ClientInputManager>("ClientInputManager").Base<InputManager>();

// A key press is a joystick pushed this far: a full run.
constexpr float kKeyReach = 100.0f;
} // namespace

// A player reference that is not a networked avatar fails the cast, and the coordinator's local
// player takes its place.
void ClientInputManager::RefreshAvatar() {
    auto* avatar = dynamic_cast<ClientPlayerController*>(_playerControllerReference.Get());
    if (!avatar) {
        const ClientGameManager* match = ClientGameManager::Instance();
        avatar = match ? match->LocalPlayer() : nullptr;
    }
    // Written even when null, so Running and the gun lookup stop as soon as there is no avatar.
    // The inherited references below keep their last values in that case.
    networkedPlayerReference = avatar;
    if (!avatar) return;
    // The story readers and buttons work on these.
    _playerControllerReference = avatar;
    _playerObject = avatar->gameObject;
    PlayerTransformReference = avatar->transform;
}

bool ClientInputManager::Running() const {
    const ClientGameManager* match = ClientGameManager::Instance();
    const ClientPlayerController* avatar = networkedPlayerReference.Get();
    return match && match->isGameStarted && !match->isGameEnded && avatar && !avatar->IsDead();
}

void ClientInputManager::Update() {
    RefreshAvatar();
    if (!Running()) return;
    // Z is tested first, so holding both keys moves left.
    if (Input::GetKey(KeyCode::Z)) {
        Movement({-kKeyReach, 0.0f, 0.0f}, Vector3::zero);
    } else if (Input::GetKey(KeyCode::C)) {
        Movement({kKeyReach, 0.0f, 0.0f}, Vector3::zero);
    }
}

void ClientInputManager::FixedUpdate() {
    RefreshAvatar();
    if (!Running()) return;
    // Has to come before the switch, so that a newly chosen style has its widget in place when its
    // reader runs.
    SwitchControlStyle();
    switch (controlTypeToUse) {
        case ControlType::JOYSTICK:
            JoystickMove();
            break;
        case ControlType::BUTTONS:
            // The reader fills the input that the request then sends; the other way round, each
            // step would send the input of the step before.
            ButtonMove();
            RequestStoryMove();
            break;
        case ControlType::SLIDER:
            SliderMove();
            RequestStoryMove();
            break;
    }
    if (UseGunJoystick) JoystickShoot();
    DoubleJumpWindow();
}

void ClientInputManager::SwitchControlStyle() {
    if (controlTypeToUse == lastControlTypeToUse) return;
    HandleControlTypeInitialisation();
    if (_inputCanvasObject) {
        const int child = controlTypeToUse == ControlType::JOYSTICK ? joystickChild
                          : controlTypeToUse == ControlType::SLIDER ? sliderChild
                                                                    : buttonChild;
        engine::Transform* widget = _inputCanvasObject->transform->GetChild(child);
        _joystick1 = widget ? widget->gameObject : nullptr;
        if (!_joystick1)
            engine::Debug::LogWarning("The input canvas has no movement widget at child " + std::to_string(child));
        if (_joystick1 && controlTypeToUse != ControlType::BUTTONS)
            _joystickPosition = _joystick1->transform->GetPosition();
    }
    // Recorded even when the canvas or the widget is missing, so the warning comes once per switch
    // and not every physics step. The widget is not looked up again until the style changes.
    lastControlTypeToUse = controlTypeToUse;
}

void ClientInputManager::RequestStoryMove() {
    ClientPlayerController* avatar = networkedPlayerReference.Get();
    // On a balloon the readers swing, which requests its own movement.
    if (!avatar || avatar->GetIsOnBalloon()) return;
    avatar->NetworkMove(avatar->input.x, avatar->input.y);
}

// Waits out the window before sending, because the first tap alone cannot tell a single jump from
// a double one. With a step of 0.25 and a window of 0.5, two steps fill the timer and the third
// sends. The step after that resets the timer and the taps.
void ClientInputManager::DoubleJumpWindow() {
    if (!_startCheckForDoubleJump) {
        _doubleJumpTimer = 0.0f;
        tapCount = 0;
        return;
    }
    engine::Debug::Log("Jump");
    if (_doubleJumpTimer < _timeToCheckforDoubleJump) {
        _doubleJumpTimer += engine::Time::fixedDeltaTime;
        return;
    }
    // Used without a null check because FixedUpdate gets here only after Running has seen an
    // avatar. Two or more taps ask for a double jump.
    networkedPlayerReference->NetworkedJump(tapCount > 1);
    _startCheckForDoubleJump = false;
}

void ClientInputManager::Movement(Vector3 aimAngle, Vector3 offset) {
    ClientPlayerController* avatar = networkedPlayerReference.Get();
    if (!avatar) return;
    if (avatar->GetIsOnBalloon()) {
        // Only the side of the pull counts here, not its length; a pull with no sideways part
        // swings with 1.
        avatar->Swinging(aimAngle.x < offset.x ? -1 : 1);
        return;
    }
    // The length is measured separately because normalising loses it. A pull of (60, 80) from zero
    // has length 100 and direction (0.6, 0.8): as a run it sends just that, as a walk (0.3, 0.4).
    const float distance = engine::Vector2::Distance({aimAngle.x, aimAngle.y}, {offset.x, offset.y});
    const Vector3 direction = Vector3(aimAngle.x - offset.x, aimAngle.y - offset.y, 0.0f).Normalized();
    if (distance > runDistance) {
        // Only a run updates this; walking and standing keep the direction of the last run.
        dir = direction;
        avatar->NetworkMove(direction.x, direction.y);
    } else if (distance > walkDistance && distance < runDistance) {
        avatar->NetworkMove(direction.x * 0.5f, direction.y * 0.5f);
    } else if (distance < walkDistance) {
        ClearMoveAnimations();
        // Standing still is requested too, as zero movement, so that the last run or walk request
        // does not stay the latest one.
        avatar->NetworkMove(0.0f, 0.0f);
    }
}

void ClientInputManager::JumpButton() {
    if (Running()) InputManager::JumpButton();
}

void ClientInputManager::ShootButton(bool set) {
    if (Running()) InputManager::ShootButton(set);
}

void ClientInputManager::MeleeButton() {
    if (ClientPlayerController* avatar = networkedPlayerReference.Get()) avatar->NetworkedMelee();
}

void ClientInputManager::GunJoystickPressed(bool isTrue) {
    if (Input::GetTouchCount() < 1 || !UseGunJoystick) return;
    if (WeaponMetrics* gun = PlayerGun()) gun->SetToShoot(isTrue);
}

WeaponMetrics* ClientInputManager::PlayerGun() const {
    const ClientPlayerController* avatar = networkedPlayerReference.Get();
    return avatar ? avatar->gameObject->GetComponentInChildren<WeaponMetrics>() : nullptr;
}

} // namespace Tallowick::Wrenfall
