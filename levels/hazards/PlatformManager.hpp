#pragma once
// A designer's platform run (first part, middle parts, last part, walls, gaps,
// masks and colliders). The layout is made in the authoring tool; in the game
// the component only carries its settings and the measuring helpers.

#include <string>
#include <vector>

#include "engine/Behaviour.hpp"
#include "engine/Ref.hpp"
#include "engine/physics3d/Bounds.hpp"

namespace engine {
class BoxCollider2D;
class EdgeCollider2D;
class GameObject;
} // namespace engine

namespace Tallowick::Wrenfall {

class PlatformManager : public engine::Behaviour {
public:
    using ObjectRef = engine::Ref<engine::GameObject>;

    ObjectRef firstPart;
    ObjectRef thirdPart;
    std::vector<ObjectRef> middleParts;
    std::vector<ObjectRef> collidersAdvancedList;
    std::vector<ObjectRef> platformLevelsList;
    ObjectRef maskObject;
    ObjectRef maskObjectReference;
    ObjectRef triggerZone;
    ObjectRef triggerZoneReference;
    std::vector<ObjectRef> platformList;
    ObjectRef level;
    std::vector<ObjectRef> wallParts;
    int incrementHeightValue = 5;
    int oldIncrementHeightValue = 0;
    ObjectRef wallObject_Reference;
    ObjectRef wallObject;
    int wallNumber = 1;
    bool isWall = false;
    int midNumber = 1;
    int layerNumber = 8;
    float middlePartLength = 1.0f;
    float intersticeLength = 1.4f;
    float pitLength = 5.0f;
    float middlePartOffsetZ = 0.0f;
    float middlePartOffsetX = 0.0f;
    float middlePartOffsetY = 0.0f;
    float lastPartOffsetZ = 0.0f;
    float lastPartOffsetX = 0.0f;
    float lastPartOffsetY = 0.0f;
    float objectSpread = 0.0f;
    float objectSpreadUp = 0.0f;
    bool swapParts = false;
    bool hasMask = false;
    bool m_AutomaticNumber = true;
    engine::Bounds globalBounds;
    engine::Ref<engine::BoxCollider2D> boxCollider;
    engine::Ref<engine::BoxCollider2D> boxColliderMiddlePart;
    engine::Ref<engine::EdgeCollider2D> boxColliderMiddlePartTEST;
    int randomSeed = 0;
    bool addLayer = false;
    bool addLayerToAll = false;
    bool addGaps = false;
    bool editMode = true;
    bool addColliders = false;

    // The box over the enabled renderers of every listed object and its descendants.
    static engine::Bounds GetBounds(const std::vector<engine::GameObject*>& objs);
    // The box over the enabled renderers of the object and its ancestors.
    static engine::Bounds GetBoundsMiddleObject(engine::GameObject* middlePart);
    static engine::GameObject* GetPlatform(engine::GameObject* currentPlatform);

protected:
    // The box over the enabled renderers of the object and its descendants.
    static engine::Bounds EnclosingBoundsInChildren(engine::GameObject* obj);
};

} // namespace Tallowick::Wrenfall
