/*
 * Keeps one row per player id, in a list ordered by rank and in a map for lookup by id; both refer
 * to the same row objects. A new row or a reported statistic goes to the row first, then the list
 * is sorted and the rows are moved, and last the places are written. Renumber takes places from
 * list positions, so it must follow Reorder.
 */
#include "multiplayer/RankingBasedPanel.hpp"

#include <utility>

#include "engine/Debug.hpp"
#include "engine/GameObject.hpp"
#include "engine/content/Instantiate.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "engine/input/Input.hpp"
#include "engine/ui/RectTransform.hpp"
#include "multiplayer/PlayerDataSlot.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<RankingBasedPanel>("RankingBasedPanel")
                              .Field("SlotsContent", &RankingBasedPanel::SlotsContent)
                              .Field("SlotPrefab", &RankingBasedPanel::SlotPrefab)
                              .Field("rowSpacing", &RankingBasedPanel::rowSpacing)
                              .Field("FirstRank", &RankingBasedPanel::FirstRank)
                              .Field("SecondRank", &RankingBasedPanel::SecondRank)
                              .Field("ThirdRank", &RankingBasedPanel::ThirdRank)
                              .Field("DefaultRank", &RankingBasedPanel::DefaultRank)
                              .Field("IsInGame", &RankingBasedPanel::IsInGame);

// Positions in the sorted list, not player ids: index 2 is the row in third place at that moment,
// and it exists from three rows on.
constexpr size_t SelectedTestRow = 2;
constexpr size_t GreyedTestRow = 4;
} // namespace

void RankingBasedPanel::Start() {
    // The template is switched off here, so AddPlayerSlotFromID switches every copy on itself.
    if (SlotPrefab) SlotPrefab->gameObject->SetActive(false);
}

void RankingBasedPanel::Update() {
    // Test keys for the row looks; T only on its edges, so a row keeps its backing while T is up.
    if (_playersInGame.size() > SelectedTestRow && _playersInGame[SelectedTestRow]) {
        if (engine::Input::GetKeyDown(engine::KeyCode::T)) _playersInGame[SelectedTestRow]->SetSelected(true);
        if (engine::Input::GetKeyUp(engine::KeyCode::T)) _playersInGame[SelectedTestRow]->SetSelected(false);
    }
    // Works for as long as G is held and only ever greys the row; releasing the key does not undo
    // it.
    if (_playersInGame.size() > GreyedTestRow && _playersInGame[GreyedTestRow] &&
        engine::Input::GetKey(engine::KeyCode::G))
        _playersInGame[GreyedTestRow]->SetGreyOut(true);
}

void RankingBasedPanel::AddPlayerSlotFromID(uint16_t playerId) {
    // A repeated id returns here, which keeps the list and the map at one row per player.
    if (playerDataFromPlayerID.contains(playerId)) return;
    if (!SlotPrefab) {
        engine::Debug::LogWarning("The ranking " + gameObject->name + " has no row template");
        return;
    }
    // Without a content object the rows go directly under the panel; Reorder picks the parent the
    // same way and the two must agree.
    engine::Transform* parent = SlotsContent ? SlotsContent->transform : transform;
    PlayerDataSlot* row = engine::Instantiate(SlotPrefab.Get(), parent);
    if (!row) return;
    row->gameObject->SetActive(true);
    _playersInGame.emplace_back(row);
    playerDataFromPlayerID[playerId] = row;
    Reorder();
    Renumber();
}

PlayerDataSlot* RankingBasedPanel::Row(uint16_t playerId) const {
    const auto found = playerDataFromPlayerID.find(playerId);
    return found == playerDataFromPlayerID.end() ? nullptr : found->second.Get();
}

// An update also brings back a row that was switched off, while Row only looks and leaves the
// object as it is.
PlayerDataSlot* RankingBasedPanel::ShownRow(uint16_t playerId) {
    PlayerDataSlot* row = Row(playerId);
    if (row) row->gameObject->SetActive(true);
    return row;
}

