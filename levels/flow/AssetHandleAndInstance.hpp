#pragma once
// An addressable asset's key together with the object spawned from it, so the
// one can be released when the other goes.

#include <string>
#include <utility>

#include "engine/GameObject.hpp"
#include "engine/Ref.hpp"

namespace Tallowick::Wrenfall {

struct AssetHandleAndInstance {
    std::string assetReference;
    engine::Ref<engine::GameObject> instance;

    AssetHandleAndInstance(std::string reference, engine::GameObject* spawned)
        : assetReference(std::move(reference)), instance(spawned) {}
};

} // namespace Tallowick::Wrenfall
