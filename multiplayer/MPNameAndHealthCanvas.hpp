#pragma once
// A floating name-and-health canvas that goes when the avatar it follows goes.

#include <cstdint>
#include <string>

#include "engine/Behaviour.hpp"
#include "engine/GameObject.hpp"
#include "engine/Ref.hpp"

namespace Tallowick::Wrenfall {

class MPNameAndHealthCanvas : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> parentGO;
    bool beenSet = false;
    std::string ownerPlayerName;
    std::uint16_t ownerID = 0;

    void Update() override;
    void SetParent(engine::GameObject* parent);
    void CheckIfParentIsGone();
};

} // namespace Tallowick::Wrenfall