void RankingBasedPanel::SetPlayerDataFromPlayerID(uint16_t playerId, TrackedStatTypes type, uint16_t value) {
    PlayerDataSlot* row = ShownRow(playerId);
    if (!row) return;
    switch (type) {
        case TrackedStatTypes::PlayerName:
            row->SetName(std::to_string(value));
            break;
        case TrackedStatTypes::KilledOtherPlayer:
            row->SetKills(value);
            break;
        case TrackedStatTypes::PlayerDeath:
            row->SetDeaths(value);
            break;
        // The value is ignored: the report itself marks the player as left, and the row stays in
        // the ranking.
        case TrackedStatTypes::PlayerLeft:
            row->SetGreyOut(true);
            break;
        default:
            break;
    }
    Reorder();
    Renumber();
}

void RankingBasedPanel::SetPlayerDataFromPlayerID(uint16_t playerId, TrackedStatTypes type, const std::string& name) {
    PlayerDataSlot* row = ShownRow(playerId);
    if (!row) return;
    if (type == TrackedStatTypes::PlayerName) row->SetName(name);
    Reorder();
    Renumber();
}

// A 0 can be a real count or an unknown id; Row tells the two apart.
int32_t RankingBasedPanel::GetValueFromPlayerID(uint16_t playerId, TrackedStatTypes type) const {
    const PlayerDataSlot* row = Row(playerId);
    if (!row) return 0;
    switch (type) {
        case TrackedStatTypes::KilledOtherPlayer:
            return row->Kills;
        case TrackedStatTypes::PlayerDeath:
            return row->Deaths;
        case TrackedStatTypes::PlayerLeft:
            return row->IsGreyedOut() ? 1 : 0;
        case TrackedStatTypes::PlayerRank:
            return row->Place;
        default:
            return 0;
    }
}

void RankingBasedPanel::Reorder() {
    // A plain exchange sort: equal kills stay in whatever order it leaves them.
    auto kills = [](const engine::Ref<PlayerDataSlot>& row) { return row ? row->Kills : 0; };
    // Larger kills move forward: 3, 5, 4 becomes 5, 3, 4 and then 5, 4, 3. Only a strictly smaller
    // count is swapped, so a list already in order is not disturbed.
    for (size_t i = 0; i < _playersInGame.size(); ++i)
        for (size_t j = i + 1; j < _playersInGame.size(); ++j)
            if (kills(_playersInGame[i]) < kills(_playersInGame[j])) std::swap(_playersInGame[i], _playersInGame[j]);
    const auto* templateRect = SlotPrefab ? dynamic_cast<engine::RectTransform*>(SlotPrefab->transform) : nullptr;
    // The template may sit first among the rows.
    const engine::Transform* parent = SlotsContent ? SlotsContent->transform : transform;
    // When the template shares the rows' parent, index 0 is left to it and the rows start at 1.
    const int first = SlotPrefab && SlotPrefab->transform->GetParent() == parent ? 1 : 0;
    for (size_t i = 0; i < _playersInGame.size(); ++i) {
        PlayerDataSlot* row = _playersInGame[i].Get();
        if (!row) continue;
        row->transform->SetSiblingIndex(first + static_cast<int>(i));
        auto* rect = dynamic_cast<engine::RectTransform*>(row->transform);
        // Positions count from the template's place: with rowSpacing 40 and the template at y -10,
        // the third row (i = 2) lands at -90.
        if (rect && templateRect)
            rect->SetAnchoredPosition(templateRect->GetAnchoredPosition() -
                                      engine::Vector2(0.0f, rowSpacing * static_cast<float>(i)));
    }
}

void RankingBasedPanel::Renumber() {
    for (size_t i = 0; i < _playersInGame.size(); ++i) {
        PlayerDataSlot* row = _playersInGame[i].Get();
        if (!row) continue;
        // Colour follows the position, not the kills, so two players tied for first still get the
        // first and second colours.
        const engine::Color colour = i == 0 ? FirstRank : i == 1 ? SecondRank : i == 2 ? ThirdRank : DefaultRank;
        row->SetPlace(static_cast<int32_t>(i) + 1, colour);
    }
}

} // namespace Tallowick::Wrenfall
