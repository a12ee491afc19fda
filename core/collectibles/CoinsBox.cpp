/*
 * Fills three texts from a pair of coin counts. Start puts in sample values, 50 of 100, and draws
 * them; SetPanelValues recomputes the percentage from whatever the two counts then hold. It and
 * SetRandomCoinNumber are registered by name in Awake.
 */
#include "core/collectibles/CoinsBox.hpp"

#include <string>

#include "core/inventory/PlayerInventory.hpp"
#include "engine/NumberText.hpp"
#include "engine/Random.hpp"
#include "engine/content/TypeBuilder.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<CoinsBox>("CoinsBox")
                              .Field("_coinsPercent", &CoinsBox::_coinsPercent)
                              .Field("_coinsCollected", &CoinsBox::_coinsCollected)
                              .Field("_coinsInButton", &CoinsBox::_coinsInButton);
} // namespace

void CoinsBox::Awake() {
    RegisterOperation("SetPanelValues", [this] { SetPanelValues(); });
    RegisterOperation("SetRandomCoinNumber", [this] { SetRandomCoinNumber(); });
}

void CoinsBox::Start() {
    coinsCollected = 50;
    coinsInLevel = 100;
    SetPanelValues();
}

void CoinsBox::SetPanelValues() {
    coinsPercentage = PlayerInventory::CoinPercentage(static_cast<float>(coinsCollected), coinsInLevel);
    if (_coinsPercent)
        _coinsPercent->SetText("Coins collected: " + engine::NumberText::ToString(coinsPercentage) + "%");
    if (_coinsCollected) _coinsCollected->SetText("Coins: " + std::to_string(coinsCollected));
    if (_coinsInButton) _coinsInButton->SetText("100");
}

// Changes the total alone; the texts keep the old figures until SetPanelValues runs. The lower
// bound of 1 keeps the total above zero.
void CoinsBox::SetRandomCoinNumber() { coinsInLevel = engine::Random::Range(1, 500); }

} // namespace Tallowick::Wrenfall
