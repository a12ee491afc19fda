/*
 * Takes a coin from its appearance through the pick-up to its arrival at the HUD icon. Start locks
 * it and a delayed WaitToCollect unlocks it; the player's touch then counts one coin at once and
 * hands over to SetCoinCollected, which stores the collector. From then on FixedUpdate moves the
 * coin step by step through AddCoin, and on arrival the collector's inLevelCoins grows. Two flags
 * carry the state: _collected blocks touches and _addedCoins ends the flight, so neither count is
 * made twice.
 */
#include "core/collectibles/CoinController.hpp"

#include "core/common/Enumerators.hpp"
#include "core/inventory/PlayerInventory.hpp"
#include "core/player/PlayerController.hpp"
#include "core/progress/StatsTracker.hpp"
#include "engine/Debug.hpp"
#include "engine/Time.hpp"
#include "engine/Vector2.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "engine/physics2d/Collider2D.hpp"
#include "engine/render/Camera.hpp"
#include "levels/flow/GameManager.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<CoinController>("CoinController")
                              .Field("_wealthUICollectionRange", &CoinController::_wealthUICollectionRange)
                              .Field("_wealthUISpeedUpRange", &CoinController::_wealthUISpeedUpRange)
                              .Field("coinScaler", &CoinController::coinScaler);

constexpr float kCollectDelay = 1.0f;
constexpr float kNearFactor = 15.0f;
constexpr float kFarFactor = 5.0f;
constexpr float kOldCollectionRange = 0.3f;

engine::Vector2 Planar(const engine::Vector3& v) { return {v.x, v.y}; }
} // namespace

void CoinController::Awake() {
    RegisterOperation("WaitToCollect", [this] { WaitToCollect(); });
}

void CoinController::Start() {
    _animator = GetComponentInChildren<engine::Animator>();
    if (GameManager* game = GameManager::Instance()) stats = game->GetComponent<StatsTracker>();
    // The lock must come before the timer, since WaitToCollect does nothing but clear the flag
    // that SetActive raises.
    SetActive();
    Invoke("WaitToCollect", kCollectDelay);
}

void CoinController::SetActive() {
    _collected = true;
    Trigger("Active");
    Trigger("MoveActive");
}

void CoinController::OnTriggerEnter2D(engine::Collider2D& other) {
    engine::GameObject& player = *other.gameObject;
    // _collected is true both before the coin unlocks and after it is taken, so one test turns
    // away an early touch and a second one.
    if (!player.CompareTag("Player") || _collected) return;
    // The amount passed here is 1 with or without the double bonus; CoinsFor is asked only at the
    // end of the flight.
    if (auto* inventory = player.GetComponent<PlayerInventory>()) inventory->AddCoins(1.0f);
    if (auto* character = player.GetComponent<PlayerController>()) character->CoinCollected(true);
    // Without a game manager there are no statistics to count into.
    if (stats) stats->CoinTotal(stats->CoinTotal() + 1.0f);
    SetCoinCollected(player);
}

void CoinController::SetCoinCollected(engine::GameObject& playerObj) {
    // Storing the collector is what starts the flight, as FixedUpdate waits for it.
    collector = &playerObj;
    if (_animator) {
        // Clears appearance triggers still pending, so they cannot fire during the flight.
        _animator->ResetTrigger("Active");
        _animator->ResetTrigger("MoveActive");
    }
    _collected = true;
}

void CoinController::FixedUpdate() {
    if (collector && !_addedCoins) AddCoin();
}

void CoinController::AddCoin() {
    engine::GameObject* icon = GetCoinIcon();
    engine::Camera* camera = engine::Camera::GetMain();
    if (!icon || !camera) {
        engine::Debug::Log("No Coin Icon, Vanishing in place");
        Trigger("Vanish");
        return;
    }
    const engine::Vector2 target = Planar(camera->ScreenToWorldPoint(icon->transform->GetPosition()));
    // The icon stays put on screen, so the coin travels with the view.
    transform->SetParent(camera->transform, true);
    const engine::Vector2 position = Planar(transform->GetPosition());
    const float distance = engine::Vector2::Distance(position, target);
    // With a step of 0.02 s and the default ranges, a coin 4 units away gets a factor of 0.1 and
    // ends 3.6 away; at 2 units the near factor gives 0.3 and leaves 1.4. Each step covers a share
    // of what remains, so the collection range ends the flight, not an exact hit.
    const float factor = engine::Time::deltaTime * (distance < _wealthUISpeedUpRange ? kNearFactor : kFarFactor);
    const engine::Vector2 moved = engine::Vector2::Lerp(position, target, factor);
    transform->SetPosition(engine::Vector3(moved.x, moved.y, 0.0f));

    if (engine::Vector2::Distance(moved, target) >= _wealthUICollectionRange || _addedCoins) return;
    if (auto* inventory = collector->GetComponent<PlayerInventory>()) {
        inventory->inLevelCoins += CoinsFor(collector.Get());
    } else {
        engine::Debug::Log("No Player Inventory in Scene");
    }
    Trigger("Vanish");
    _addedCoins = true;
}

void CoinController::MoveCoin(const engine::Vector3&, float) {
    engine::GameObject* icon = engine::GameObject::Find("Coin_Icon");
    engine::Camera* camera = engine::Camera::GetMain();
    if (!icon || !camera) {
        engine::Debug::Log("No Coin Icon, Vanishing in place");
        Trigger("Vanish");
        return;
    }
    const engine::Vector2 target = Planar(camera->ScreenToWorldPoint(icon->transform->GetPosition()));
    const engine::Vector2 moved =
        engine::Vector2::Lerp(Planar(transform->GetPosition()), target, engine::Time::deltaTime * kFarFactor);
    transform->SetPosition(engine::Vector3(moved.x, moved.y, 0.0f));
    if (engine::Vector2::Distance(moved, target) >= kOldCollectionRange || _addedCoins) return;

    engine::GameObject* player = engine::GameObject::FindWithTag("Player");
    if (player && player->GetComponent<PlayerInventory>()) {
        const std::int32_t coins = CoinsFor(player);
        engine::GameObject* holder = engine::GameObject::Find(coins == 2 ? "Player3D" : "Player2D");
        if (auto* inventory = holder ? holder->GetComponent<PlayerInventory>() : nullptr) {
            inventory->inLevelCoins += coins;
        }
    } else {
        engine::Debug::Log("No Player Inventory in Scene");
    }
    Trigger("Vanish");
    _addedCoins = true;
}

engine::GameObject* CoinController::GetCoinIcon() {
    // Searches by name only while no icon is held, which spares a lookup on each step of the
    // flight.
    if (!Coin_Icon) Coin_Icon = engine::GameObject::Find("Coin_Icon");
    if (!Coin_Icon) engine::Debug::Log("there is no Coin_Icon in the scene");
    return Coin_Icon.Get();
}

void CoinController::Trigger(const char* name) {
    // Without an animator the coin still counts and flies, just unanimated.
    if (_animator) _animator->SetTrigger(name);
}

std::int32_t CoinController::CoinsFor(const engine::GameObject* player) {
    // Accepts null and a player without a PlayerController; both count as no bonus and give 1.
    const auto* character = player ? player->GetComponent<PlayerController>() : nullptr;
    return character && character->HasEmblem(Enumerators::EmblemTypes::DOUBLE_BONUS) ? 2 : 1;
}

} // namespace Tallowick::Wrenfall
