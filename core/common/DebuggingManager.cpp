#include "core/common/DebuggingManager.hpp"

#include "engine/content/TypeBuilder.hpp"

namespace Tallowick::Wrenfall {

namespace {
// Scenes may carry it as a marker.
const auto registration = engine::Register<DebuggingManager>("DebuggingManager");
} // namespace

void DebuggingManager::Start() {}

void DebuggingManager::Update() {}

} // namespace Tallowick::Wrenfall
