#pragma once
// A ranking of the match's players: the live table the coordinator keeps and
// the results board. Rows are ordered by kills after every change and
// numbered from 1 in the first, second, third and default colours.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/Behaviour.hpp"
#include "engine/Color.hpp"
#include "engine/Ref.hpp"
#include "multiplayer/TrackedStatTypes.hpp"

namespace engine {
class GameObject;
}

namespace Tallowick::Wrenfall {

class PlayerDataSlot;

class RankingBasedPanel : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> SlotsContent;
    // The row template, hidden on start; rows are copies of it.
    engine::Ref<PlayerDataSlot> SlotPrefab;
    // Rows stand this far apart below the template's place (there is no layout group).
    float rowSpacing = 0.0f;
    engine::Color FirstRank{1.0f, 1.0f, 20.0f / 255.0f, 1.0f};
    engine::Color SecondRank{1.0f, 134.0f / 255.0f, 245.0f / 255.0f, 1.0f};
    engine::Color ThirdRank{134.0f / 255.0f, 241.0f / 255.0f, 1.0f, 1.0f};
    engine::Color DefaultRank = engine::Color::white;
    bool IsInGame = true;

    std::vector<engine::Ref<PlayerDataSlot>> _playersInGame;
    std::map<uint16_t, engine::Ref<PlayerDataSlot>> playerDataFromPlayerID;

    void Start() override;
    void Update() override;

    // A row for the id, unless it has one.
    void AddPlayerSlotFromID(uint16_t playerId);
    // Kills, deaths and the left state; a name type shows the number. Ids without a row change nothing.
    void SetPlayerDataFromPlayerID(uint16_t playerId, TrackedStatTypes type, uint16_t value);
    // The player's name; a text for any other type changes nothing.
    void SetPlayerDataFromPlayerID(uint16_t playerId, TrackedStatTypes type, const std::string& name);
    // Kills, deaths, greyed (1/0), place; 0 for other types and unknown ids.
    int32_t GetValueFromPlayerID(uint16_t playerId, TrackedStatTypes type) const;
    PlayerDataSlot* Row(uint16_t playerId) const;

private:
    PlayerDataSlot* ShownRow(uint16_t playerId);
    void Reorder();
    void Renumber();
};

} // namespace Tallowick::Wrenfall
