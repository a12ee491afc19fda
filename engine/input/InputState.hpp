#pragma once
// Device state seen by the game during one frame: keys and mouse buttons held
// with their went-down/went-up edges, mouse position, touches with phases,
// and the keyboard axes. Sources push changes (SetKey, SetMouse..., SetTouch);
// pushes are queued and take effect at the next BeginFrame, so a source may
// push at any time between frames.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Vector2.hpp"
#include "engine/input/KeyCode.hpp"
#include "engine/input/Touch.hpp"

namespace engine {

class InputState {
public:
    static constexpr int mouseButtonCount = 3;
    // Keyboard axis response, units per second.
    static constexpr float axisGravity = 3.0f;
    static constexpr float axisSensitivity = 3.0f;
    // A second tap counts towards tapCount within this time and distance.
    static constexpr float multiTapSeconds = 0.5f;
    static constexpr float multiTapPixels = 40.0f;

    // ---- pushes
    void SetKey(KeyCode key, bool down);
    void SetMouseButton(int button, bool down);
    void SetMousePosition(Vector2 position);
    void SetMouse(Vector2 position, bool primaryDown) {
        SetMousePosition(position);
        SetMouseButton(0, primaryDown);
    }
    // Began, Moved, Stationary, Ended or Canceled for one finger. A finger
    // that ends in the frame it began ends in the next frame instead, so the
    // game sees both phases.
    void SetTouch(int fingerId, TouchPhase phase, Vector2 position);
    // Typed characters (UTF-8), for text fields.
    void AddText(std::string_view typed);

    // Starts a frame: edges cleared, ended touches dropped, the others
    // stationary, then the queued pushes applied and the axes moved by
    // `deltaSeconds`. `now` is real time in seconds (for tap counting).
    void BeginFrame(float deltaSeconds = 0.0f, float now = 0.0f);
    // Nothing held, nothing queued.
    void Clear();

    // ---- reads
    bool GetKey(KeyCode key) const { return keys_[Index(key)].held; }
    bool GetKeyDown(KeyCode key) const { return keys_[Index(key)].down; }
    bool GetKeyUp(KeyCode key) const { return keys_[Index(key)].up; }
    bool AnyKey() const;
    bool GetMouseButton(int button) const;
    bool GetMouseButtonDown(int button) const;
    bool GetMouseButtonUp(int button) const;
    Vector2 GetMousePosition() const { return mousePosition_; }
    const std::vector<Touch>& Touches() const { return touches_; }
    // Characters typed this frame.
    const std::string& GetInputString() const { return inputString_; }
    // "Horizontal" (A/D, arrows) and "Vertical" (W/S, arrows); 0 for other names.
    float GetAxis(std::string_view name) const;
    float GetAxisRaw(std::string_view name) const;

private:
    struct Edge {
        bool held = false;
        bool down = false;
        bool up = false;
    };
    enum class PushKind { Key, MouseButton, MousePosition, Touch, Text };
    struct Push {
        PushKind kind;
        int code = 0;
        bool down = false;
        TouchPhase phase = TouchPhase::Began;
        Vector2 position;
        std::string text;
    };
    struct Axis {
        float value = 0.0f;
    };

    static std::size_t Index(KeyCode key) { return static_cast<std::size_t>(key) < keyCount ? static_cast<std::size_t>(key) : 0; }
    static void Press(Edge& edge, bool down);
    // False when the push has to wait for the next frame.
    bool ApplyTouch(const Push& push, float now, std::vector<int>& begunThisFrame);
    float RawHorizontal() const;
    float RawVertical() const;
    static void MoveAxis(Axis& axis, float target, float deltaSeconds);

    static constexpr std::size_t keyCount = static_cast<std::size_t>(KeyCode::Count);
    std::array<Edge, keyCount> keys_{};
    std::array<Edge, mouseButtonCount> mouse_{};
    Vector2 mousePosition_;
    std::vector<Touch> touches_;
    std::vector<Push> queue_;
    std::string inputString_;
    Axis horizontal_;
    Axis vertical_;
    float lastTapTime_ = -1000.0f;
    Vector2 lastTapPosition_;
    int lastTapCount_ = 0;
};

} // namespace engine
