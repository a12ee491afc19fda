#pragma once
// The compact packings of the frequent server messages: a hand-made
// little-endian layout with one-byte ids and counts, deflated raw and sent
// as the dataStream of a CompressedData record. Unpackers check every read
// against the length and throw WireFormatError for anything malformed;
// packers throw std::overflow_error for values that do not fit a byte and
// std::invalid_argument for records the layout cannot express.

#include "net/messages/BulletSpawnData.hpp"
#include "net/messages/GameUpdateData.hpp"
#include "net/messages/PlayerInputData.hpp"
#include "net/messages/ServerTimeSyncData.hpp"
#include "net/messages/ShootingAngleData.hpp"
#include "net/messages/ShootingAnimationData.hpp"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace Tallowick::Wrenfall {

class CompressionUtility {
public:
    // A packed layout is small; more than this after inflating is refused.
    static constexpr size_t MaxInflatedSize = 64 * 1024;

    // Raw Deflate (no zlib or gzip wrapper) at the default level.
    static std::vector<uint8_t> Compress(std::span<const uint8_t> bytes);
    static std::vector<uint8_t> Decompress(std::span<const uint8_t> deflated);

    static ShootingAngleData RetrieveShootingAngleAnimationDataSerializable(std::span<const uint8_t> bytes);
    static ShootingAnimationData RetrieveShootingAnimationDataSerializable(std::span<const uint8_t> bytes);
    static ServerTimeSyncData RetrieveServerTimeDataSerializable(std::span<const uint8_t> bytes);
    static BulletSpawnData RetrieveBulletSpawnDataSerializable(std::span<const uint8_t> bytes);
    // The layout has no room for shot data: DidShoot comes back as sent, BulletSpawnData empty.
    static GameUpdateData RetrieveGameUpdateSerializable(std::span<const uint8_t> bytes);
    static PlayerInputData RetrievePlayerInputSerializable(std::span<const uint8_t> bytes);

    static std::vector<uint8_t> StreamShootingAngleAnimationSerializable(const ShootingAngleData& data);
    static std::vector<uint8_t> StreamShootingAnimationSerializable(const ShootingAnimationData& data);
    static std::vector<uint8_t> StreamServerTimeSerializable(const ServerTimeSyncData& data);
    static std::vector<uint8_t> StreamBulletSpawnSerializable(const BulletSpawnData& data);
    static std::vector<uint8_t> StreamGameUpdateSerializableByte(const GameUpdateData& data);
    static std::vector<uint8_t> StreamPlayerInputSerializableByte(const PlayerInputData& data);

    // Copies size bytes from start; throws WireFormatError past the end.
    static std::vector<uint8_t> ConvertStreamElement(size_t size, std::span<const uint8_t> bytes, size_t start);
    // The text's UTF-16 code units, little-endian.
    static std::vector<uint8_t> GetBytes(std::string_view text);
};

} // namespace Tallowick::Wrenfall
