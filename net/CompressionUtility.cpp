/*
 * Converts game message records to and from a packed byte layout, and separately deflates and
 * inflates byte buffers. The layout has no tags or field names, so each Retrieve function has to
 * read its fields in exactly the order and width its Stream counterpart writes them; change both
 * together. PackedBuffer is the writing side and PackedCursor the reading side, and game updates
 * and player inputs both embed the animation block from PackAnimation and UnpackAnimation. The
 * packers and unpackers do not call Compress or Decompress, so a caller deflates after packing and
 * inflates before unpacking. A failed check throws, so no half-filled record is returned.
 */
#include "net/CompressionUtility.hpp"

#include "net/messages/Utf16.hpp"
#include "net/messages/WireFormatError.hpp"

#include <zlib.h>

#include <algorithm>
#include <bit>
#include <limits>
#include <stdexcept>
#include <string>

namespace Tallowick::Wrenfall {
namespace {

// These sizes are not written to the stream. Packer and unpacker both rely on them, so changing
// one shifts every field behind that flag group and breaks exchange with a peer that still uses
// the old value.
constexpr size_t kPlayerStateFlags = 10;
constexpr size_t kKeyInputFlags = 10;
constexpr size_t kJumpFlags = 2;
constexpr size_t kSwingFlags = 3;

// Little-endian reads over the inflated layout; each one checks the length.
class PackedCursor {
public:
    // Keeps a view, not a copy, so the bytes must outlive the cursor.
    explicit PackedCursor(std::span<const uint8_t> bytes) : data(bytes) {}

