#pragma once
// One avatar load of the match preloader: the addressable key of the avatar
// asset and the handle of its load.

#include <string>

#include "engine/resources/AsyncOperationHandle.hpp"
#include "engine/resources/ObjectTemplate.hpp"

namespace Tallowick::Wrenfall {

struct AssetHandleAndLoad {
    std::string assetReference;
    engine::AsyncOperationHandle<engine::ObjectTemplate> handle;
};

} // namespace Tallowick::Wrenfall
