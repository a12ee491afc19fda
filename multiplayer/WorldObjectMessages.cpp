/*
 * Builds the emblem pickup message and hands it to the connection owner.
 */
#include "multiplayer/WorldObjectMessages.hpp"

#include <algorithm>

#include "net/GlobalClientManager.hpp"
#include "net/NetworkTime.hpp"
#include "net/messages/EmblemEventData.hpp"
#include "net/messages/Message.hpp"
#include "net/messages/Tags.hpp"

namespace Tallowick::Wrenfall::WorldObjectMessages {

void ReportEmblem(std::uint16_t emblemId, std::uint16_t playerId) {
    const NetworkTime* clock = NetworkTime::Instance();
    // Clamped before narrowing to 16 bits, where 70000 would wrap to 4464; it is sent as 65535.
    // Without a clock the latency is 0.
    const auto latency = static_cast<std::uint16_t>(std::clamp(clock ? clock->latency : 0, 0, 65535));
    GlobalClientManager::SendIfConnected(
        Message::Create(Tags::CollectEmblemData, EmblemEventData(emblemId, playerId, latency)));
}

} // namespace Tallowick::Wrenfall::WorldObjectMessages
