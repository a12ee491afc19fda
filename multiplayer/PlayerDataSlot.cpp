/*
 * Fills one ranking row from plain values. Each setter that writes text first makes sure the
 * labels have been looked up, stores the raw value in its public field, then updates the label if
 * there is one. The panel can therefore sort by the stored numbers even when a label is absent.
 * Kills and deaths both feed the ratio, so either change recomputes it.
 */
#include "multiplayer/PlayerDataSlot.hpp"

#include "account/ClientUserDataManager.hpp"
#include "engine/Debug.hpp"
#include "engine/GameObject.hpp"
#include "engine/NumberText.hpp"
#include "engine/Transform.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<PlayerDataSlot>("PlayerDataSlot")
                              .Field("PlayerData", &PlayerDataSlot::PlayerData)
                              .Field("GreyBacking", &PlayerDataSlot::GreyBacking)
                              .Field("SlotBacking", &PlayerDataSlot::SlotBacking)
                              .Field("OtherPlayerBacking", &PlayerDataSlot::OtherPlayerBacking)
                              .Field("SelectedBacking", &PlayerDataSlot::SelectedBacking)
                              .Field("IsTeamMatch", &PlayerDataSlot::IsTeamMatch);
} // namespace

// Looks below PlayerData, which must be set: FindLabels tests it before calling here. A missing
// child gives null, and the setters then skip that text.
engine::Text* PlayerDataSlot::Label(const char* path) const {
    engine::Transform* found = PlayerData->transform->Find(std::string(path) + "/Text (Label)");
    if (!found) {
        engine::Debug::LogWarning(std::string("Ranking row has no ") + path + " label");
        return nullptr;
    }
    return found->gameObject->GetComponent<engine::Text>();
}

void PlayerDataSlot::Awake() { FindLabels(); }

void PlayerDataSlot::FindLabels() {
    // A row made under a hidden panel has not woken yet when it is first written.
    if (labelsFound) return;
    // Set before the PlayerData test, so a row without one warns once and later setters don't
    // search again.
    labelsFound = true;
    if (!PlayerData) {
        engine::Debug::LogWarning("Ranking row " + gameObject->name + " has no PlayerData");
        return;
    }
    // A team match row looks up no rank label; SetPlace then stores the number and shows nothing.
    if (!IsTeamMatch) rankText = Label("RankingText");
    nameText = Label("PlayerIconName/PlayerName");
    killsText = Label("KillsText");
    deathsText = Label("DeathsText");
    kdText = Label("KDText");
    scoreText = Label("ScoreText");
    backing = PlayerData->GetComponent<engine::Image>();
}

void PlayerDataSlot::SetPlace(int32_t place, engine::Color colour) {
    FindLabels();
    Place = place;
    if (!rankText) return;
    rankText->SetText(std::to_string(place));
    rankText->color = colour;
}

void PlayerDataSlot::SetName(const std::string& name) {
    FindLabels();
    Name = name;
    if (nameText) nameText->SetText(engine::Text::NoParse(name));
    const ClientUserDataManager* account = ClientUserDataManager::Instance();
    // With no account manager no row counts as the player's own, and it gets the other players'
    // backing.
    const bool own = account && name == account->ClientUserName;
    if (backing) backing->sprite = own ? SlotBacking : OtherPlayerBacking;
}

void PlayerDataSlot::SetKills(int32_t kills) {
    FindLabels();
    Kills = kills;
    if (killsText) killsText->SetText(std::to_string(kills));
    ShowKD();
}

void PlayerDataSlot::SetDeaths(int32_t deaths) {
    FindLabels();
    Deaths = deaths;
    if (deathsText) deathsText->SetText(std::to_string(deaths));
    ShowKD();
}

void PlayerDataSlot::SetScore(int32_t score) {
    FindLabels();
    Score = score;
    if (scoreText) scoreText->SetText(std::to_string(score));
}

void PlayerDataSlot::SetSelected(bool selected) {
    FindLabels();
    if (backing) backing->sprite = selected ? SelectedBacking : SlotBacking;
}

void PlayerDataSlot::SetGreyOut(bool greyOut) {
    if (GreyBacking) GreyBacking->SetActive(greyOut);
}

bool PlayerDataSlot::IsGreyedOut() const { return GreyBacking && GreyBacking->IsActiveSelf(); }

// The zero test comes first to avoid dividing by zero: 5 kills and 0 deaths give 5, 7 kills and 2
// deaths give 3.5.
float PlayerDataSlot::KillDeathRatio(int32_t kills, int32_t deaths) {
    if (deaths == 0) return static_cast<float>(kills);
    if (kills <= 0) return 0.0f;
    return static_cast<float>(kills) / static_cast<float>(deaths);
}

// Reads the stored Kills and Deaths, so both setters must store their value before calling this.
void PlayerDataSlot::ShowKD() {
    KD = KillDeathRatio(Kills, Deaths);
    if (kdText) kdText->SetText(engine::NumberText::ToString(KD, "F2"));
}

} // namespace Tallowick::Wrenfall
