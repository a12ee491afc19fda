#include "core/common/ReOrderChilds.hpp"

#include "engine/content/TypeBuilder.hpp"

namespace Tallowick::Wrenfall {

namespace {
// Scenes carry it with its list; the game never reorders anything.
const auto registration =
    engine::Register<ReOrderChilds>("ReOrderChilds").Field("_listToOrder", &ReOrderChilds::_listToOrder);
} // namespace

} // namespace Tallowick::Wrenfall
