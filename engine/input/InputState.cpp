/*
 * Collects device changes in a queue and turns them into input state one frame at a time. The
 * setters only append, so reads stay the same until BeginFrame clears the last frame's edges,
 * applies the queue in order and moves the smoothed axes. ApplyTouch may refuse a change that the
 * current frame cannot show; that change and all behind it then stay queued.
 */
#include "engine/input/InputState.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

void InputState::SetKey(KeyCode key, bool down) {
    // The code is later used as an index into keys_ without another check, so values that are not
    // keys are turned away here.
    if (key == KeyCode::None || key == KeyCode::Count) return;
    queue_.push_back({PushKind::Key, static_cast<int>(key), down, TouchPhase::Began, {}, {}});
}

void InputState::SetMouseButton(int button, bool down) {
    if (button < 0 || button >= mouseButtonCount) return;
    queue_.push_back({PushKind::MouseButton, button, down, TouchPhase::Began, {}, {}});
}

void InputState::SetMousePosition(Vector2 position) {
    queue_.push_back({PushKind::MousePosition, 0, false, TouchPhase::Began, position, {}});
}

void InputState::SetTouch(int fingerId, TouchPhase phase, Vector2 position) {
    // Any finger id will do, because touches are found by searching for the id and not by index.
    queue_.push_back({PushKind::Touch, fingerId, false, phase, position, {}});
}

void InputState::AddText(std::string_view typed) {
    if (typed.empty()) return;
    Push p{PushKind::Text, 0, false, TouchPhase::Began, {}, {}};
    p.text.assign(typed);
    queue_.push_back(std::move(p));
}

void InputState::Press(Edge& edge, bool down) {
    // Edges come only from a real change, so a repeated key-down gives no second press. A press
    // and release in one frame leave held false with both down and up set.
    if (down && !edge.held) {
        edge.held = true;
        edge.down = true;
    } else if (!down && edge.held) {
        edge.held = false;
        edge.up = true;
    }
}

