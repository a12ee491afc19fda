#pragma once
// The shield power-up: a hexagon shield shows around its owner while it lasts
// (the server absorbs the hits), with the owner's shield sound.

#include <memory>

#include "engine/Ref.hpp"
#include "multiplayer/ClientEmblem.hpp"

namespace engine {
class GameObject;
class ObjectTemplate;
} // namespace engine

namespace Tallowick::Wrenfall {

class ClientShieldEmblem : public ClientEmblem {
public:
    void OnEffectStarted() override;
    void OnEffectFinished() override;

    // ---- fields, in declaration order
    std::shared_ptr<engine::ObjectTemplate> hexagonShieldPrefab;
    engine::Ref<engine::GameObject> HexaShield;
};

} // namespace Tallowick::Wrenfall
