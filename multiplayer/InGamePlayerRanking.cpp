/*
 * Keeps a ranking whose data lives in the rows' labels: kills and deaths are read back from the
 * text whenever they are needed. Setting a player's value rewrites the label, then the ratio, then
 * sorts and renumbers all rows. The row list holds the display order, while a map from player id
 * finds the row to change.
 */
#include "multiplayer/InGamePlayerRanking.hpp"

#include <charconv>
#include <utility>

#include "engine/Color.hpp"
#include "engine/Debug.hpp"
#include "engine/GameObject.hpp"
#include "engine/NumberText.hpp"
#include "engine/Transform.hpp"
#include "engine/content/Instantiate.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "multiplayer/Multiplayer_InGamePlayerScoresUIInitualizer.hpp"
#include "multiplayer/PlayerDataSlot.hpp"

namespace Tallowick::Wrenfall {

namespace {
using Self = InGamePlayerRanking;
const auto registration = engine::Register<Self>("InGamePlayerRanking")
                              .Field("rows", &Self::rows)
                              .Field("rowTemplate", &Self::rowTemplate)
                              .Field("rowsParent", &Self::rowsParent)
                              .Field("scoresInitializer", &Self::scoresInitializer);

// The number a text shows; 0 for anything else.
int Number(const engine::Text* text) {
    if (!text) return 0;
    int value = 0;
    // A failed parse leaves the value at 0, which covers empty text and numbers too large for an
    // int. Parsing stops at the first other character, so "12a" gives 12.
    std::from_chars(text->text.data(), text->text.data() + text->text.size(), value);
    return value;
}

void Write(const engine::GameObject& row, const char* name, const std::string& text) {
    if (engine::Text* label = InGamePlayerRanking::Label(row, name)) label->SetText(text);
}
} // namespace

engine::Text* InGamePlayerRanking::Label(const engine::GameObject& row, const char* name) {
    // The name is a path below the row to the label's holder, so "KillsText" looks up
    // "KillsText/Text (Label)".
    engine::Transform* found = row.transform->Find(std::string(name) + "/Text (Label)");
    return found ? found->gameObject->GetComponent<engine::Text>() : nullptr;
}

void InGamePlayerRanking::Start() {
    // Sorted first, so that the score mirrors receive the rows in ranking order.
    Sort();
    if (scoresInitializer) scoresInitializer->populatePlayerSlots(rows);
    if (rowTemplate) rowTemplate->SetActive(false);
}

void InGamePlayerRanking::Sort() {
    // A missing row counts as 0 kills, which keeps the comparison from touching it.
    auto kills = [](const engine::Ref<engine::GameObject>& row) { return row ? Number(Label(*row, "KillsText")) : 0; };
    // Highest kills first. Ties can change order: A with 1, B with 1 and C with 2 become C, B, A,
    // because C swaps places with A.
    for (size_t i = 0; i < rows.size(); ++i)
        for (size_t j = i + 1; j < rows.size(); ++j)
            if (kills(rows[i]) < kills(rows[j])) std::swap(rows[i], rows[j]);
    for (size_t i = 0; i < rows.size(); ++i) {
        // A missing row still uses up its number, so the ranks shown can have a gap.
        if (!rows[i]) continue;
        rows[i]->transform->SetSiblingIndex(static_cast<int>(i));
        Write(*rows[i], "RankingText", std::to_string(i + 1));
    }
}

void InGamePlayerRanking::AddPlayerEntry(uint16_t playerId, int kills) {
    if (!rowTemplate) return;
    engine::GameObject* row = engine::Instantiate(rowTemplate.Get(), rowsParent ? rowsParent->transform : transform);
    if (!row) return;
    // Start hides the template, so a copy made afterwards has to be switched on.
    row->SetActive(true);
    Write(*row, "PlayerIconName/PlayerName", "Player 1");
    Write(*row, "KillsText", std::to_string(kills));
    Write(*row, "DeathsText", "0");
    Write(*row, "KDText", "0");
    Write(*row, "ScoreText", "2000");
    // The row joins at the end without a rank; the next Sort places and numbers it.
    rows.emplace_back(row);
    rowsById[playerId] = row;
}

void InGamePlayerRanking::SetPlayerDataFromPlayerID(uint16_t playerId, const std::string& text, uint16_t type) {
    const auto found = rowsById.find(playerId);
    if (found == rowsById.end() || !found->second) {
        engine::Debug::LogWarning("Player ID does not exist.");
        return;
    }
    const engine::GameObject& row = *found->second;
    switch (type) {
        case 0:
            Write(row, "PlayerIconName/PlayerName", engine::Text::NoParse(text));
            break;
        case 2:
            Write(row, "KillsText", text);
            break;
        case 3:
            Write(row, "DeathsText", text);
            break;
        default:
            // Other types change no label, so the ratio and the order need no update.
            return;
    }
    // Both numbers are read back after the write above, so the new value is already in the ratio.
    const float kd = PlayerDataSlot::KillDeathRatio(Number(Label(row, "KillsText")), Number(Label(row, "DeathsText")));
    Write(row, "KDText", engine::NumberText::ToString(kd));
    Sort();
}

void InGamePlayerRanking::DisplayPlayerLeftFromID(uint16_t playerId) {
    const auto found = rowsById.find(playerId);
    if (found == rowsById.end() || !found->second) return;
    // Only the colour changes; the row stays in the list and keeps its place in the sorting.
    if (auto* image = found->second->GetComponent<engine::Image>()) image->color = engine::Color::grey;
}

} // namespace Tallowick::Wrenfall