void InputState::BeginFrame(float deltaSeconds, float now) {
    for (auto& k : keys_) k.down = k.up = false;
    for (auto& m : mouse_) m.down = m.up = false;
    inputString_.clear();
    // Ended touches have been visible for a full frame by now. They must go before the queue is
    // applied, so that the same finger can begin again.
    std::erase_if(touches_, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    for (auto& t : touches_) {
        // Holds unless a queued change moves or ends the touch below.
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = Vector2::zero;
    }

    std::vector<Push> pending = std::move(queue_);
    queue_.clear();
    std::vector<int> begunThisFrame;
    std::size_t i = 0;
    for (; i < pending.size(); ++i) {
        const Push& p = pending[i];
        bool applied = true;
        switch (p.kind) {
        case PushKind::Key: Press(keys_[static_cast<std::size_t>(p.code)], p.down); break;
        case PushKind::MouseButton: Press(mouse_[static_cast<std::size_t>(p.code)], p.down); break;
        case PushKind::MousePosition: mousePosition_ = p.position; break;
        case PushKind::Touch: applied = ApplyTouch(p, now, begunThisFrame); break;
        case PushKind::Text: inputString_ += p.text; break;
        }
        // Stops instead of skipping, so later changes, even of keys or the mouse, cannot overtake
        // the refused one. The index still points at it, which keeps it in the queue.
        if (!applied) break;
    }
    // What could not be shown this frame waits, in order, for the next one.
    queue_.assign(pending.begin() + static_cast<std::ptrdiff_t>(i), pending.end());

    // Runs after the queue, so keys pressed this frame already move the axes.
    MoveAxis(horizontal_, RawHorizontal(), deltaSeconds);
    MoveAxis(vertical_, RawVertical(), deltaSeconds);
}

// Returns false when a change has to wait. If began, moved and ended for one finger arrive
// together, this frame shows Began at the moved position and the next shows Ended.
bool InputState::ApplyTouch(const Push& p, float now, std::vector<int>& begunThisFrame) {
    auto it = std::find_if(touches_.begin(), touches_.end(), [&](const Touch& t) { return t.fingerId == p.code; });
    const bool begun = std::find(begunThisFrame.begin(), begunThisFrame.end(), p.code) != begunThisFrame.end();
    const bool ending = p.phase == TouchPhase::Ended || p.phase == TouchPhase::Canceled;
    if (it == touches_.end()) {
        // Returning true uses up the change, so a stray end does not hold back the queue.
        if (ending) return true; // an end for a finger never seen down
        Touch t;
        t.fingerId = p.code;
        t.position = p.position;
        // A finger first heard of through a move also starts as Began.
        t.phase = TouchPhase::Began;
        const bool sameSpot = Vector2::Distance(p.position, lastTapPosition_) <= multiTapPixels;
        // Time and distance are measured between touch starts, and the record is shared by all
        // fingers. Three quick touches on one spot count 1, 2, 3; a late or distant one starts
        // again at 1.
        t.tapCount = (now - lastTapTime_ <= multiTapSeconds && sameSpot) ? lastTapCount_ + 1 : 1;
        lastTapTime_ = now;
        lastTapPosition_ = p.position;
        lastTapCount_ = t.tapCount;
        touches_.push_back(t);
        begunThisFrame.push_back(p.code);
        return true;
    }
    // The end stays visible for this frame, so a new touch by the same finger waits.
    if (it->phase == TouchPhase::Ended || it->phase == TouchPhase::Canceled) return false;
    if (begun) {
        if (ending || p.phase == TouchPhase::Began) return false;
        it->position = p.position;
        return true;
    }
    if (p.phase == TouchPhase::Began) return false; // the old touch has to end first
    // Adds up several moves in one frame: x going from 10 to 13 to 18 gives 3 + 5 = 8. It has to
    // run before the position is overwritten.
    it->deltaPosition += p.position - it->position;
    it->position = p.position;
    if (ending)
        it->phase = p.phase;
    else if (it->deltaPosition != Vector2::zero)
        it->phase = TouchPhase::Moved;
    return true;
}

void InputState::Clear() {
    // Held keys are dropped without an up edge.
    keys_ = {};
    mouse_ = {};
    mousePosition_ = Vector2::zero;
    touches_.clear();
    queue_.clear();
    inputString_.clear();
    horizontal_ = {};
    vertical_ = {};
    lastTapTime_ = -1000.0f;
    // With the count at 0, the next touch gets tapCount 1 whatever its time and place.
    lastTapCount_ = 0;
}

bool InputState::AnyKey() const {
    for (const auto& k : keys_)
        if (k.held || k.down) return true;
    for (const auto& m : mouse_)
        if (m.held || m.down) return true;
    return false;
}

bool InputState::GetMouseButton(int button) const {
    return button >= 0 && button < mouseButtonCount && mouse_[static_cast<std::size_t>(button)].held;
}

bool InputState::GetMouseButtonDown(int button) const {
    return button >= 0 && button < mouseButtonCount && mouse_[static_cast<std::size_t>(button)].down;
}

bool InputState::GetMouseButtonUp(int button) const {
    return button >= 0 && button < mouseButtonCount && mouse_[static_cast<std::size_t>(button)].up;
}

float InputState::RawHorizontal() const {
    float v = 0.0f;
    // Two keys for one direction still count once, and opposite directions cancel to 0.
    if (GetKey(KeyCode::D) || GetKey(KeyCode::RightArrow)) v += 1.0f;
    if (GetKey(KeyCode::A) || GetKey(KeyCode::LeftArrow)) v -= 1.0f;
    return v;
}

float InputState::RawVertical() const {
    float v = 0.0f;
    if (GetKey(KeyCode::W) || GetKey(KeyCode::UpArrow)) v += 1.0f;
    if (GetKey(KeyCode::S) || GetKey(KeyCode::DownArrow)) v -= 1.0f;
    return v;
}

void InputState::MoveAxis(Axis& axis, float target, float deltaSeconds) {
    // A negative time step counts as zero, so the axis never runs backwards.
    const float dt = deltaSeconds > 0.0f ? deltaSeconds : 0.0f;
    auto moveTowards = [](float current, float goal, float step) {
        // Lands on the goal instead of passing it: from 0.9 towards 1 with a step of 0.2 gives 1.
        if (std::fabs(goal - current) <= step) return goal;
        return current + (goal > current ? step : -step);
    };
    if (target != 0.0f) {
        // Snap: reversing direction starts from the centre.
        if (axis.value != 0.0f && (axis.value > 0.0f) != (target > 0.0f)) axis.value = 0.0f;
        // A value of 0.5 with target -1 has been set to 0 above, so this step already moves it to
        // the negative side.
        axis.value = moveTowards(axis.value, target, axisSensitivity * dt);
    } else {
        axis.value = moveTowards(axis.value, 0.0f, axisGravity * dt);
    }
}

float InputState::GetAxis(std::string_view name) const {
    if (name == "Horizontal") return horizontal_.value;
    if (name == "Vertical") return vertical_.value;
    return 0.0f;
}

float InputState::GetAxisRaw(std::string_view name) const {
    // Worked out from the keys at each read, while GetAxis returns the value left by the last
    // BeginFrame.
    if (name == "Horizontal") return RawHorizontal();
    if (name == "Vertical") return RawVertical();
    return 0.0f;
}

} // namespace engine
