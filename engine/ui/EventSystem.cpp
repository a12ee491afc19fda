/*
 * Turns touches, or the mouse when there are none, into pointer events once per frame. Process
 * makes a sample for each pointer and ProcessPointer takes it through hover, press, drag and
 * release, using the state kept per pointer id in pointers_. What lies under a pointer comes from
 * RaycastGraphics, which gathers the hit graphics of the screen-space root canvases and orders
 * them front to back; TopObject remembers the last answer. Handlers can run any code, so objects
 * are held by Ref across calls and looked up again afterwards.
 */
#include "engine/ui/EventSystem.hpp"

#include <algorithm>

#include "engine/GameObject.hpp"
#include "engine/Object.hpp"
#include "engine/Time.hpp"
#include "engine/World.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "engine/input/Input.hpp"
#include "engine/render/Screen.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/ExecuteEvents.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/RaycastTargets.hpp"

namespace engine {

namespace {
const auto registration = Register<EventSystem>("EventSystem")
                              .Field("pixelDragThreshold", &EventSystem::pixelDragThreshold)
                              .Field("doubleClickSeconds", &EventSystem::doubleClickSeconds);

// A hit and where it stands in a walk of its root canvas's tree (each object's
// graphics in component order, then its children in order): the later in the
// walk, the nearer the front.
struct Candidate {
    RaycastResult result;
    // Compared element by element: the root canvas's index, the sibling indices down to the
    // object, -1, then the component index.
    std::vector<int> walk;
};

// The object's place among its siblings.
int SiblingIndex(const Transform& t) {
    // The object must have a parent. AddHit keeps to this by starting below the root canvas's
    // object.
    const auto& siblings = t.GetParent()->Children();
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), &t) - siblings.begin());
}

// The first canvas on the object, wherever it sits among the components.
Canvas* FirstCanvas(const GameObject& object) {
    for (const auto& component : object.Components())
        if (auto* canvas = dynamic_cast<Canvas*>(component.get())) return canvas;
    return nullptr;
}

// The object itself comes first and the topmost parent last; null gives an empty chain.
std::vector<GameObject*> Chain(GameObject* o) {
    std::vector<GameObject*> chain;
    for (; o; o = o->transform->GetParent() ? o->transform->GetParent()->gameObject : nullptr) chain.push_back(o);
    return chain;
}

// Adds one candidate per root canvas `graphic` is drawn under.
void AddHit(Graphic& graphic, Vector2 point, const std::vector<Canvas*>& roots, std::vector<Candidate>& out) {
    GameObject& object = *graphic.gameObject;
    // The objects from the root canvas's down to the graphic's.
    std::vector<GameObject*> path = Chain(&object);
    while (!path.empty() && !path.back()->GetComponent<Canvas>()) path.pop_back();
    // The loop above strips parents from the top until it meets a canvas, so an empty path means
    // the graphic is under none.
    if (path.empty()) return;
    std::reverse(path.begin(), path.end());
    std::vector<int> walk;
    for (std::size_t i = 1; i < path.size(); ++i) walk.push_back(SiblingIndex(*path[i]->transform));
    // Sibling indices start at 0, so -1 puts an object's own graphics before its children's. A
    // parent's walk of 2, -1, 1 sorts before its first child's 2, 0, -1, 1, and the child ends up
    // in front.
    walk.push_back(-1);
    const auto& components = object.Components();
    walk.push_back(static_cast<int>(
        std::find_if(components.begin(), components.end(), [&](const auto& c) { return c.get() == &graphic; }) -
        components.begin()));
    for (std::size_t root = 0; root < roots.size(); ++root) {
        if (roots[root]->gameObject != path.front()) continue;
        // A nested canvas that overrides sorting sorts its own graphics and all below it.
        int sortingOrder = roots[root]->sortingOrder;
        for (GameObject* step : path) {
            Canvas* nested = FirstCanvas(*step);
            // The path runs from the root down, so the last match wins: the overriding canvas
            // nearest the graphic.
            if (nested && nested->overrideSorting && nested->IsEnabled()) sortingOrder = nested->sortingOrder;
        }
        Candidate c;
        c.result.gameObject = &object;
        c.result.module = &graphic;
        c.result.layer = object.layer;
        c.result.sortingOrder = sortingOrder;
        c.result.screenPosition = point;
        c.walk = walk;
        // Leading with the root's index keeps each canvas's hits together when walks are compared.
        c.walk.insert(c.walk.begin(), static_cast<int>(root));
        out.push_back(std::move(c));
    }
}
} // namespace