    // The other reads all go through here, so this is the one bounds check of the reading side. It
    // returns a view into the source bytes and advances the offset only on success; taking 0 bytes
    // is valid, even at the very end.
    std::span<const uint8_t> Take(size_t n, const char* what) {
        // Comparing with the remaining length avoids the overflow that offset + n could have. The
        // subtraction cannot wrap because offset never passes data.size().
        if (n > data.size() - offset) {
            throw WireFormatError(std::string("packed ") + what + " needs " + std::to_string(n) + " bytes at offset " +
                                  std::to_string(offset) + " of " + std::to_string(data.size()));
        }
        auto s = data.subspan(offset, n);
        offset += n;
        return s;
    }
    uint8_t Byte(const char* what) { return Take(1, what)[0]; }
    // Ids take one byte on the wire and are widened to 16 bits for the records, so an unpacked id
    // is between 0 and 255.
    uint16_t Id(const char* what) { return Byte(what); }
    // Accepts any nonzero byte as true, although PackedBuffer::Flag writes only 0 or 1.
    bool Flag(const char* what) { return Byte(what) != 0; }
    // Reads n bytes with the least significant first; n must not exceed 8, the width of the
    // result.
    uint64_t Little(size_t n, const char* what) {
        auto s = Take(n, what);
        uint64_t v = 0;
        // Starts at the last byte so that the most significant one is shifted in first. For the
        // bytes 34 12 (hex), v becomes 0x12 and then 0x1234. Testing k before decrementing it lets
        // the unsigned counter stop at zero.
        for (size_t k = n; k-- > 0;) {
            v = (v << 8) | s[k];
        }
        return v;
    }
    uint32_t UInt32(const char* what) { return static_cast<uint32_t>(Little(4, what)); }
    // The narrowing cast restores the sign from the low 16 bits: the bytes FE FF give 0xFFFE,
    // which becomes -2.
    int16_t Int16(const char* what) { return static_cast<int16_t>(Little(2, what)); }
    int64_t Int64(const char* what) { return static_cast<int64_t>(Little(8, what)); }
    // Reinterprets the bits instead of converting the number, so the float arrives exactly as it
    // was sent. The value 1.0f has the bits 0x3F800000 and travels as 00 00 80 3F.
    float Single(const char* what) { return std::bit_cast<float>(UInt32(what)); }
    double Double(const char* what) { return std::bit_cast<double>(Little(8, what)); }
    // Separate statements fix the order of x before y. Passing both reads as arguments of one
    // function call would leave their order unspecified.
    WireVector2 Vector2(const char* what) {
        WireVector2 v;
        v.x = Single(what);
        v.y = Single(what);
        return v;
    }
    // Only 0 to 127 is accepted, the range that PackedBuffer::Swap can write. Without the check a
    // byte such as 200 would turn into a negative swap.
    int8_t Swap() {
        const uint8_t b = Byte("Swap");
        if (b > 127) {
            throw WireFormatError("packed Swap byte " + std::to_string(b) + " overflows an int8 weapon swap");
        }
        return static_cast<int8_t>(b);
    }
    // Each flag takes a whole byte, not a bit. Taking all n bytes first means that short input
    // throws before the vector is allocated.
    std::vector<bool> Flags(size_t n, const char* what) {
        auto s = Take(n, what);
        std::vector<bool> out(n);
        for (size_t i = 0; i < n; ++i) {
            out[i] = s[i] != 0;
        }
        return out;
    }

private:
    std::span<const uint8_t> data;
    // Position of the next unread byte; stays between 0 and data.size().
    size_t offset = 0;
};

// Little-endian writes of the packers, with the one-byte range checks.
class PackedBuffer {
public:
    void Byte(uint8_t v) { bytes.push_back(v); }
    // Takes the value at unsigned width so the range check sees it before it is narrowed. 255
    // still fits, while 256 throws instead of being written as 0.
    void Id(unsigned value, const char* what) {
        if (value > 255) {
            throw std::overflow_error(std::string(what) + " " + std::to_string(value) + " does not fit one packed byte");
        }
        Byte(static_cast<uint8_t>(value));
    }
    // Same limit as Id, but for container sizes. The parameter is a size_t so that a huge size is
    // not cut down before the comparison.
    void Count(size_t n, const char* what) {
        if (n > 255) {
            throw std::overflow_error(std::string(what) + " " + std::to_string(n) + " does not fit one packed byte");
        }
        Byte(static_cast<uint8_t>(n));
    }
    void Flag(bool v) { Byte(v ? 1 : 0); }
    // Counterpart of PackedCursor::Little: shifts by 0, 8, 16 and so on, keeping the low byte each
    // time. 0x1234 with n = 2 is written as 34 12.
    void Little(uint64_t v, size_t n) {
        for (size_t k = 0; k < n; ++k) {
            bytes.push_back(static_cast<uint8_t>(v >> (8 * k)));
        }
    }
    void UInt32(uint32_t v) { Little(v, 4); }
    void Int16(int16_t v) { Little(static_cast<uint16_t>(v), 2); }
    void Int64(int64_t v) { Little(static_cast<uint64_t>(v), 8); }
    void Single(float v) { UInt32(std::bit_cast<uint32_t>(v)); }
    void Double(double v) { Little(std::bit_cast<uint64_t>(v), 8); }
    void Vector2(const WireVector2& v) {
        Single(v.x);
        Single(v.y);
    }
    void Swap(int8_t v) {
        if (v < 0) {
            throw std::overflow_error("Swap " + std::to_string(v) + " is negative and cannot be packed");
        }
        Byte(static_cast<uint8_t>(v));
    }
    // The number of flags is not written, so a vector of another size would move all the following
    // fields for the reader. That is why a mismatch throws instead of being padded or cut.
    void Flags(const std::vector<bool>& flags, size_t expected, const char* what) {
        if (flags.size() != expected) {
            throw std::invalid_argument(std::string(what) + " holds " + std::to_string(flags.size()) +
                                        " flags; the packed layout has " + std::to_string(expected));
        }
        for (bool f : flags) {
            Flag(f);
        }
    }
    // Moves the bytes out, which leaves the buffer without dependable contents. Call it once, as
    // the last step of a packer.
    std::vector<uint8_t> Take() { return std::move(bytes); }

private:
    std::vector<uint8_t> bytes;
};

// Writes the id, the count, all the name lengths, then all the names, then 9 bytes per parameter:
// type 1, bool 1, int 2, float 4, trigger 1. One parameter named "Run" therefore takes 1 + 1 + 1 +
// 3 + 9 = 15 bytes.
void PackAnimation(PackedBuffer& out, const AnimationData& a) {
    out.Id(a.Id, "animation Id");
    out.Id(a.AnimationCount, "AnimationCount");
    const size_t n = a.AnimationCount;
    // The single count stands for all three arrays on the wire, so they must agree with it. The
    // loops below also index the names and lengths up to n.
    if (a.animationNames.size() != n || a.animationNameLengths.size() != n || a.animationContainers.size() != n) {
        throw std::invalid_argument("AnimationData arrays must all hold AnimationCount " + std::to_string(n) +
                                    " entries to be packed");
    }
    for (size_t i = 0; i < n; ++i) {
        const std::string& name = a.animationNames[i];
        for (char c : name) {
            // The cast matters where char is signed: a byte of 0x80 or above would be negative
            // there and would pass the comparison.
            if (static_cast<unsigned char>(c) > 0x7F) {
                throw std::invalid_argument("animation name \"" + name + "\" is not ASCII");
            }
        }
        // The stored length is twice the character count, although each name is written with one
        // byte per character. "Run" has length 6 but occupies 3 bytes.
        if (a.animationNameLengths[i] != 2 * name.size()) {
            throw std::invalid_argument("animation name length " + std::to_string(a.animationNameLengths[i]) +
                                        " is not twice the length of \"" + name + "\"");
        }
        // The doubled length has to fit one byte, which limits a name to 127 characters: 127 gives
        // 254, while 128 gives 256 and throws.
        out.Id(static_cast<unsigned>(2 * name.size()), "animation name length");
    }
    for (const std::string& name : a.animationNames) {
        for (char c : name) {
            out.Byte(static_cast<uint8_t>(c));
        }
    }
    for (const AnimatorTypeContainer& c : a.animationContainers) {
        out.Id(c.type, "animator parameter type");
        out.Flag(c.boolValue);
        out.Int16(c.intValue);
        out.Single(c.floatValue);
        out.Flag(c.triggerValue);
    }
}

// Reads the block that PackAnimation writes. The lengths come first as a group, because the names
// follow one another without separators and can only be split with them. The doubled lengths are
// kept in the record, so it passes the length check when packed again.
AnimationData UnpackAnimation(PackedCursor& in) {
    AnimationData a;
    a.Id = in.Id("animation Id");
    a.AnimationCount = in.Byte("AnimationCount");
    const size_t n = a.AnimationCount;
    auto lengths = in.Take(n, "animation name lengths");
    a.animationNameLengths.assign(lengths.begin(), lengths.end());
    for (uint16_t length : a.animationNameLengths) {
        // Halving an odd length would silently drop the remainder, and such a length cannot come
        // from PackAnimation.
        if (length % 2 != 0) {
            throw WireFormatError("packed animation name length " + std::to_string(length) + " is odd");
        }
        auto text = in.Take(length / 2, "animation name");
        std::string name;
        for (uint8_t c : text) {
            if (c > 0x7F) {
                throw WireFormatError("packed animation name holds the non-ASCII byte " + std::to_string(c));
            }
            name.push_back(static_cast<char>(c));
        }
        a.animationNames.push_back(std::move(name));
    }
    for (size_t i = 0; i < n; ++i) {
        AnimatorTypeContainer c;
        c.type = in.Id("animator parameter type");
        c.boolValue = in.Flag("animator bool");
        c.intValue = in.Int16("animator int");
        c.floatValue = in.Single("animator float");
        c.triggerValue = in.Flag("animator trigger");
        a.animationContainers.push_back(c);
    }
    return a;
}

// Closes the zlib stream on every way out.
struct InflateStream {
    z_stream z{};
    // Set only after inflateInit2 succeeds, so the destructor does not end a stream that was never
    // started.
    bool open = false;
    ~InflateStream() {
        if (open) {
            inflateEnd(&z);
        }
    }
};

} // namespace

std::vector<uint8_t> CompressionUtility::Compress(std::span<const uint8_t> bytes) {
    z_stream z{};
    // Negative window bits select raw Deflate with a 32 KB window. Decompress passes the same -15;
    // with a positive value it would expect a zlib header that is not there.
    if (deflateInit2(&z, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
        throw std::runtime_error("could not start raw Deflate");
    }
    // deflateBound gives the largest size the output can reach, so one deflate call with Z_FINISH
    // has enough room and no growth loop is needed.
    std::vector<uint8_t> out(deflateBound(&z, static_cast<uLong>(bytes.size())));
    z.next_in = const_cast<Bytef*>(bytes.data());
    z.avail_in = static_cast<uInt>(bytes.size());
    z.next_out = out.data();
    z.avail_out = static_cast<uInt>(out.size());
    const int result = deflate(&z, Z_FINISH);
    const size_t produced = out.size() - z.avail_out;
    // Ends the stream before the result is tested, so the throw below does not leak zlib's state.
    deflateEnd(&z);
    if (result != Z_STREAM_END) {
        throw std::runtime_error("raw Deflate did not finish");
    }
    out.resize(produced);
    return out;
}

// Inflates into a buffer that doubles as it fills, from 4096 bytes up to one byte past
// MaxInflatedSize. Growing step by step keeps a small input that expands enormously from claiming
// more memory than the limit. Throws WireFormatError for corrupt, truncated or oversized data;
// empty input counts as truncated.
std::vector<uint8_t> CompressionUtility::Decompress(std::span<const uint8_t> deflated) {
    InflateStream stream;
    if (inflateInit2(&stream.z, -15) != Z_OK) {
        throw std::runtime_error("could not start raw Inflate");
    }
    stream.open = true;
    stream.z.next_in = const_cast<Bytef*>(deflated.data());
    stream.z.avail_in = static_cast<uInt>(deflated.size());
    // Room for one byte past the cap tells an over-long payload from one that fits exactly.
    std::vector<uint8_t> out(4096);
    size_t produced = 0;
    for (;;) {
        if (produced == out.size()) {
            // Reached with a full buffer. At 65536 bytes the size is not above the limit, so it
            // grows once more to 65537; if that fills up too without the stream ending, the
            // payload is too long.
            if (out.size() > MaxInflatedSize) {
                throw WireFormatError("packed payload inflates past the " + std::to_string(MaxInflatedSize) +
                                      "-byte limit");
            }
            out.resize(std::min(out.size() * 2, MaxInflatedSize + 1));
        }
        // Set again on each pass, because resize may have moved the buffer and left zlib's output
        // pointer dangling.
        stream.z.next_out = out.data() + produced;
        stream.z.avail_out = static_cast<uInt>(out.size() - produced);
        const int result = inflate(&stream.z, Z_NO_FLUSH);
        produced = out.size() - stream.z.avail_out;
        if (result == Z_STREAM_END) {
            break;
        }
        // Z_BUF_ERROR only means that this call could make no progress, so it is not treated as
        // corruption here. If the output is full, the next pass enlarges it.
        if (result != Z_OK && result != Z_BUF_ERROR) {
            throw WireFormatError(std::string("corrupt Deflate data: ") + (stream.z.msg ? stream.z.msg : "unknown"));
        }
        // There is no input left although the output still has room, so further calls could not
        // advance. Without this exit, truncated data would loop forever.
        if (result == Z_BUF_ERROR && stream.z.avail_in == 0 && produced < out.size()) {
            throw WireFormatError("Deflate data ends before its last block");
        }
    }
    // Catches a stream that ends exactly as it fills the extra byte. With 65537 bytes produced,
    // the loop leaves through Z_STREAM_END and never reaches the check at its top.
    if (produced > MaxInflatedSize) {
        throw WireFormatError("packed payload inflates past the " + std::to_string(MaxInflatedSize) + "-byte limit");
    }
    out.resize(produced);
    return out;
}

ShootingAngleData CompressionUtility::RetrieveShootingAngleAnimationDataSerializable(std::span<const uint8_t> bytes) {
    PackedCursor in(bytes);
    ShootingAngleData d;
    d.Id = in.Id("Id");
    d.ShootingAngle = in.Single("ShootingAngle");
    return d;
}

// ShootEnd comes before Shoot on the wire. Both are single bytes, so swapping the reads would
// exchange their values without any error.
ShootingAnimationData CompressionUtility::RetrieveShootingAnimationDataSerializable(std::span<const uint8_t> bytes) {
    PackedCursor in(bytes);
    ShootingAnimationData d;
    d.Id = in.Id("Id");
    d.ShootEnd = in.Flag("ShootEnd");
    d.Shoot = in.Flag("Shoot");
    return d;
}

ServerTimeSyncData CompressionUtility::RetrieveServerTimeDataSerializable(std::span<const uint8_t> bytes) {
    PackedCursor in(bytes);
    ServerTimeSyncData d;
    d.ClientTimeValue = in.Double("ClientTimeValue");
    d.ServerTimeValue = in.Double("ServerTimeValue");
    return d;
}

// The record takes 29 bytes: id 1, position 8, angle 4, velocity 8, latency 8.
BulletSpawnData CompressionUtility::RetrieveBulletSpawnDataSerializable(std::span<const uint8_t> bytes) {
    PackedCursor in(bytes);
    BulletSpawnData d;
    d.bulletID = in.Id("bulletID");
    d.BulletSpawnPointPosition = in.Vector2("BulletSpawnPointPosition");
    d.shootAngle = in.Single("shootAngle");
    d.Velocity = in.Vector2("Velocity");
    d.latencyMS = in.Int64("latencyMS");
    return d;
}

// Reads the frame and then five counted lists: player blocks, despawns, bullets, healths and
// balloons. Each list starts with a one-byte count, so an update with empty lists is 4 + 5 = 9
// bytes.
GameUpdateData CompressionUtility::RetrieveGameUpdateSerializable(std::span<const uint8_t> bytes) {
    PackedCursor in(bytes);
    GameUpdateData d;
    d.Frame = in.UInt32("Frame");
    const uint8_t players = in.Byte("player block count");
    // A byte counter is wide enough: with 255 blocks the loop ends when p reaches 255, before it
    // could wrap.
    for (uint8_t p = 0; p < players; ++p) {
        PlayerUpdateDataArray block;
        const uint8_t updates = in.Byte("update count");
        for (uint8_t u = 0; u < updates; ++u) {
            PlayerUpdateData up;
            up.Id = in.Id("Id");
            up.EulerAnglesY = in.Single("EulerAnglesY");
            up.Position = in.Vector2("Position");
            up.Melee = in.Flag("Melee");
            up.Swap = in.Swap();
            up.SimulationFrame = in.UInt32("SimulationFrame");
            up.MovedBallonId = in.Id("MovedBallonId");
            up.MovedBallonPosition = in.Vector2("MovedBallonPosition");
            up.BallonLandingRejection = in.Flag("BallonLandingRejection");
            up.PlayerStateData = in.Flags(kPlayerStateFlags, "PlayerStateData");
            // The animation block varies in length, so the position of DidShoot is known only
            // after this call has consumed it.
            up.PlayerAnimationData = UnpackAnimation(in);
            // The layout carries no bullet data: the shot comes with an empty spawn record.
            up.DidShoot = in.Flag("DidShoot");
            block.PlayerUpdateDatas.push_back(std::move(up));
        }
        d.PlayerUpdateDataArrays.push_back(std::move(block));
    }
    const uint8_t despawns = in.Byte("despawn count");
    for (uint8_t i = 0; i < despawns; ++i) {
        d.DespawnData.push_back(PlayerDespawnData(in.Id("despawned Id")));
    }
    const uint8_t bullets = in.Byte("bullet count");
    for (uint8_t i = 0; i < bullets; ++i) {
        SpawnBulletServerResponse b;
        b.Id = in.Id("bullet Id");
        b.OwnerId = in.Id("bullet OwnerId");
        b.BulletSpawnPointPosition = in.Vector2("BulletSpawnPointPosition");
        b.EulerAnglesZ = in.Single("EulerAnglesZ");
        b.Velocity = in.Vector2("Velocity");
        d.BulletData.push_back(b);
    }
    const uint8_t healths = in.Byte("health count");
    for (uint8_t i = 0; i < healths; ++i) {
        PlayerHealthUpdateCommand h;
        h.PlayerWhoGotDamagedID = in.Id("PlayerWhoGotDamagedID");
        h.PlayersNewhealth = in.Single("PlayersNewhealth");
        h.IsDead = in.Flag("IsDead");
        h.RespawnTime = in.Double("RespawnTime");
        h.NewSpawnPos = in.Vector2("NewSpawnPos");
        h.SpawnDirection = in.Id("SpawnDirection");
        h.IsHealing = in.Flag("IsHealing");
        d.ServerHealthUpdates.push_back(h);
    }
    const uint8_t balloons = in.Byte("balloon count");
    for (uint8_t i = 0; i < balloons; ++i) {
        BalloonUpdateData b;
        b.Id = in.Id("balloon Id");
        b.OwnerID = in.Id("balloon OwnerID");
        b.Position = in.Vector2("balloon Position");
        b.ShouldSendPositionUpdate = in.Flag("ShouldSendPositionUpdate");
        b.SwingOffset = in.Single("SwingOffset");
        d.BalloonUpdateDatas.push_back(b);
    }
    return d;
}

// Here the key flags precede the id, unlike in the other layouts. 42 fixed bytes come before the
// animation block; with no parameters that block is 2 bytes and the whole input is 45.
PlayerInputData CompressionUtility::RetrievePlayerInputSerializable(std::span<const uint8_t> bytes) {
    PackedCursor in(bytes);
    PlayerInputData d;
    d.Keyinputs = in.Flags(kKeyInputFlags, "Keyinputs");
    d.Id = in.Id("Id");
    d.SimulationFrame = in.UInt32("SimulationFrame");
    d.Velocity = in.Vector2("Velocity");
    d.Jumps = in.Flags(kJumpFlags, "Jumps");
    d.Melee = in.Flag("Melee");
    d.Swings = in.Flags(kSwingFlags, "Swings");
    d.Swap = in.Swap();
    d.OwnedBallonId = in.Id("OwnedBallonId");
    d.StartFromBallonLandingRejection = in.Flag("StartFromBallonLandingRejection");
    d.PlayerStates = in.Flags(kPlayerStateFlags, "PlayerStates");
    d.Animationdata = UnpackAnimation(in);
    // As in the game update, no bullet data follows the flag.
    d.DidShoot = in.Flag("DidShoot");
    return d;
}

std::vector<uint8_t> CompressionUtility::StreamShootingAngleAnimationSerializable(const ShootingAngleData& data) {
    PackedBuffer out;
    out.Id(data.Id, "Id");
    out.Single(data.ShootingAngle);
    return out.Take();
}

std::vector<uint8_t> CompressionUtility::StreamShootingAnimationSerializable(const ShootingAnimationData& data) {
    PackedBuffer out;
    out.Id(data.Id, "Id");
    out.Flag(data.ShootEnd);
    out.Flag(data.Shoot);
    return out.Take();
}

std::vector<uint8_t> CompressionUtility::StreamServerTimeSerializable(const ServerTimeSyncData& data) {
    PackedBuffer out;
    out.Double(data.ClientTimeValue);
    out.Double(data.ServerTimeValue);
    return out.Take();
}

std::vector<uint8_t> CompressionUtility::StreamBulletSpawnSerializable(const BulletSpawnData& data) {
    PackedBuffer out;
    out.Id(data.bulletID, "bulletID");
    out.Vector2(data.BulletSpawnPointPosition);
    out.Single(data.shootAngle);
    out.Vector2(data.Velocity);
    out.Int64(data.latencyMS);
    return out.Take();
}

// Writes what RetrieveGameUpdateSerializable reads. The player data is nested, so each block
// carries its own update count, and an empty block still takes one byte. A list of more than 255
// entries throws and the bytes written so far are discarded.
std::vector<uint8_t> CompressionUtility::StreamGameUpdateSerializableByte(const GameUpdateData& data) {
    PackedBuffer out;
    out.UInt32(data.Frame);
    out.Count(data.PlayerUpdateDataArrays.size(), "player block count");
    for (const PlayerUpdateDataArray& block : data.PlayerUpdateDataArrays) {
        out.Count(block.PlayerUpdateDatas.size(), "update count");
        for (const PlayerUpdateData& up : block.PlayerUpdateDatas) {
            out.Id(up.Id, "Id");
            out.Single(up.EulerAnglesY);
            out.Vector2(up.Position);
            out.Flag(up.Melee);
            out.Swap(up.Swap);
            out.UInt32(up.SimulationFrame);
            out.Id(up.MovedBallonId, "MovedBallonId");
            out.Vector2(up.MovedBallonPosition);
            out.Flag(up.BallonLandingRejection);
            out.Flags(up.PlayerStateData, kPlayerStateFlags, "PlayerStateData");
            PackAnimation(out, up.PlayerAnimationData);
            out.Flag(up.DidShoot);
        }
    }
    out.Count(data.DespawnData.size(), "despawn count");
    for (const PlayerDespawnData& d : data.DespawnData) {
        out.Id(d.Id, "despawned Id");
    }
    out.Count(data.BulletData.size(), "bullet count");
    for (const SpawnBulletServerResponse& b : data.BulletData) {
        out.Id(b.Id, "bullet Id");
        out.Id(b.OwnerId, "bullet OwnerId");
        out.Vector2(b.BulletSpawnPointPosition);
        out.Single(b.EulerAnglesZ);
        out.Vector2(b.Velocity);
    }
    out.Count(data.ServerHealthUpdates.size(), "health count");
    for (const PlayerHealthUpdateCommand& h : data.ServerHealthUpdates) {
        out.Id(h.PlayerWhoGotDamagedID, "PlayerWhoGotDamagedID");
        out.Single(h.PlayersNewhealth);
        out.Flag(h.IsDead);
        out.Double(h.RespawnTime);
        out.Vector2(h.NewSpawnPos);
        out.Id(h.SpawnDirection, "SpawnDirection");
        out.Flag(h.IsHealing);
    }
    out.Count(data.BalloonUpdateDatas.size(), "balloon count");
    for (const BalloonUpdateData& b : data.BalloonUpdateDatas) {
        out.Id(b.Id, "balloon Id");
        out.Id(b.OwnerID, "balloon OwnerID");
        out.Vector2(b.Position);
        out.Flag(b.ShouldSendPositionUpdate);
        out.Single(b.SwingOffset);
    }
    return out.Take();
}

// The three swing flags, two jump flags and both ten-flag groups must have exactly those sizes, or
// Flags throws std::invalid_argument. A default-sized or empty vector is not filled in.
std::vector<uint8_t> CompressionUtility::StreamPlayerInputSerializableByte(const PlayerInputData& data) {
    PackedBuffer out;
    out.Flags(data.Keyinputs, kKeyInputFlags, "Keyinputs");
    out.Id(data.Id, "Id");
    out.UInt32(data.SimulationFrame);
    out.Vector2(data.Velocity);
    out.Flags(data.Jumps, kJumpFlags, "Jumps");
    out.Flag(data.Melee);
    out.Flags(data.Swings, kSwingFlags, "Swings");
    out.Swap(data.Swap);
    out.Id(data.OwnedBallonId, "OwnedBallonId");
    out.Flag(data.StartFromBallonLandingRejection);
    out.Flags(data.PlayerStates, kPlayerStateFlags, "PlayerStates");
    PackAnimation(out, data.Animationdata);
    out.Flag(data.DidShoot);
    return out.Take();
}

std::vector<uint8_t> CompressionUtility::ConvertStreamElement(size_t size, std::span<const uint8_t> bytes, size_t start) {
    // Testing start first keeps the subtraction from wrapping, and subtracting avoids an overflow
    // in start + size. Of 10 bytes, start 8 with size 2 is accepted and size 3 throws; start 10
    // with size 0 gives an empty vector.
    if (start > bytes.size() || size > bytes.size() - start) {
        throw WireFormatError("slice of " + std::to_string(size) + " bytes at " + std::to_string(start) +
                              " runs past the " + std::to_string(bytes.size()) + " bytes");
    }
    return std::vector<uint8_t>(bytes.begin() + static_cast<std::ptrdiff_t>(start),
                                bytes.begin() + static_cast<std::ptrdiff_t>(start + size));
}

std::vector<uint8_t> CompressionUtility::GetBytes(std::string_view text) {
    return Utf16::EncodeLittleEndian(text);
}

} // namespace Tallowick::Wrenfall
