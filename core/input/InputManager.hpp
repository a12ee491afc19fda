#pragma once
// Turns touches (and, with no touch, the mouse) into calls on the story-mode
// player character: walk, run, swing, jump, melee and air slam, shoot and aim.
// Three control styles move the character: a movement joystick in the left
// half of the screen, two move buttons or a move slider; an optional gun
// joystick in the right half aims and fires the gun in hand. Keyboard play is
// the character's own; the joystick yields to it while A or D is held.
// Screen positions are pixels from the lower-left corner; the input canvas is
// an overlay, so widget and touch positions compare directly. The networked
// input manager derives from this class and replaces the virtual operations
// below, in this slot order (all but the start hook and ButtonMove).

#include <cstdint>
#include <string>

#include "engine/Behaviour.hpp"
#include "engine/GameObject.hpp"
#include "engine/InstanceRegistry.hpp"
#include "engine/Ref.hpp"
#include "engine/Routine.hpp"
#include "engine/Transform.hpp"
#include "engine/Vector2.hpp"
#include "engine/Vector3.hpp"
#include "engine/input/Touch.hpp"
#include "engine/render/Camera.hpp"
#include "engine/ui/Slider.hpp"

namespace Tallowick::Wrenfall {

class EmblemController;
class PlayerController;
class WeaponMetrics;

class InputManager : public engine::Behaviour {
public:
    enum class ControlType : std::int32_t { JOYSTICK = 0, BUTTONS = 1, SLIDER = 2 };

    // Widgets are pulled back to this many pixels from their centre.
    static constexpr float knobReach = 100.0f;
    // Past this a joystick touch runs; between it and walkDistance it walks at half speed.
    static constexpr float runDistance = 80.0f;
    static constexpr float walkDistance = 20.0f;
    // The shoot angle of a released shoot button: the middle of the 17 angles.
    static constexpr float middleShootAngle = 8.0f;

    // The newest input manager.
    static inline engine::Ref<InputManager> instance;
    // The style last chosen by the layout operations (the settings screen highlights it).
    static inline bool classicLayoutS = false;
    static inline bool simpleLayoutS = false;
    static inline bool touchLayoutS = false;

    InputManager();

    // ---- fields, in declaration order
    float screenWidth = 0.0f;
    float screenHeight = 0.0f;
    ControlType controlTypeToUse = ControlType::JOYSTICK;
    // The style the widgets were last set up for.
    ControlType lastControlTypeToUse = ControlType::JOYSTICK;
    engine::Ref<PlayerController> _playerControllerReference;
    // Resting positions of the movement widget and of the gun joystick.
    engine::Vector3 _joystickPosition;
    engine::Vector3 _joystick2Position;
    bool _isUsingSlider = false;
    bool _isTouchingMovementJoystick = false;
    bool _startCheckForDoubleJump = false;
    // Index of the touch holding the slider.
    std::int32_t _touchUsingSlider = 0;
    // Jump presses inside the current jump window.
    std::int32_t tapCount = 0;
    std::int32_t _touchCount = 0;
    // The newest touch as it was when the shoot button went down (never refreshed).
    engine::Touch _shootButtonFinger;
    std::int32_t _noOfShootingAngles = 17;
    // Height of the slider handle.
    float posY = 0.0f;
    float _doubleJumpTimer = 0.0f;
    // The jump window in seconds.
    float _timeToCheckforDoubleJump = 0.0f;
    // Air melee double press: armed, its window and when it was armed (game time).
    bool _oneClick = false;
    float _doubleClickThreshold = 0.25f;
    double _timerDoubleClick = 0.0;
    // The movement widget of the current style (joystick, slider or left move button).
    engine::Ref<engine::GameObject> _joystick1;
    engine::Ref<engine::GameObject> _joystick2;
    // The shoot-angle slider, 0..1.
    engine::Ref<engine::Slider> _shootButtonSlider;
    engine::Ref<engine::GameObject> _playerObject;
    engine::Ref<engine::GameObject> _inputCanvasObject;
    engine::Ref<engine::GameObject> _joystickObject;
    engine::Ref<engine::GameObject> _leftMoveObject;
    engine::Ref<engine::GameObject> _rightMoveObject;
    // Carries the move slider (-1..1).
    engine::Ref<engine::GameObject> _handleObject;
    std::string _gunJoystickObjectName = "GunJoystick";
    std::string _playerTagName = "Player";
    std::string _runningAnimationParameterName = "Running";
    std::string _walkingAnimationParameterName = "Walking";
    std::string _gunJoystickUIPath = "UI/GunJoystickUI";
    std::string _handlePathName = "Handle Slide Area/Handle";
    // Refreshed from the player's object every physics step.
    engine::Ref<EmblemController> EmblemControllerReference;
    engine::Ref<engine::Transform> PlayerTransformReference;
    // Only SetIsVehicle sets it; the player references then stay as they are.
    bool IsVehicle = false;
    bool UseGunJoystick = false;
    // Declared and read by nothing.
    engine::Ref<engine::Camera> playerCamera;
    engine::Vector3 pointA;
    engine::Vector2 _firstTapPosition;
    engine::Vector2 _secondTapPosition;
    engine::Vector3 _shootButtonPosition;
    bool _instantiate = true;
    bool _isJoystickDown = false;
    bool _doubleClick = false;
    engine::Vector3 dir;
    float _shootButtonMaxDistance = 100.0f;
    float _JumpTimer = 0.0f;
    float _timeToCheckforAirSlam = 0.0f;
    std::string _inputCanvasFilePath = "UI/InputCanvas";

