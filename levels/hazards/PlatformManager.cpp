/*
 * Registers the platform type's many fields and measures objects by joining the bounds of their
 * renderers. The three bounds methods differ in where they look for renderers: below one object,
 * below each object of a list, or up through the parents of a middle part. All of them hand what
 * they find to Enclose, which skips disabled renderers, and fall back to a default box when
 * nothing was found. None of them changes the objects or keeps state between calls.
 */
#include "levels/hazards/PlatformManager.hpp"

#include <optional>

#include "engine/Debug.hpp"
#include "engine/GameObject.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "engine/physics2d/BoxCollider2D.hpp"
#include "engine/physics2d/EdgeCollider2D.hpp"
#include "engine/render/Renderer.hpp"

namespace Tallowick::Wrenfall {

namespace {
using P = PlatformManager;
// Types that name this one as their Base list only their own fields, so a field shared by platform
// kinds belongs here. Each string is paired by hand with its member.
const auto registration = engine::Register<P>("PlatformManager")
                              .Field("firstPart", &P::firstPart)
                              .Field("thirdPart", &P::thirdPart)
                              .Field("middleParts", &P::middleParts)
                              .Field("collidersAdvancedList", &P::collidersAdvancedList)
                              .Field("platformLevelsList", &P::platformLevelsList)
                              .Field("maskObject", &P::maskObject)
                              .Field("maskObjectReference", &P::maskObjectReference)
                              .Field("triggerZone", &P::triggerZone)
                              .Field("triggerZoneReference", &P::triggerZoneReference)
                              .Field("platformList", &P::platformList)
                              .Field("level", &P::level)
                              .Field("wallParts", &P::wallParts)
                              .Field("incrementHeightValue", &P::incrementHeightValue)
                              .Field("oldIncrementHeightValue", &P::oldIncrementHeightValue)
                              .Field("wallObject_Reference", &P::wallObject_Reference)
                              .Field("wallObject", &P::wallObject)
                              .Field("wallNumber", &P::wallNumber)
                              .Field("isWall", &P::isWall)
                              .Field("midNumber", &P::midNumber)
                              .Field("layerNumber", &P::layerNumber)
                              .Field("middlePartLength", &P::middlePartLength)
                              .Field("intersticeLength", &P::intersticeLength)
                              .Field("pitLength", &P::pitLength)
                              .Field("middlePartOffsetZ", &P::middlePartOffsetZ)
                              .Field("middlePartOffsetX", &P::middlePartOffsetX)
                              .Field("middlePartOffsetY", &P::middlePartOffsetY)
                              .Field("lastPartOffsetZ", &P::lastPartOffsetZ)
                              .Field("lastPartOffsetX", &P::lastPartOffsetX)
                              .Field("lastPartOffsetY", &P::lastPartOffsetY)
                              .Field("objectSpread", &P::objectSpread)
                              .Field("objectSpreadUp", &P::objectSpreadUp)
                              .Field("swapParts", &P::swapParts)
                              .Field("hasMask", &P::hasMask)
                              .Field("m_AutomaticNumber", &P::m_AutomaticNumber)
                              .Field("globalBounds", &P::globalBounds)
                              .Field("boxCollider", &P::boxCollider)
                              .Field("boxColliderMiddlePart", &P::boxColliderMiddlePart)
                              .Field("boxColliderMiddlePartTEST", &P::boxColliderMiddlePartTEST)
                              .Field("randomSeed", &P::randomSeed)
                              .Field("addLayer", &P::addLayer)
                              .Field("addLayerToAll", &P::addLayerToAll)
                              .Field("addGaps", &P::addGaps)
                              .Field("editMode", &P::editMode)
                              .Field("addColliders", &P::addColliders);

// Starts from the first enabled renderer and takes in the rest; none gives the empty box at the origin.
void Enclose(std::optional<engine::Bounds>& box, const std::vector<engine::Renderer*>& renderers) {
    // The box is both input and output: passing the same one to several calls grows a single box,
    // which is how GetBounds joins many objects.
    for (engine::Renderer* r : renderers) {
        if (!r->IsEnabled()) continue;
        // The first box is copied rather than merged into a default one, which would pull in the
        // origin: spans 10..12 and 14..15 on x give 10..15, not 0..15.
        if (box)
            box->Encapsulate(r->GetBounds());
        else
            box = r->GetBounds();
    }
}
} // namespace

// Covers the renderers that the search through the object's children returns. A null object skips
// the search and gives the same default box as an object with no enabled renderer.
engine::Bounds PlatformManager::EnclosingBoundsInChildren(engine::GameObject* obj) {
    std::optional<engine::Bounds> box;
    if (obj) Enclose(box, obj->GetComponentsInChildren<engine::Renderer>());
    return box.value_or(engine::Bounds());
}

// One optional box is carried through the whole list, so null entries and objects without enabled
// renderers add nothing and do not shift the result. An empty list gives the default box.
engine::Bounds PlatformManager::GetBounds(const std::vector<engine::GameObject*>& objs) {
    std::optional<engine::Bounds> box;
    for (engine::GameObject* obj : objs)
        if (obj) Enclose(box, obj->GetComponentsInChildren<engine::Renderer>());
    return box.value_or(engine::Bounds());
}

// Searches up the hierarchy instead of down, so the result can take in a parent's renderers, while
// those on the part's children are not looked for.
engine::Bounds PlatformManager::GetBoundsMiddleObject(engine::GameObject* middlePart) {
    std::optional<engine::Bounds> box;
    if (!middlePart) return engine::Bounds();
    const auto renderers = middlePart->GetComponentsInParent<engine::Renderer>();
    // This pass only decides whether to log the name; Enclose makes its own check of each
    // renderer.
    bool anyEnabled = false;
    for (engine::Renderer* r : renderers) anyEnabled = anyEnabled || r->IsEnabled();
    if (anyEnabled) engine::Debug::Log(middlePart->name);
    Enclose(box, renderers);
    return box.value_or(engine::Bounds());
}

// Hands back the very pointer it was given, null included, and creates no object; its only effect
// is the log line.
engine::GameObject* PlatformManager::GetPlatform(engine::GameObject* currentPlatform) {
    // The name is read only when there is an object; null logs an empty name.
    engine::Debug::Log("Duplicate : " + (currentPlatform ? currentPlatform->name : std::string()));
    return currentPlatform;
}

} // namespace Tallowick::Wrenfall
