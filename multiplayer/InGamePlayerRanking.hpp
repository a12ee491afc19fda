#pragma once
// A prototype of the live ranking that works on the rows' texts alone: rows
// sorted by the number in their kills text and numbered, handed to the score
// mirrors. Nothing in a match adds rows to it.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/Behaviour.hpp"
#include "engine/Ref.hpp"

namespace engine {
class GameObject;
class Text;
} // namespace engine

namespace Tallowick::Wrenfall {

class Multiplayer_InGamePlayerScoresUIInitualizer;

class InGamePlayerRanking : public engine::Behaviour {
public:
    // Rows with the texts of a ranking row ("RankingText", "PlayerIconName/PlayerName", "KillsText", ...).
    std::vector<engine::Ref<engine::GameObject>> rows;
    engine::Ref<engine::GameObject> rowTemplate;
    engine::Ref<engine::GameObject> rowsParent;
    engine::Ref<Multiplayer_InGamePlayerScoresUIInitualizer> scoresInitializer;

    void Start() override;
    void AddPlayerEntry(uint16_t playerId, int kills = 0);
    // Name (0), kills (2) or deaths (3) text; then K/D and the order again.
    void SetPlayerDataFromPlayerID(uint16_t playerId, const std::string& text, uint16_t type);
    void DisplayPlayerLeftFromID(uint16_t playerId);

    static engine::Text* Label(const engine::GameObject& row, const char* name);

private:
    std::map<uint16_t, engine::Ref<engine::GameObject>> rowsById;
    void Sort();
};

} // namespace Tallowick::Wrenfall