    // ---- virtual operations, in slot order
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    virtual void ButtonMove();
    // aimAngle is the touch, offset the joystick centre.
    virtual void Movement(engine::Vector3 aimAngle, engine::Vector3 offset);
    virtual void JoystickShoot();
    // The knob point for a touch; with isShoot it also aims the gun.
    virtual engine::Vector3 JoystickAngle(engine::Vector3 thumbPos, engine::Vector3 tapPos, bool isShoot);
    // Opens (or counts a press in) the jump window.
    virtual void JumpButton();
    virtual void ShootButton(bool set);
    virtual void MeleeButton();
    virtual void GunJoystickPressed(bool isTrue);

    void Awake() override;

    // ---- bound to on-screen controls and the settings screen
    void SetUseGunJoystick();
    void PauseButton() {}
    void InventoryButton() {}
    void SetClassicLayout();
    void SetSimpleLayout();
    void SetTouchLayout();
    void SetIsVehicle(bool newIsVehicle) { IsVehicle = newIsVehicle; }
    void JoystickPressed(bool isTrue);

    // ---- steps, public for the networked variant
    // Shows the widgets of the current style.
    void HandleControlTypeInitialisation();
    void JoystickMove();
    void SliderMove();
    void ShowMovementJoystick(engine::Vector3 startPos, engine::Vector3 towardsPos);
    void ShowGunJoystick(engine::Vector3 startPos, engine::Vector3 towardsPos);
    // One of the graphics under the point is the move slider.
    bool CheckSliderTouched(engine::Vector2 point) const;
    // None of the graphics under the point is on the user-interface layer.
    bool CheckValidTouch(engine::Vector2 point) const;

protected:
    // The shoot-angle slider aims `gun` until the shoot button's touch (or the mouse) is gone.
    engine::Routine TrackShootAngle(engine::Ref<WeaponMetrics> gun);
    // Running and walking stop, in input and animation.
    void StopMoving();
    void ClearMoveAnimations();
    void SetShootSlider(float value);
    PlayerController* Player() const { return _playerControllerReference.Get(); }
    bool PlayerOnBalloon() const;
    // The gun in hand on the tagged player's object, or null; the match's input uses its avatar's.
    virtual WeaponMetrics* PlayerGun() const;
    // Touches must be left of this to move and right of it to shoot.
    int HalfScreenLine() const { return static_cast<int>(screenWidth) / 2; }

public:
    // An input manager, in whatever state, on `root` or under it: enemies ask
    // before searching the in-game canvas for one, which a story level keeps
    // elsewhere, so the search would walk the whole canvas every frame.
    static bool AnyUnder(const engine::GameObject& root);

private:
    engine::InstanceRegistry<InputManager>::Entry registryEntry_{this};
};

} // namespace Tallowick::Wrenfall
