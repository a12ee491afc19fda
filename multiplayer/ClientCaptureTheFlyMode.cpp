/*
 * Turns three kinds of server message into changes to the fly, the avatars and the overlay. Awake
 * subscribes to the client's messages; OnMessage decodes each one, picks the record type by tag
 * and lets Read discard bad records before a handler runs. A start message enables the mode and
 * spawns the fly, an update parents it to its carrier or detaches it, and a reset moves it. The
 * handlers share FlyObject and Fly, which SpawnFly replaces together and which can be empty, so
 * updates and resets test them before use.
 */
#include "multiplayer/ClientCaptureTheFlyMode.hpp"

#include <cmath>
#include <optional>
#include <string>

#include "engine/Debug.hpp"
#include "engine/GameObject.hpp"
#include "engine/NumberText.hpp"
#include "engine/Quaternion.hpp"
#include "engine/Transform.hpp"
#include "engine/Vector3.hpp"
#include "engine/content/Instantiate.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "engine/resources/ObjectTemplate.hpp"
#include "multiplayer/CaptureTheFlyOverlay.hpp"
#include "multiplayer/ClientGameManager.hpp"
#include "multiplayer/ClientNetworkedFly.hpp"
#include "multiplayer/ClientPlayerController.hpp"
#include "multiplayer/MatchRecordCheck.hpp"
#include "multiplayer/NetworkingUIManager.hpp"
#include "net/GlobalClientManager.hpp"
#include "net/messages/CaptureTheFlyPositionReset.hpp"
#include "net/messages/CaptureTheFlyStartData.hpp"
#include "net/messages/CaptureTheFlyUpdateData.hpp"
#include "net/messages/Message.hpp"
#include "net/messages/Tags.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<ClientCaptureTheFlyMode>("ClientCaptureTheFlyMode")
                              .Base<GameMode>()
                              .Field("FlyPrefab", &ClientCaptureTheFlyMode::FlyPrefab)
                              .Field("FlyObject", &ClientCaptureTheFlyMode::FlyObject)
                              .Field("Fly", &ClientCaptureTheFlyMode::Fly)
                              .Field("Overlay", &ClientCaptureTheFlyMode::Overlay)
                              .Field("teamAScore", &ClientCaptureTheFlyMode::teamAScore)
                              .Field("teamBScore", &ClientCaptureTheFlyMode::teamBScore)
                              .Field("currentAScore", &ClientCaptureTheFlyMode::currentAScore)
                              .Field("currentBScore", &ClientCaptureTheFlyMode::currentBScore)
                              .Field("MaximumScore", &ClientCaptureTheFlyMode::MaximumScore)
                              .Field("gameTimeLimit", &ClientCaptureTheFlyMode::gameTimeLimit);

constexpr const char* ContainerName = "CaptureTheFly-Container";

std::string PositionText(const engine::Vector3& p) {
    return "(" + engine::NumberText::ToString(p.x, "F2") + ", " + engine::NumberText::ToString(p.y, "F2") + ", " +
           engine::NumberText::ToString(p.z, "F2") + ")";
}

// Each Problem overload returns an empty string for a usable record and otherwise the reason to
// log. Read picks the overload by record type, so a new kind of record needs one of its own here.
std::string Problem(const CaptureTheFlyStartData& data) { return MatchRecordCheck::Problem(data.FlyPosition); }

std::string Problem(const CaptureTheFlyUpdateData& data) {
    // A NaN or infinite timer would otherwise be copied into the fly's justDroppedTimer.
    if (!std::isfinite(data.DroppedTimer)) return "the drop timer is not finite";
    if (!CaptureTheFlyOverlay::WholeSeconds(data.Time)) return "the time does not fit whole seconds";
    return MatchRecordCheck::Problem(data.FlyPosition);
}

std::string Problem(const CaptureTheFlyPositionReset& data) { return MatchRecordCheck::Problem(data.Position); }

