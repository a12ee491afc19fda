/*
 * Writes and reads a single 16-bit coin id, which is the whole two-byte message body.
 */
#include "net/messages/DestoryCoinEvent.hpp"

#include <utility>

namespace Tallowick::Wrenfall {

DestoryCoinEvent::DestoryCoinEvent(uint16_t coinId)
    : CoinId(coinId) {}

void DestoryCoinEvent::Serialize(MessageWriter& writer) const {
    writer.WriteUInt16(CoinId);
}

void DestoryCoinEvent::Deserialize(MessageReader& reader) {
    CoinId = reader.ReadUInt16();
}

} // namespace Tallowick::Wrenfall
