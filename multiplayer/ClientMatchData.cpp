/*
 * Registers the match's connection record with the content system and lets its server address be
 * forgotten; the reset clears the address and both ports but keeps matchID, which has its own
 * setter.
 */
#include "multiplayer/ClientMatchData.hpp"

#include "engine/content/TypeBuilder.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<ClientMatchData>("ClientMatchData")
                              .Field("ipAdress", &ClientMatchData::ipAdress)
                              .Field("tcpPort", &ClientMatchData::tcpPort)
                              .Field("udpPort", &ClientMatchData::udpPort)
                              .Field("matchID", &ClientMatchData::matchID);
} // namespace

void ClientMatchData::ResetConnectionAddress() {
    tcpPort = 0;
    udpPort = 0;
    ipAdress.clear();
}

} // namespace Tallowick::Wrenfall