// The record of a message, or nothing when it is malformed or out of range (logged).
template <class Record>
std::optional<Record> Read(const Message& message) {
    Record data;
    // A record that cannot be deserialized is dropped without a log line here; only the range
    // check below writes one.
    if (!message.TryDeserialize(data)) return std::nullopt;
    const std::string problem = Problem(data);
    if (problem.empty()) return data;
    engine::Debug::LogWarning("dropped a message of tag " + std::to_string(message.tag) + ": " + problem);
    return std::nullopt;
}
} // namespace

// ---------------------------------------------------------------- lifecycle

void ClientCaptureTheFlyMode::Awake() {
    // Awake comes while the mode is still disabled: the start message is what enables it.
    GlobalClientManager* manager = GlobalClientManager::Instance();
    // Without a manager nothing is subscribed: subscriptionId stays 0 and OnDestroy has nothing to
    // undo.
    if (!manager) return;
    // The callback keeps a Ref and resolves it for each message, so a message that arrives when
    // the mode can no longer be reached is ignored.
    subscriptionId = manager->Client().SubscribeMessageReceived(
        [self = engine::Ref<ClientCaptureTheFlyMode>(this)](const platform::ReceivedMessage& received) {
            if (ClientCaptureTheFlyMode* mode = self.Get()) mode->OnMessage(received);
        });
}

void ClientCaptureTheFlyMode::Start() { Initialise(); }

void ClientCaptureTheFlyMode::OnDestroy() {
    // Zero means that no subscription is held. The manager is looked up again because it may be
    // gone by now, and the id is cleared either way.
    if (subscriptionId == 0) return;
    if (GlobalClientManager* manager = GlobalClientManager::Instance())
        manager->Client().UnsubscribeMessageReceived(subscriptionId);
    subscriptionId = 0;
}

void ClientCaptureTheFlyMode::Initialise() {
    GameMode::Initialise();
    // The scores are reset before the container is looked up, so they are cleared even when the UI
    // is missing.
    teamAScore = 0;
    teamBScore = 0;
    engine::GameObject* container = engine::GameObject::Find(ContainerName);
    if (!container) {
        engine::Debug::Log("Capture the fly mode: UI not found.");
        return;
    }
    Overlay = container;
    // Only the direct children are switched on, and before the overlay is initialised.
    for (int i = 0; i < container->transform->ChildCount(); ++i)
        container->transform->GetChild(i)->gameObject->SetActive(true);
    if (auto* overlay = container->GetComponentInChildren<CaptureTheFlyOverlay>(true)) overlay->Initialise();
}

// ---------------------------------------------------------------- messages

void ClientCaptureTheFlyMode::OnMessage(const platform::ReceivedMessage& received) {
    // The subscription is to the shared client, so messages for other features arrive here too;
    // their tags fall through to the default case without a log line.
    const std::optional<Message> message = Message::TryDecode(received.bytes);
    if (!message) return;
    switch (message->tag) {
        case Tags::StartCaptureTheFly:
            if (auto data = Read<CaptureTheFlyStartData>(*message)) StartCaptureTheFly(*data);
            break;
        case Tags::CaptureTheFlyUpdate:
            if (auto data = Read<CaptureTheFlyUpdateData>(*message)) CaptureTheFlyUpdate(*data);
            break;
        case Tags::FlyPositionReset:
            if (auto data = Read<CaptureTheFlyPositionReset>(*message)) FlyPositionReset(*data);
            break;
        default:
            break;
    }
}

void ClientCaptureTheFlyMode::StartCaptureTheFly(const CaptureTheFlyStartData& data) {
    SetEnabled(true);
    engine::Debug::Log("component enabled");
    SpawnFly(engine::Vector2(data.FlyPosition.x, data.FlyPosition.y));
    // The fly is already spawned at this point, so with no match, or no player of that id, only
    // the team assignment is skipped.
    const ClientGameManager* match = ClientGameManager::Instance();
    if (ClientPlayerController* player = match ? match->PlayerById(data.ID) : nullptr) player->Team = data.Team;
}

