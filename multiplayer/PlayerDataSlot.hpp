#pragma once
// One row of a ranking: place, name, kills, deaths, K/D and score texts
// under its PlayerData object, with the backing that marks the signed-in
// player's row and a grey overlay for a player who left.

#include <cstdint>
#include <string>

#include "engine/Behaviour.hpp"
#include "engine/Color.hpp"
#include "engine/Ref.hpp"

namespace engine {
class GameObject;
class Image;
class Text;
} // namespace engine

namespace Tallowick::Wrenfall {

class PlayerDataSlot : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> PlayerData;
    engine::Ref<engine::GameObject> GreyBacking;
    // Backing pictures (sprite paths) of the signed-in player's row, the others' and a selected row.
    std::string SlotBacking;
    std::string OtherPlayerBacking;
    std::string SelectedBacking;
    bool IsTeamMatch = false;

    int32_t Place = 0;
    // As the server sent it; shown escaped.
    std::string Name;
    int32_t Kills = 0;
    int32_t Deaths = 0;
    float KD = 0.0f;
    int32_t Score = 0;

    void Awake() override;

    // The row's place (1 = first) in the given colour.
    void SetPlace(int32_t place, engine::Color colour);
    void SetName(const std::string& name);
    void SetKills(int32_t kills);
    void SetDeaths(int32_t deaths);
    void SetScore(int32_t score);
    void SetSelected(bool selected);
    void SetGreyOut(bool greyOut);
    bool IsGreyedOut() const;

    // Kills per death; with no deaths the kills themselves, with no kills 0.
    static float KillDeathRatio(int32_t kills, int32_t deaths);

private:
    engine::Ref<engine::Text> rankText;
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Text> killsText;
    engine::Ref<engine::Text> deathsText;
    engine::Ref<engine::Text> kdText;
    engine::Ref<engine::Text> scoreText;
    engine::Ref<engine::Image> backing;

    bool labelsFound = false;

    void FindLabels();
    engine::Text* Label(const char* path) const;
    void ShowKD();
};

} // namespace Tallowick::Wrenfall
