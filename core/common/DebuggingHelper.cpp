#include "core/common/DebuggingHelper.hpp"

#include "engine/content/TypeBuilder.hpp"

namespace Tallowick::Wrenfall {

namespace {
// Scenes may carry it as a marker.
const auto registration = engine::Register<DebuggingHelper>("DebuggingHelper");
} // namespace

void DebuggingHelper::Start() {}

void DebuggingHelper::Update() {}

} // namespace Tallowick::Wrenfall
