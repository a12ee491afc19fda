/*
 * Shows four statistics of a player in text fields and uses those texts as the only store:
 * SetValues writes a text and GetValue parses it back into a number. Both find their text through
 * Field, so a new statistic needs a case there.
 */
#include "multiplayer/ClientStatsBar.hpp"

#include <charconv>

#include "engine/GameObject.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "engine/ui/Text.hpp"
#include "multiplayer/TrackedStatTypes.hpp"
#include "net/NetworkIdentity.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<ClientStatsBar>("ClientStatsBar")
                              .Field("PlayerID", &ClientStatsBar::PlayerID)
                              .Field("playerNameText", &ClientStatsBar::playerNameText)
                              .Field("coinsCollcetedText", &ClientStatsBar::coinsCollcetedText)
                              .Field("playersKilledText", &ClientStatsBar::playersKilledText)
                              .Field("amountOfDeathsText", &ClientStatsBar::amountOfDeathsText);
} // namespace

// Returns null for an unknown type and also for a text that was never assigned, so callers must
// check.
engine::Text* ClientStatsBar::Field(uint16_t type) const {
    switch (static_cast<TrackedStatTypes>(type)) {
        case TrackedStatTypes::PlayerName:
            return playerNameText.Get();
        case TrackedStatTypes::CoinStat:
            return coinsCollcetedText.Get();
        case TrackedStatTypes::KilledOtherPlayer:
            return playersKilledText.Get();
        case TrackedStatTypes::PlayerDeath:
            return amountOfDeathsText.Get();
        default:
            return nullptr;
    }
}

void ClientStatsBar::Initialize(engine::GameObject& player) {
    const auto* identity = player.GetComponent<NetworkIdentity>();
    // Without an identity PlayerID keeps its former value, 65535 by default, and the name is
    // blank.
    if (identity) PlayerID = identity->Id();
    SetValues(static_cast<uint16_t>(TrackedStatTypes::PlayerName), identity ? identity->NetworkName() : "");
    for (TrackedStatTypes type :
         {TrackedStatTypes::CoinStat, TrackedStatTypes::KilledOtherPlayer, TrackedStatTypes::PlayerDeath})
        SetValues(static_cast<uint16_t>(type), "0");
}

void ClientStatsBar::SetValues(uint16_t type, const std::string& value) {
    engine::Text* field = Field(type);
    if (!field) return;
    // Only the name is shielded from markup parsing; other values are set as given.
    field->SetText(type == static_cast<uint16_t>(TrackedStatTypes::PlayerName) ? engine::Text::NoParse(value) : value);
}

int ClientStatsBar::GetValue(uint16_t type) const {
    // Names are refused before parsing, so a player called "42" is not read as a count.
    if (type == static_cast<uint16_t>(TrackedStatTypes::PlayerName)) return -1;
    const engine::Text* field = Field(type);
    if (!field) return -1;
    int value = 0;
    const std::string& text = field->text;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be one number that fits an int: "12" gives 12, while "12x", an empty
    // text and an overflowing number give -1.
    return error == std::errc() && end == text.data() + text.size() && !text.empty() ? value : -1;
}

} // namespace Tallowick::Wrenfall
