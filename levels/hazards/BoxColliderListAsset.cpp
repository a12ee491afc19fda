/*
 * Registers the asset type with its collider list, using the member's exact spelling as the field
 * name.
 */
#include "levels/hazards/BoxColliderListAsset.hpp"

#include "engine/content/TypeBuilder.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<BoxColliderListAsset>("BoxColliderListAsset")
                              .Field("m_BocColliderList", &BoxColliderListAsset::m_BocColliderList);
} // namespace

} // namespace Tallowick::Wrenfall
