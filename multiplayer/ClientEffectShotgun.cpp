/*
 * Fires the gun for both local and remote blasts through Blast. Start takes the weapon from the
 * same object and the character from that weapon. OnShoot sends the player id and shoot angle to
 * the server and then fires, while OnShootRemote sets the received angle first and sends nothing.
 */
#include "multiplayer/ClientEffectShotgun.hpp"

#include <string>

#include "combat/weapons/WeaponMetrics.hpp"
#include "core/player/PlayerController.hpp"
#include "engine/Debug.hpp"
#include "engine/GameObject.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "net/GlobalClientManager.hpp"
#include "net/messages/Message.hpp"
#include "net/messages/Tags.hpp"
#include "net/messages/WeaponEffectData.hpp"
#include "platform/realtime/RealtimeError.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<ClientEffectShotgun>("ClientEffectShotgun").Base<EffectShotgun>();
} // namespace

void ClientEffectShotgun::Start() {
    // The gun's own character: in a match every avatar is tagged "Player".
    weapon = GetComponent<WeaponMetrics>();
    playerController = weapon ? weapon->playerController.Get() : nullptr;
}

void ClientEffectShotgun::OnShoot() {
    GlobalClientManager* manager = GlobalClientManager::Instance();
    if (!manager) {
        engine::Debug::LogWarning("No GlobalClientManager to announce a shotgun blast through");
    } else {
        // A RealtimeError from the send is logged and goes no further, so a failed announcement
        // does not stop the local shot below.
        try {
            // With no weapon the angle sent is 0, and Blast then does nothing.
            const float angle = weapon ? weapon->shootAngle : 0.0f;
            manager->Send(Message::Create(Tags::WeaponEffectRequest, WeaponEffectData(manager->PlayerId, angle)));
        } catch (const platform::RealtimeError& e) {
            engine::Debug::LogWarning(std::string("shotgun blast not announced: ") + e.what());
        }
    }
    Blast();
}

void ClientEffectShotgun::OnShootRemote(const WeaponEffectData& data) {
    if (weapon) weapon->SetShootAngle(data.shootAngle);
    Blast();
}

void ClientEffectShotgun::Blast() {
    // The cone's hits are the server's: what is left of the story blast is the shot.
    if (weapon) weapon->Fire();
}

} // namespace Tallowick::Wrenfall
