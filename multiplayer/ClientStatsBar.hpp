#pragma once
// A player's statistics line: name, coins collected, kills and deaths.

#include <cstdint>
#include <string>

#include "engine/Behaviour.hpp"
#include "engine/Ref.hpp"

namespace engine {
class GameObject;
class Text;
} // namespace engine

namespace Tallowick::Wrenfall {

class ClientStatsBar : public engine::Behaviour {
public:
    uint16_t PlayerID = 65535;
    engine::Ref<engine::Text> playerNameText;
    engine::Ref<engine::Text> coinsCollcetedText;
    engine::Ref<engine::Text> playersKilledText;
    engine::Ref<engine::Text> amountOfDeathsText;

    // Takes the player's network id and name, with no coins, kills or deaths.
    void Initialize(engine::GameObject& player);
    // By the statistic type: 0 name, 1 coins, 2 kills, 3 deaths; others change nothing.
    void SetValues(uint16_t type, const std::string& value);
    // Coins, kills or deaths as shown; -1 for other types or a text that is no number.
    int GetValue(uint16_t type) const;

private:
    engine::Text* Field(uint16_t type) const;
};

} // namespace Tallowick::Wrenfall
