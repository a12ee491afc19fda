#pragma once
// Scene-wide registry of player characters, through which other components
// find the player and its inventory. The story character creates the finder
// with itself registered when none exists; a networked character registers
// itself in the existing one.

#include <vector>

#include "engine/Behaviour.hpp"
#include "engine/Ref.hpp"

namespace Tallowick::Wrenfall {

class PlayerController;
class PlayerInventory;

class PlayerFinder : public engine::Behaviour {
public:
    // The finder created last.
    static PlayerFinder* Instance();

    bool isNetworked = false;
    std::vector<engine::Ref<PlayerController>> playerControllers;
    // The first player's inventory.
    engine::Ref<PlayerInventory> loadoutManager;

    void Awake() override;
    void Start() override;

    // The first registered character; in a match the local player's.
    PlayerController* GetPlayerController() const;

private:
    static inline engine::Ref<PlayerFinder> instance_;
};

} // namespace Tallowick::Wrenfall
