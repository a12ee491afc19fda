#include "account/CurrencyManager.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "account/ClientUserDataManager.hpp"
#include "account/SyncData.hpp"

#include "account/SyncDataManager.hpp"
#include "core/common/Enumerators.hpp"
#include "core/player/IExperienceLevel.hpp"
#include "core/player/IPlayerStats.hpp"
#include "engine/Debug.hpp"
#include "multiplayer/ClientGameManager.hpp"
#include "engine/GameObject.hpp"
#include "engine/Time.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "levels/flow/LevelLoader.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<CurrencyManager>("CurrencyManager")
                              .Field("Enabled", &CurrencyManager::Enabled)
                              .Field("EnableInLevels", &CurrencyManager::EnableInLevels)
                              .Field("baseCoinScale", &CurrencyManager::baseCoinScale)
                              .Field("receiveCoinsEvery", &CurrencyManager::receiveCoinsEvery);

template <class Interface>
engine::Component* FindImplementing(const engine::GameObject& object) {
    for (engine::Component* c : object.GetComponents<engine::Component>()) {
        if (dynamic_cast<Interface*>(c)) return c;
    }
    return nullptr;
}
} // namespace

void CurrencyManager::SetCoins(float value) {
    _coins = std::max(0.0f, value);
    CoinsAdded.Invoke(_coins, value);
}

void CurrencyManager::onCoinsUpdate(float, float) {}

void CurrencyManager::Start() {
    // The backend balances, once the record has loaded.
    SyncDataManager::CacheCurrency();
    // Seams: StatsTracker and the experience levels, by type once they exist.
    _stats = FindImplementing<IPlayerStats>(*gameObject);
    _levelLoader = LevelLoader::Instance();
    if (!levels) levels = FindImplementing<IExperienceLevel>(*gameObject);

    CoinsAdded.AddListener([this](float total, float added) { onCoinsUpdate(total, added); });
    engine::Debug::Log("Invoking CoinsAdded");
    SetCoins(GetCoins());
}

void CurrencyManager::Update() {
    // No idle income during a match.
    if (!Enabled || ClientGameManager::Instance() || !_levelLoader) return;
    if (!EnableInLevels && _levelLoader->GetCurrentSceneType() == Enumerators::SceneType::LEVEL) return;

    _timeSinceCoinReset += engine::Time::deltaTime;
    if (_timeSinceCoinReset < receiveCoinsEvery) return;
    _timeSinceCoinReset = 0.0f;

    const auto* level = dynamic_cast<const IExperienceLevel*>(levels.Get());
    const float levelNumber = level ? static_cast<float>(level->GetLevelNumber()) : 0.0f;
    const float payment = (baseCoinScale * levelNumber + _startingCoins) / 60.0f;
    SetCoins(GetCoins() + payment);
    if (auto* stats = dynamic_cast<IPlayerStats*>(_stats.Get())) {
        stats->SetCoinTotal(stats->GetCoinTotal() + payment);
    }
    _idleCoinsUnsent += payment;
    SendIdleCoins();
}

void CurrencyManager::SendIdleCoins() {
    ClientUserDataManager* record = ClientUserDataManager::Instance();
    if (!record || !SyncDataManager::ServerReady()) return;
    // One change carries at most what the journal accepts back; the rest goes with the next payment.
    const float whole =
        std::min(std::floor(_idleCoinsUnsent), static_cast<float>(SyncData::VALUE::MAX_CURRENCY_CHANGE));
    if (!(whole >= 1.0f)) return;
    _idleCoinsUnsent -= whole;
    record->ModifyPlayerCoinCountByValue(static_cast<std::int32_t>(whole));
}

} // namespace Tallowick::Wrenfall
