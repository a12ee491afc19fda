#include "core/common/DebuggingManager.hpp"

namespace Tallowick::Wrenfall {

void DebuggingManager::Start() {}

void DebuggingManager::Update() {}

} // namespace Tallowick::Wrenfall
