#include "multiplayer/WorldObjectMessages.hpp"

#include <algorithm>
#include <string>

#include "engine/Debug.hpp"
#include "net/GlobalClientManager.hpp"
#include "net/NetworkTime.hpp"
#include "net/messages/EmblemEventData.hpp"
#include "net/messages/Message.hpp"
#include "net/messages/Tags.hpp"
#include "platform/realtime/RealtimeError.hpp"

namespace Tallowick::Wrenfall::WorldObjectMessages {

void Send(const Message& message) {
    GlobalClientManager* manager = GlobalClientManager::Instance();
    if (!manager) {
        engine::Debug::LogWarning("No GlobalClientManager to send tag " + std::to_string(message.tag) + " through");
        return;
    }
    try {
        manager->Send(message);
    } catch (const platform::RealtimeError& e) {
        engine::Debug::LogWarning("tag " + std::to_string(message.tag) + " not sent: " + e.what());
    }
}

void ReportEmblem(std::uint16_t emblemId, std::uint16_t playerId) {
    const NetworkTime* clock = NetworkTime::Instance();
    const auto latency = static_cast<std::uint16_t>(std::clamp(clock ? clock->latency : 0, 0, 65535));
    Send(Message::Create(Tags::CollectEmblemData, EmblemEventData(emblemId, playerId, latency)));
}

} // namespace Tallowick::Wrenfall::WorldObjectMessages
