#pragma once
// The root of a match map: the map's emblem and balloon templates, indexed
// by the emblem and balloon type numbers the server sends.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Behaviour.hpp"

namespace engine {
class ObjectTemplate;
}

namespace Tallowick::Wrenfall {

class ClientRoom : public engine::Behaviour {
public:
    // Null until a map root is created, and again once it is destroyed.
    static ClientRoom* Instance();

    std::vector<std::shared_ptr<engine::ObjectTemplate>> EmblemPrefabs;
    std::vector<std::shared_ptr<engine::ObjectTemplate>> BallonPrefabs;
    int32_t mapIndex = 0;

    void Awake() override;
    void OnDestroy() override;
};

} // namespace Tallowick::Wrenfall