std::vector<RaycastResult> EventSystem::RaycastGraphics(Vector2 point) {
    World* world = World::Current();
    std::vector<Canvas*> roots;
    for (Canvas* canvas : Canvas::FindAll()) {
        // World-space canvases (one per health bar) take no hits: skip them before the walk up the parents.
        if (canvas->renderMode == RenderMode::WorldSpace) continue;
        if (!canvas->IsActiveAndEnabled() || !canvas->IsRootCanvas()) continue;
        // Must come before the hit tests below, which rely on the rectangles matching the current
        // screen size.
        canvas->FitToScreen();
        roots.push_back(canvas);
    }
    std::vector<Candidate> found;
    if (!roots.empty()) {
        for (Graphic* graphic : RaycastTargets::Enabled()) {
            if (!world || &graphic->GetWorld() != world || !graphic->IsHitBy(point)) continue;
            AddHit(*graphic, point, roots, found);
        }
    }
    // Depth counts the walk across the canvases, whatever their sorting.
    std::sort(found.begin(), found.end(), [](const Candidate& a, const Candidate& b) { return a.walk < b.walk; });
    for (std::size_t i = 0; i < found.size(); ++i) found[i].result.depth = static_cast<int>(i);
    // Hits with sorting orders 0, 1000 and 0 at depths 0, 1 and 2 come out by depth as 1, 2, 0:
    // the higher order first, then the deeper of the equal ones.
    std::stable_sort(found.begin(), found.end(), [](const Candidate& a, const Candidate& b) {
        if (a.result.sortingOrder != b.result.sortingOrder) return a.result.sortingOrder > b.result.sortingOrder;
        return a.result.depth > b.result.depth;
    });
    std::vector<RaycastResult> results;
    results.reserve(found.size());
    for (auto& c : found) {
        c.result.index = static_cast<int>(results.size());
        results.push_back(c.result);
    }
    return results;
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screenPosition) const {
    return RaycastGraphics(screenPosition);
}

void EventSystem::RaycastAll(const PointerEventData& data, std::vector<RaycastResult>& results) const {
    results = RaycastGraphics(data.position);
}

// Serves the hover test for every pointer each frame, so it reruns the raycast only when the
// position, world, screen size, hierarchy or raycast targets differ from the last call.
GameObject* EventSystem::TopObject(Vector2 position) {
    // A still pointer over an unchanged user interface finds what it found last time.
    const TopHit key{
        World::Current(), position, RaycastTargets::Version(), Transform::GetHierarchyChangeCount(), Screen::width,
        Screen::height,   {}};
    if (topHit_ && topHit_->Matches(key)) return topHit_->top.Get();
    const auto hits = RaycastGraphics(position);
    GameObject* top = hits.empty() ? nullptr : hits.front().gameObject.Get();
    // Read after the test: fitting the canvases to the screen may itself count as a change.
    topHit_ = key;
    // Keeping the counts read before the test would make the next call miss whenever fitting had
    // raised them.
    topHit_->version = RaycastTargets::Version();
    topHit_->hierarchy = Transform::GetHierarchyChangeCount();
    topHit_->top = top;
    return top;
}

bool EventSystem::TopHit::Matches(const TopHit& other) const {
    return world == other.world && position.x == other.position.x && position.y == other.position.y &&
           version == other.version && hierarchy == other.hierarchy && screenWidth == other.screenWidth &&
           screenHeight == other.screenHeight;
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    auto it = pointers_.find(pointerId);
    // False also for an id with no entry, such as a finger already lifted.
    return it != pointers_.end() && static_cast<bool>(it->second.pointerEnter);
}

void EventSystem::SetSelectedGameObject(GameObject* selected) {
    GameObject* old = currentSelectedGameObject.Get();
    if (old == selected) return;
    // Set before either handler runs, so both see the new selection; selecting the current object
    // again returned above and sends nothing.
    currentSelectedGameObject = selected;
    ExecuteEvents::Execute<IDeselectHandler>(old, [](IDeselectHandler& h) { h.OnDeselect(); });
    // A deselect handler may have selected something else meanwhile.
    if (currentSelectedGameObject != selected) return;
    ExecuteEvents::Execute<ISelectHandler>(selected, [](ISelectHandler& h) { h.OnSelect(); });
}

bool EventSystem::SendPointerDown(GameObject* target, Vector2 position, int pointerId) {
    // Uses fresh data rather than an entry of pointers_, so a press sent from code leaves the
    // state of real pointers alone.
    PointerEventData data;
    data.pointerId = pointerId;
    data.position = data.pressPosition = position;
    data.eligibleForClick = true;
    data.pointerPress = data.rawPointerPress = target;
    return ExecuteEvents::PointerDown(target, data);
}

