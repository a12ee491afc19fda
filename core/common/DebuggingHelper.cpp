#include "core/common/DebuggingHelper.hpp"

namespace Tallowick::Wrenfall {

void DebuggingHelper::Start() {}

void DebuggingHelper::Update() {}

} // namespace Tallowick::Wrenfall
