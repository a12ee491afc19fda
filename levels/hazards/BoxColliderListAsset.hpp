#pragma once
// The saved colliders of a platform run, kept as a data asset.

#include <vector>

#include "engine/resources/ScriptableObject.hpp"
#include "levels/hazards/SerializableBoxCollider.hpp"

namespace Tallowick::Wrenfall {

class BoxColliderListAsset : public engine::ScriptableObject {
public:
    std::vector<SerializableBoxCollider> m_BocColliderList;
};

} // namespace Tallowick::Wrenfall
