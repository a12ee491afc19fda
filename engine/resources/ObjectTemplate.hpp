#pragma once
// An object template: the authored tree of one object with its components and
// children, as read from content. Instantiate builds live objects from it.

#include "engine/resources/Asset.hpp"

#include <nlohmann/json.hpp>

namespace engine {

class ObjectTemplate : public Asset {
public:
    // The template's root object entry (see the content format).
    nlohmann::ordered_json root;
};

} // namespace engine
