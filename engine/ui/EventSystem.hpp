#pragma once
// Turns touches (or, without touches, the mouse) into pointer events every
// frame: enter/exit as the pointer moves over graphics, down on press, drag
// after the pointer moved pixelDragThreshold from the press, up on release,
// and a click when released over the object that took the press. Also the
// user-interface hit test and the selected object.

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "engine/Behaviour.hpp"
#include "engine/Ref.hpp"
#include "engine/Vector2.hpp"
#include "engine/ui/PointerEventData.hpp"
#include "engine/ui/RaycastResult.hpp"

namespace engine {

class GameObject;
class World;

class EventSystem : public Behaviour {
public:
    // The enabled event system (the last one enabled).
    static inline Ref<EventSystem> current;

    // Set through SetSelectedGameObject.
    Ref<GameObject> currentSelectedGameObject;
    int pixelDragThreshold = 10;
    // Presses of the same object closer than this count up clickCount.
    float doubleClickSeconds = 0.3f;

    // Deselect to the old object, select to the new one (null clears).
    void SetSelectedGameObject(GameObject* selected);

    // Every graphic under the point, front first.
    std::vector<RaycastResult> RaycastAll(Vector2 screenPosition) const;
    void RaycastAll(const PointerEventData& data, std::vector<RaycastResult>& results) const;
    // The same without an event system object.
    static std::vector<RaycastResult> RaycastGraphics(Vector2 screenPosition);
    // A pointer (-1 the mouse, else a finger id) is over a user-interface graphic.
    bool IsPointerOverGameObject(int pointerId = -1) const;
    // A pointer-down sent straight to `target` (not through the hit test), as
    // a press at `position` would send it. False when nothing there handles it.
    bool SendPointerDown(GameObject* target, Vector2 position, int pointerId = -1);

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    // One round of pointer processing (Update calls it).
    void Process();

private:
    struct Sample {
        int pointerId;
        Vector2 position;
        bool pressed;
        bool released;
        bool held;
    };
    void ProcessPointer(PointerEventData& data, const Sample& sample);
    void Press(PointerEventData& data, GameObject* over);
    void Drag(PointerEventData& data);
    void Release(PointerEventData& data, GameObject* over);
    void EnterExit(PointerEventData& data, GameObject* over);
    // The front object under the point, kept while the pointer and the user interface stay as they were.
    GameObject* TopObject(Vector2 position);

    struct TopHit {
        World* world;
        Vector2 position;
        std::uint64_t version;
        std::uint64_t hierarchy;
        int screenWidth;
        int screenHeight;
        Ref<GameObject> top;
        bool Matches(const TopHit& other) const;
    };

    std::map<int, PointerEventData> pointers_;
    std::optional<TopHit> topHit_;
    int processedFrame_ = -1;
};

} // namespace engine
