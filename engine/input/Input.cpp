/*
 * Serves global input reads from one shared state that is brought up to date once per frame. Key,
 * mouse, touch and axis reads go through Settled, which calls Advance; the first call in a frame
 * feeds the source and begins the state's new frame, and later calls return at once. While touch
 * simulation is on, the first touch takes the place of the real mouse for position and button 0.
 */
#include "engine/input/Input.hpp"

#include <algorithm>

#include "engine/Time.hpp"
#include "engine/World.hpp"
#include "engine/input/InputFrameSystem.hpp"

namespace engine {

namespace {

// Limits the work after a long gap. With frame 100 settled and frame 10000 now, the loop starts at
// 9400, and 101 to 9399 are not fed.
constexpr int maxCatchUpFrames = 600;

struct InputHub {
    InputState state;
    std::shared_ptr<IInputSource> source;
    // Starting at -1 makes frame 0 count as not yet settled.
    int frame = -1;
};

InputHub& Hub() {
    static InputHub hub;
    return hub;
}

InputState& Settled() {
    Input::Advance();
    return Hub().state;
}

const Touch* FirstTouch() {
    const auto& touches = Settled().Touches();
    return touches.empty() ? nullptr : &touches.front();
}

} // namespace

void Input::SetSource(std::shared_ptr<IInputSource> source) {
    Hub().source = std::move(source);
    if (World* world = World::Current()) Install(*world);
}

IInputSource* Input::GetSource() { return Hub().source.get(); }

InputState& Input::State() { return Hub().state; }

void Input::Advance() {
    InputHub& hub = Hub();
    const int now = Time::frameCount;
    if (now == hub.frame) return;
    if (now < hub.frame) {
        // A new world started counting frames again: nothing stays held.
        hub.state.Clear();
        // Leaves just the current frame to settle, so a restart at frame 0 runs the loop once.
        hub.frame = now - 1;
    }
    // Frames nobody read are settled one by one (with this frame's time step),
    // so held keys move the axes as if they had been read.
    const int first = std::max(hub.frame + 1, now - maxCatchUpFrames);
    for (int f = first; f <= now; ++f) {
        // Feeding has to come first, because BeginFrame applies what was queued. A source should
        // push into the state it is given and not use the static reads, which would enter Advance
        // again before hub.frame has moved.
        if (hub.source) hub.source->Feed(hub.state, f);
        hub.state.BeginFrame(Time::unscaledDeltaTime, Time::unscaledTime);
    }
    hub.frame = now;
}

void Input::Install(World& world) { world.GetOrAddSystem<InputFrameSystem>(InputFrameSystem::order); }

void Input::Reset() {
    InputHub& hub = Hub();
    hub.source.reset();
    hub.state.Clear();
    // Marks the current frame as settled, so anything pushed now shows from the next frame.
    hub.frame = Time::frameCount;
    simulateMouseWithTouches = true;
    multiTouchEnabled = true;
}

int Input::GetTouchCount() {
    const int n = static_cast<int>(Settled().Touches().size());
    return multiTouchEnabled ? n : (n > 0 ? 1 : 0);
}

Touch Input::GetTouch(int index) {
    const auto& touches = Settled().Touches();
    // Checking against GetTouchCount also applies multiTouchEnabled: with it off and two fingers
    // down, index 1 gives a default touch.
    if (index < 0 || index >= GetTouchCount()) return Touch{};
    return touches[static_cast<std::size_t>(index)];
}

Vector3 Input::GetMousePosition() {
    if (simulateMouseWithTouches)
        if (const Touch* t = FirstTouch()) return Vector3(t->position);
    return Vector3(Settled().GetMousePosition());
}

bool Input::GetMouseButton(int button) {
    if (simulateMouseWithTouches && button == 0)
        if (const Touch* t = FirstTouch())
            return t->phase != TouchPhase::Ended && t->phase != TouchPhase::Canceled;
    return Settled().GetMouseButton(button);
}

bool Input::GetMouseButtonDown(int button) {
    if (simulateMouseWithTouches && button == 0)
        if (const Touch* t = FirstTouch()) return t->phase == TouchPhase::Began;
    return Settled().GetMouseButtonDown(button);
}

bool Input::GetMouseButtonUp(int button) {
    if (simulateMouseWithTouches && button == 0)
        if (const Touch* t = FirstTouch())
            return t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled;
    return Settled().GetMouseButtonUp(button);
}

bool Input::GetKey(KeyCode key) { return Settled().GetKey(key); }
bool Input::GetKeyDown(KeyCode key) { return Settled().GetKeyDown(key); }
bool Input::GetKeyUp(KeyCode key) { return Settled().GetKeyUp(key); }
bool Input::AnyKey() { return Settled().AnyKey(); }
std::string Input::GetInputString() { return Settled().GetInputString(); }
float Input::GetAxis(std::string_view name) { return Settled().GetAxis(name); }
float Input::GetAxisRaw(std::string_view name) { return Settled().GetAxisRaw(name); }

bool Input::GetButton(std::string_view name) {
    if (name == "Jump") return GetKey(KeyCode::Space);
    // Goes through the simulated mouse, so a touch can fire as well.
    if (name == "Fire1") return GetMouseButton(0);
    return false;
}

bool Input::GetButtonDown(std::string_view name) {
    if (name == "Jump") return GetKeyDown(KeyCode::Space);
    if (name == "Fire1") return GetMouseButtonDown(0);
    return false;
}

bool Input::GetButtonUp(std::string_view name) {
    if (name == "Jump") return GetKeyUp(KeyCode::Space);
    if (name == "Fire1") return GetMouseButtonUp(0);
    return false;
}

} // namespace engine
