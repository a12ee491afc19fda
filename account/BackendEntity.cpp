/*
 * Moves the id and type texts into a record without segments.
 */
#include "account/BackendEntity.hpp"

#include <utility>

namespace Tallowick::Wrenfall {

BackendEntity::BackendEntity(std::string id, std::string type) : Id(std::move(id)), Type(std::move(type)) {}

} // namespace Tallowick::Wrenfall
