#include "core/common/DataObject.hpp"

#include "engine/content/TypeBuilder.hpp"

namespace Tallowick::Wrenfall {

namespace {
// Scenes may carry it as a marker.
const auto registration = engine::Register<DataObject>("DataObject");
} // namespace

void DataObject::Start() {}

void DataObject::Update() {}

} // namespace Tallowick::Wrenfall
