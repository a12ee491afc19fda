#pragma once
// The end-of-level flag: the first touch of the player completes the level
// with three stars, shows the victory screen (or, on the demo's last level,
// the demo-completed pop-up and the menu) and uploads the coins gained since
// the level started. The player's collision mover does not treat it as solid.

#include "engine/Behaviour.hpp"
#include "engine/InstanceRegistry.hpp"

namespace engine {
class Collider2D;
}

namespace Tallowick::Wrenfall {

class FlagPole_Temp : public engine::Behaviour {
public:
    bool isFinalLevel = false;
    float coinCountWhenGameStarts = 0.0f;

    // The gun sounds read it.
    bool HasPlayerTouchedFlag() const { return hasPlayerTouchedFlag; }

    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    void SaveCoinData();

private:
    bool hasPlayerTouchedFlag = false;
    // Every bullet's sound looks the flag up when it is switched on.
    engine::InstanceRegistry<FlagPole_Temp>::Entry registryEntry_{this};
};

} // namespace Tallowick::Wrenfall