void EventSystem::OnEnable() {
    // The system enabled last becomes the current one.
    current = this;
    Input::Install(GetWorld());
}

void EventSystem::OnDisable() {
    if (current != this) return;
    // Hands over to another active system if there is one. The loop doesn't stop at the first, so
    // the last one found is taken.
    current.Reset();
    for (EventSystem* other : Object::FindObjectsOfType<EventSystem>(false))
        if (other != this && other->IsActiveAndEnabled()) current = other;
    // Drops hover, press and drag state without sending exit, up or end-drag events.
    pointers_.clear();
}

void EventSystem::Update() {
    // Only the current system turns input into events.
    if (current == this) Process();
}

void EventSystem::Process() {
    // A second call in the same frame does nothing, so a press or release isn't sent twice.
    if (processedFrame_ == Time::frameCount) return;
    processedFrame_ = Time::frameCount;
    std::vector<Sample> samples;
    const int touches = Input::GetTouchCount();
    if (touches > 0) {
        for (int i = 0; i < touches; ++i) {
            const Touch t = Input::GetTouch(i);
            // A canceled touch counts as released, just like an ended one, so its press and drag
            // are closed.
            const bool ended = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
            samples.push_back({t.fingerId, t.position, t.phase == TouchPhase::Began, ended, !ended});
        }
    } else {
        const Vector3 m = Input::State().GetMousePosition();
        const InputState& s = Input::State();
        // The mouse uses id -1 and only button 0.
        samples.push_back({-1, Vector2(m.x, m.y), s.GetMouseButtonDown(0), s.GetMouseButtonUp(0), s.GetMouseButton(0)});
    }
    // Fingers that vanished without an end (a lost window) are released.
    for (auto it = pointers_.begin(); it != pointers_.end();) {
        const int id = it->first;
        const bool present =
            std::any_of(samples.begin(), samples.end(), [&](const Sample& s) { return s.pointerId == id; });
        // The mouse's entry stays while touches take its place in the samples.
        if (present || id == -1) {
            ++it;
            continue;
        }
        PointerEventData& d = it->second;
        // Closes any press and drag before the exit events and before the entry is erased, since d
        // refers into the map.
        Release(d, nullptr);
        EnterExit(d, nullptr);
        it = pointers_.erase(it);
    }
    Ref<EventSystem> self(this);
    for (const Sample& s : samples) {
        // A handler of the previous sample may have destroyed this system; its members can't be
        // touched after that.
        if (!self) return;
        auto [it, fresh] = pointers_.try_emplace(s.pointerId);
        PointerEventData& d = it->second;
        if (fresh) {
            d.pointerId = s.pointerId;
            // Starting at the sample's position makes the first delta zero instead of a jump from
            // the origin.
            d.position = s.position;
        }
        ProcessPointer(d, s);
        // A finger's state ends with its touch; the mouse keeps its entry, and with it the click
        // count and hover.
        if (self && s.released && s.pointerId != -1) pointers_.erase(s.pointerId);
    }
}

// The order matters: the delta needs the old position, enter events come before the press, and the
// final movement reaches the drag before the release ends it.
void EventSystem::ProcessPointer(PointerEventData& d, const Sample& s) {
    d.delta = s.position - d.position;
    d.position = s.position;
    GameObject* over = TopObject(s.position);
    EnterExit(d, over);
    if (s.pressed) Press(d, over);
    if (s.held || s.released) Drag(d);
    if (s.released) {
        // Looked up again because press and drag handlers may have moved or removed what was under
        // the pointer.
        Release(d, TopObject(s.position));
        // A lifted finger is gone: it leaves whatever it was over.
        if (s.pointerId != -1) EnterExit(d, nullptr);
    }
}

// Only objects in one chain but not the other get events. Moving between two buttons of one panel
// exits the first and enters the second, while the panel gets neither.
void EventSystem::EnterExit(PointerEventData& d, GameObject* over) {
    GameObject* old = d.pointerEnter.Get();
    if (old == over) return;
    const auto oldChain = Chain(old);
    const auto newChain = Chain(over);
    auto inChain = [](const std::vector<GameObject*>& chain, GameObject* o) {
        return std::find(chain.begin(), chain.end(), o) != chain.end();
    };
    d.pointerEnter = over;
    // Collected as Refs before any handler runs, so an object destroyed by an earlier handler
    // reads as null. Both lists run from the innermost object outwards.
    std::vector<Ref<GameObject>> exits, enters;
    for (GameObject* o : oldChain)
        if (!inChain(newChain, o)) exits.emplace_back(o);
    for (GameObject* o : newChain)
        if (!inChain(oldChain, o)) enters.emplace_back(o);
    for (auto& o : exits)
        ExecuteEvents::Execute<IPointerExitHandler>(o.Get(), [&](IPointerExitHandler& h) { h.OnPointerExit(d); });
    for (auto& o : enters)
        ExecuteEvents::Execute<IPointerEnterHandler>(o.Get(), [&](IPointerEnterHandler& h) { h.OnPointerEnter(d); });
}

