/*
 * Keeps the running coin total and pays idle income into it. Start asks for the backend's
 * balances, hooks up the listener and raises a first change event. Update then gathers frame time
 * and, once the interval has passed, works out a payment from the player's level. That payment
 * goes to the running total, to the statistics tracker if there is one, and to an unsent sum that
 * SendIdleCoins drains in whole coins.
 */
#include "account/CurrencyManager.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "account/ClientUserDataManager.hpp"
#include "account/SyncData.hpp"

#include "account/SyncDataManager.hpp"
#include "core/common/Enumerators.hpp"
#include "core/progress/LevelSystem.hpp"
#include "core/progress/StatsTracker.hpp"
#include "engine/Debug.hpp"
#include "engine/GameObject.hpp"
#include "engine/Time.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "levels/flow/LevelLoader.hpp"
#include "multiplayer/ClientGameManager.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<CurrencyManager>("CurrencyManager")
                              .Field("Enabled", &CurrencyManager::Enabled)
                              .Field("EnableInLevels", &CurrencyManager::EnableInLevels)
                              .Field("baseCoinScale", &CurrencyManager::baseCoinScale)
                              .Field("receiveCoinsEvery", &CurrencyManager::receiveCoinsEvery);
} // namespace

void CurrencyManager::SetCoins(float value) {
    _coins = std::max(0.0f, value);
    CoinsAdded.Invoke(_coins, value);
}

void CurrencyManager::onCoinsUpdate(float, float) {}

void CurrencyManager::Start() {
    // The backend balances, once the record has loaded.
    SyncDataManager::CacheCurrency();
    _stats = GetComponent<StatsTracker>();
    _levelLoader = LevelLoader::Instance();
    if (!levels) levels = GetComponent<LevelSystem>();

    CoinsAdded.AddListener([this](float total, float added) { onCoinsUpdate(total, added); });
    engine::Debug::Log("Invoking CoinsAdded");
    // Writes the balance back unchanged just to raise CoinsAdded, so the listener has to be added
    // before this call to hear it.
    SetCoins(GetCoins());
}

void CurrencyManager::Update() {
    // No idle income during a match.
    if (!Enabled || ClientGameManager::Instance() || !_levelLoader) return;
    if (!EnableInLevels && _levelLoader->GetCurrentSceneType() == Enumerators::SceneType::LEVEL) return;

    _timeSinceCoinReset += engine::Time::deltaTime;
    if (_timeSinceCoinReset < receiveCoinsEvery) return;
    _timeSinceCoinReset = 0.0f;

    const float levelNumber = levels ? static_cast<float>(levels->GetLevelNumber()) : 0.0f;
    // At the default scale, level 6 gives (10 * 6 + 0) / 60 = 1 coin per payment and level 3 gives
    // 0.5, which is why fractions must be carried over.
    const float payment = (baseCoinScale * levelNumber + _startingCoins) / 60.0f;
    SetCoins(GetCoins() + payment);
    if (_stats) _stats->CoinTotal(_stats->CoinTotal() + payment);
    _idleCoinsUnsent += payment;
    SendIdleCoins();
}

void CurrencyManager::SendIdleCoins() {
    ClientUserDataManager* record = ClientUserDataManager::Instance();
    // Returning here leaves the unsent sum as it is, so it keeps growing until the record and the
    // server are ready.
    if (!record || !SyncDataManager::ServerReady()) return;
    // One change carries at most what the journal accepts back; the rest goes with the next payment.
    const float whole =
        std::min(std::floor(_idleCoinsUnsent), static_cast<float>(SyncData::VALUE::MAX_CURRENCY_CHANGE));
    // The negated test also stops NaN, besides sums below one coin and negative ones.
    if (!(whole >= 1.0f)) return;
    // With 2.5 unsent, 2 are sent and 0.5 stays.
    _idleCoinsUnsent -= whole;
    record->ModifyPlayerCoinCountByValue(static_cast<std::int32_t>(whole));
}

} // namespace Tallowick::Wrenfall
