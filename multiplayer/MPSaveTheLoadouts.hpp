#pragma once
// Developer check of the first loadout's primary thumbnails: logs each one's
// name and state up to the first shown, and keeps that one's position.

#include <cstdint>
#include <vector>

#include "engine/Behaviour.hpp"
#include "engine/Ref.hpp"

namespace engine {
class GameObject;
}

namespace Tallowick::Wrenfall {

class MPSaveTheLoadouts : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> firstLoadoutSetPrimaryWeapons;
    // 0-based; unchanged when no thumbnail is shown.
    int32_t firstLoadoutSetActivePrimaryWeapon = 0;

    void Start() override;
};

} // namespace Tallowick::Wrenfall
