/*
 * Limits the base coin's collection to the avatar controlled on this client and reports it to the
 * server. InitializeCoin gives the coin the id that the report later carries. A touch must pass
 * the ownership test in OnTriggerEnter2D before the base trigger code runs; SetCoinCollected makes
 * the same test, runs the base collection and then sends the id, value, collector and position.
 */
#include "multiplayer/ClientCoinController.hpp"

#include "engine/Debug.hpp"
#include "engine/GameObject.hpp"
#include "engine/Transform.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "engine/physics2d/Collider2D.hpp"
#include "multiplayer/ClientPlayerController.hpp"
#include "net/GlobalClientManager.hpp"
#include "net/messages/CollectCoinUpdate.hpp"
#include "net/messages/Message.hpp"
#include "net/messages/Tags.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<ClientCoinController>("ClientCoinController")
                              .Base<CoinController>()
                              .Field("coinId", &ClientCoinController::coinId)
                              .Field("TEMP_coinValue", &ClientCoinController::TEMP_coinValue);

bool ControlledHere(const engine::GameObject& object) {
    const auto* avatar = object.GetComponent<ClientPlayerController>();
    return avatar && avatar->IsLocal();
}
} // namespace

void ClientCoinController::InitializeCoin(std::uint16_t id, engine::Vector3 position) {
    engine::Debug::Log("Initialized coins on client");
    coinId = id;
    transform->SetPosition(position);
}

void ClientCoinController::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!ControlledHere(*other.gameObject)) return;
    CoinController::OnTriggerEnter2D(other);
}

void ClientCoinController::SetCoinCollected(engine::GameObject& playerObj) {
    // Tested again because this method is public and can be reached without the trigger. The test
    // also guarantees that the ClientPlayerController dereferenced for the report exists.
    if (!ControlledHere(playerObj)) return;
    CoinController::SetCoinCollected(playerObj);
    engine::Debug::Log("CollectCoin");
    const engine::Vector3 at = transform->GetPosition();
    const CollectCoinUpdate report(coinId, TEMP_coinValue, playerObj.GetComponent<ClientPlayerController>()->ClientId(),
                                   WireVector2{at.x, at.y});
    GlobalClientManager::SendIfConnected(Message::Create(Tags::CollectCoinData, report));
}

} // namespace Tallowick::Wrenfall