void ClientCaptureTheFlyMode::SpawnFly(engine::Vector2 position) {
    // Only the newest fly follows the updates; an older one would stand still in the map.
    if (FlyObject) {
        engine::Debug::Log("a new fly replaces the previous one");
        Destroy(FlyObject.Get());
    }
    // Both references are cleared before the template is checked, so after a failed spawn later
    // updates and resets find no fly instead of the replaced one.
    FlyObject = nullptr;
    Fly = nullptr;
    const engine::Vector3 at(position.x, position.y, 0.0f);
    engine::Debug::Log("---------------------------------------------------------spawning fly locally at position : " +
                       PositionText(at));
    if (!FlyPrefab) {
        engine::Debug::LogError("ClientCaptureTheFlyMode: no fly template to spawn");
        return;
    }
    // The fly starts under the mode's own transform and so has a parent before anyone carries it;
    // the first update that is not attached can therefore already call Detach.
    engine::GameObject* fly = engine::Instantiate(FlyPrefab, at, engine::Quaternion::identity, transform);
    if (!fly) return;
    engine::Debug::Log("set position now is :" + PositionText(fly->transform->GetPosition()));
    FlyObject = fly;
    // Empty when the template lacks this component: the fly can still be carried and reset through
    // FlyObject, but updates then skip its state fields and the detach.
    Fly = fly->GetComponent<ClientNetworkedFly>();
}

// One pass over the players serves two ids: ID picks whose overlay gets the record, OwnerID picks
// the carrier. With ID 3, OwnerID 5 and isAttached set, player 3's overlay is updated if that
// avatar is local, and the fly is parented to player 5.
void ClientCaptureTheFlyMode::CaptureTheFlyUpdate(const CaptureTheFlyUpdateData& data) {
    if (const ClientGameManager* match = ClientGameManager::Instance()) {
        NetworkingUIManager* hud = NetworkingUIManager::Instance();
        for (const auto& [id, avatarRef] : match->Players()) {
            ClientPlayerController* avatar = avatarRef.Get();
            if (!avatar) continue;
            // The overlay is looked up on demand and kept on the avatar; until it is found, each
            // update tries again.
            if (!avatar->gameModeOverlay && hud && hud->captureTheFlyPanel)
                avatar->gameModeOverlay = hud->captureTheFlyPanel->GetComponentInChildren<CaptureTheFlyOverlay>(true);
            if (avatar->ClientId() == data.ID && avatar->IsLocal() && avatar->gameModeOverlay)
                avatar->gameModeOverlay->UpdateUI(data);
            if (data.isAttached && avatar->ClientId() == data.OwnerID && FlyObject) {
                engine::Transform* fly = FlyObject->transform;
                // The parent must be set before the local position, because the offset is measured
                // in the carrier's space. Only x and y are replaced: a local z of 0.5 gives
                // (-1.42, -0.25, 0.5).
                fly->SetParent(avatar->transform, true);
                fly->SetLocalPosition(engine::Vector3(CarriedOffset.x, CarriedOffset.y, fly->GetLocalPosition().z));
            }
        }
    }
    // The state below is copied even when there is no match manager or the carrier is not among
    // the players.
    ClientNetworkedFly* fly = Fly.Get();
    if (!fly) return;
    fly->isAttached = data.isAttached;
    fly->OwnerId = data.OwnerID;
    fly->justDroppedTimer = data.DroppedTimer;
    // A dropped fly stays where it fell; only a reset moves it.
    if (!fly->isAttached && fly->transform->GetParent()) fly->Detach();
}

void ClientCaptureTheFlyMode::FlyPositionReset(const CaptureTheFlyPositionReset& data) {
    // The z that was sent is ignored, as at the spawn: a reset to (2, 4, 7) puts the fly at (2, 4,
    // 0) in the world.
    if (FlyObject) FlyObject->transform->SetPosition(engine::Vector3(data.Position.x, data.Position.y, 0.0f));
}

} // namespace Tallowick::Wrenfall