void EventSystem::Press(PointerEventData& d, GameObject* over) {
    d.eligibleForClick = true;
    d.delta = Vector2::zero;
    d.dragging = false;
    d.used = false;
    d.pressPosition = d.position;
    // Pressing elsewhere drops the selection (a widget pressed selects itself).
    if (GameObject* selected = currentSelectedGameObject.Get()) {
        const auto chain = Chain(over);
        // The selection survives a press on the selected object or on anything below it.
        if (std::find(chain.begin(), chain.end(), selected) == chain.end()) SetSelectedGameObject(nullptr);
    }
    GameObject* pressed =
        ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(over, [&](IPointerDownHandler& h) { h.OnPointerDown(d); });
    // With no down handler, the object that would take the click counts as pressed, so Release can
    // still match it.
    if (!pressed) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
    const float now = Time::unscaledTime;
    // Measured from the previous press in unscaled time, so game speed has no effect. If the limit
    // were 0.3, presses at 1.0, 1.2 and 1.6 would count 1, 2 and 1.
    if (d.clickCount > 0 && now - d.clickTime < doubleClickSeconds)
        ++d.clickCount;
    else
        d.clickCount = 1;
    d.clickTime = now;
    d.pointerPress = pressed;
    d.rawPointerPress = over;
    // Looked up apart from the press, so a button inside a draggable view takes the press while
    // the view takes the drag.
    d.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(over);
}

void EventSystem::Drag(PointerEventData& d) {
    GameObject* target = d.pointerDrag.Get();
    if (!target) return;
    if (!d.dragging) {
        const float threshold = static_cast<float>(pixelDragThreshold);
        // Compares squares to avoid a root. With a threshold of 10, a move of (6, 8) gives 100,
        // which isn't below 100, so the drag starts.
        if ((d.position - d.pressPosition).SqrMagnitude() < threshold * threshold) return;
        ExecuteEvents::Execute<IBeginDragHandler>(target, [&](IBeginDragHandler& h) { h.OnBeginDrag(d); });
        d.dragging = true;
        // Dragging something else than what took the press cancels the press.
        if (d.pointerPress && d.pointerPress != d.pointerDrag) {
            ExecuteEvents::PointerUp(d.pointerPress.Get(), d);
            // With the press cleared, Release sends no click for it. When one object takes both
            // press and drag, this is skipped and the click stays possible.
            d.eligibleForClick = false;
            d.pointerPress.Reset();
            d.rawPointerPress.Reset();
        }
    }
    // Runs in the same frame as the begin event, and reads the target again because that handler
    // may have destroyed it. A pointer that hasn't moved sends no drag.
    if (d.dragging && d.delta != Vector2::zero)
        if (GameObject* t = d.pointerDrag.Get())
            ExecuteEvents::Execute<IDragHandler>(t, [&](IDragHandler& h) { h.OnDrag(d); });
}

// Sends up, then click, then end-drag, and clears the press and drag only afterwards, so the
// handlers can still read them.
void EventSystem::Release(PointerEventData& d, GameObject* over) {
    GameObject* pressed = d.pointerPress.Get();
    ExecuteEvents::PointerUp(pressed, d);
    GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
    // A click needs the release to resolve to the object that was pressed. Testing d.pointerPress
    // again catches an up handler that destroyed it, as the raw pointer wouldn't show that.
    if (pressed && pressed == clickHandler && d.eligibleForClick && d.pointerPress)
        ExecuteEvents::PointerClick(pressed, d);
    if (d.dragging)
        if (GameObject* t = d.pointerDrag.Get())
            ExecuteEvents::Execute<IEndDragHandler>(t, [&](IEndDragHandler& h) { h.OnEndDrag(d); });
    d.eligibleForClick = false;
    d.pointerPress.Reset();
    d.rawPointerPress.Reset();
    d.pointerDrag.Reset();
    d.dragging = false;
}

} // namespace engine
