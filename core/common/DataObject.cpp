#include "core/common/DataObject.hpp"

namespace Tallowick::Wrenfall {

void DataObject::Start() {}

void DataObject::Update() {}

} // namespace Tallowick::Wrenfall
