// The packed layouts: their byte positions, the packers written to the
// unpackers' layout, the refusals, and raw Inflate over every block type.

#include "net/CompressionUtility.hpp"
#include "net/messages/CompressedData.hpp"
#include "net/messages/Message.hpp"
#include "net/messages/Tags.hpp"

#include "HexText.hpp"

#include <gtest/gtest.h>
#include <zlib.h>

#include <stdexcept>
#include <string>
#include <vector>

using namespace Tallowick::Wrenfall;
using net_test::FromHex;
using net_test::Hex;

namespace {

// Raw Deflate with a chosen level and strategy, to get each block type.
std::vector<uint8_t> Deflate(const std::vector<uint8_t>& in, int level, int strategy) {
    // Zeroed allocator fields make zlib use its own allocation functions, and they must be set
    // before deflateInit2 reads them.
    z_stream z{};
    // Negative window bits ask for raw Deflate with a 32 KB window and no zlib header or checksum.
    // The first output byte is then already a block header, which the block type test reads.
    deflateInit2(&z, level, Z_DEFLATED, -15, 8, strategy);
    // The bound depends on the level and strategy, so it is asked for after the init. With that
    // much room a single Z_FINISH call can complete the stream, and no loop is needed.
    std::vector<uint8_t> out(deflateBound(&z, static_cast<uLong>(in.size())));
    z.next_in = const_cast<Bytef*>(in.data());
    z.avail_in = static_cast<uInt>(in.size());
    z.next_out = out.data();
    z.avail_out = static_cast<uInt>(out.size());
    deflate(&z, Z_FINISH);
    // avail_out now holds the unused space, so subtracting it leaves the bytes written.
    out.resize(out.size() - z.avail_out);
    deflateEnd(&z);
    return out;
}

std::vector<uint8_t> Text(size_t n) {
    std::vector<uint8_t> out;
    const std::string words = "the quick brown fly over the lazy balloon ";
    for (size_t i = 0; i < n; ++i) {
        // The phrase has 42 characters, a multiple of 7, so i * 7 alone would visit just six of
        // them. Adding i / 13 shifts the start every 13 bytes: i = 13 gives (91 + 1) % 42 = 8. The
        // text is compressible but varied, and the same on each run.
        out.push_back(static_cast<uint8_t>(words[(i * 7 + i / 13) % words.size()]));
    }
    return out;
}

// The name lengths count two per character: "Run" gives 6 and "Jump5" gives 10. A name changed
// here needs its length changed with it.
AnimationData Animation(uint16_t id) {
    return AnimationData(id, 2, {"Run", "Jump5"}, {6, 10},
                         {AnimatorTypeContainer(3, true, -2, 0.5f, false), AnimatorTypeContainer(4, false, 300, -1.5f, true)});
}

// The state list has ten flags, the count the layout requires. DidShoot is false and the spawn
// record empty, because the packed form does not carry that record and a filled one would break
// the round-trip comparison.
PlayerUpdateData Update(uint16_t id) {
    return PlayerUpdateData(id, 90.0f, {1.5f, -2.0f}, true, 2, 258, 99, {0.25f, 8.0f}, false,
                            {true, false, false, true, false, false, false, false, true, false}, Animation(id), false,
                            BulletSpawnData());
}

// Player blocks, despawns, bullets, health entries and balloons are filled together, and the first
// block holds two updates. A reader that loses its place in one list then goes wrong in the next.
GameUpdateData FullUpdate() {
    GameUpdateData g;
    g.Frame = 258;
    g.PlayerUpdateDataArrays = {PlayerUpdateDataArray({Update(1), Update(1)}), PlayerUpdateDataArray({Update(2)})};
    g.DespawnData = {PlayerDespawnData(5)};
    g.BulletData = {SpawnBulletServerResponse(3, 1, {1.0f, 2.0f}, 45.0f, {10.0f, -10.0f})};
    g.ServerHealthUpdates = {PlayerHealthUpdateCommand(2, 0.0f, true, 1500.5, {3.0f, 4.0f}, 1, false),
                             PlayerHealthUpdateCommand(1, 75.0f, false, 0.0, {}, 0, true)};
    g.BalloonUpdateDatas = {BalloonUpdateData(9, 1, true, {5.0f, 6.0f}, 0.125f)};
    return g;
}

} // namespace

TEST(CompressionUtility, FixedLayoutsSitAtTheirOffsets) {
    // The id takes one byte and the float four, low byte first: 1.5f is 0x3FC00000, so it appears
    // as 00 00 C0 3F.
    EXPECT_EQ(Hex(CompressionUtility::StreamShootingAngleAnimationSerializable(ShootingAngleData(7, 1.5f))),
              "07 00 00 C0 3F");
    EXPECT_EQ(Hex(CompressionUtility::StreamShootingAnimationSerializable(ShootingAnimationData(7, true, false))),
              "07 01 00");
    EXPECT_EQ(Hex(CompressionUtility::StreamServerTimeSerializable(ServerTimeSyncData(1000.0, 1500.5))),
              "00 00 00 00 00 40 8F 40 00 00 00 00 00 72 97 40");
    const BulletSpawnData bullet(19, {1.0f, 2.0f}, 45.0f, {3.0f, 4.0f}, 258);
    const std::vector<uint8_t> packed = CompressionUtility::StreamBulletSpawnSerializable(bullet);
    EXPECT_EQ(packed.size(), 29u);
    // One id byte and five four-byte floats take 21 bytes, so the eight-byte number starts at 21
    // and the record ends at 29. 258 is 0x0102, which shows the low byte coming first.
    EXPECT_EQ(Hex(CompressionUtility::ConvertStreamElement(8, packed, 21)), "02 01 00 00 00 00 00 00");
    EXPECT_EQ(CompressionUtility::RetrieveBulletSpawnDataSerializable(packed), bullet);
    EXPECT_EQ(CompressionUtility::RetrieveShootingAngleAnimationDataSerializable(FromHex("07 00 00 C0 3F")),
              ShootingAngleData(7, 1.5f));
    // Any non-zero flag byte reads as true.
    EXPECT_EQ(CompressionUtility::RetrieveShootingAnimationDataSerializable(FromHex("07 05 00")),
              ShootingAnimationData(7, true, false));
    EXPECT_EQ(CompressionUtility::RetrieveServerTimeDataSerializable(
                  FromHex("00 00 00 00 00 40 8F 40 00 00 00 00 00 72 97 40")),
              ServerTimeSyncData(1000.0, 1500.5));
}

TEST(CompressionUtility, AnEmptyGameUpdateIsNineBytes) {
    GameUpdateData empty;
    empty.Frame = 258;
    const std::vector<uint8_t> packed = CompressionUtility::StreamGameUpdateSerializableByte(empty);
    // Four bytes of frame are followed by five zero counts: player blocks, despawns, bullets,
    // health entries and balloons.
    EXPECT_EQ(Hex(packed), "02 01 00 00 00 00 00 00 00");
    EXPECT_EQ(CompressionUtility::RetrieveGameUpdateSerializable(packed), empty);
}

TEST(CompressionUtility, GameUpdateLayoutByteForByte) {
    GameUpdateData g;
    g.Frame = 1;
    PlayerUpdateData u(3, 0.0f, {}, true, 4, 258, 99, {}, true, std::vector<bool>(10, false),
                       AnimationData(6, 1, {"Idle5"}, {10}, {AnimatorTypeContainer(2)}), true, BulletSpawnData());
    g.PlayerUpdateDataArrays = {PlayerUpdateDataArray({u})};
    g.ServerHealthUpdates = {PlayerHealthUpdateCommand(2, 0.0f, false, 0.0, {}, 1, true)};
    g.BalloonUpdateDatas = {BalloonUpdateData(9, 1, false, {}, 0.0f)};
    const std::vector<uint8_t> p = CompressionUtility::StreamGameUpdateSerializableByte(g);
    // The first update starts after four frame bytes, the block count and the count of updates in
    // that block. The offsets below are relative to it.
    const size_t update = 6;
    EXPECT_EQ(p[4], 1);  // player blocks
    EXPECT_EQ(p[5], 1);  // updates in the block
    EXPECT_EQ(p[update + 0], 3);
    EXPECT_EQ(p[update + 13], 1);  // Melee
    EXPECT_EQ(p[update + 14], 4);  // Swap
    EXPECT_EQ(Hex(CompressionUtility::ConvertStreamElement(4, p, update + 15)), "02 01 00 00");
    EXPECT_EQ(p[update + 19], 99);
    EXPECT_EQ(p[update + 28], 1);
    EXPECT_EQ(p[update + 39], 6);  // animation Id
    EXPECT_EQ(p[update + 40], 1);  // AnimationCount
    EXPECT_EQ(p[update + 41], 10); // five characters, length byte 10
    EXPECT_EQ(Hex(CompressionUtility::ConvertStreamElement(5, p, update + 42)), "49 64 6C 65 35");
    // The five name bytes start at 42 and end at 47, and the one animator entry takes nine more,
    // so the flag is 56 bytes into the update, at byte 62.
    const size_t didShoot = update + 47 + 9;
    EXPECT_EQ(p[didShoot], 1);
    EXPECT_EQ(p[didShoot + 1], 0);  // despawns
    EXPECT_EQ(p[didShoot + 2], 0);  // bullets
    EXPECT_EQ(p[didShoot + 3], 1);  // health entries, 24 bytes even when alive
    EXPECT_EQ(p[didShoot + 4 + 24], 1);  // balloons
    // After the flag at 62 come three counts, the 24-byte health entry, the balloon count and a
    // 15-byte balloon: 62 + 4 + 24 + 1 + 15 = 106 bytes.
    EXPECT_EQ(p.size(), didShoot + 4 + 24 + 1 + 15);
}

TEST(CompressionUtility, AnUpdateWithoutAnimationsGoesStraightToDidShoot) {
    GameUpdateData g;
    g.PlayerUpdateDataArrays = {PlayerUpdateDataArray({PlayerUpdateData(
        1, 0.0f, {}, false, 0, 0, 0, {}, false, std::vector<bool>(10, false), AnimationData(), true, BulletSpawnData())})};
    const std::vector<uint8_t> p = CompressionUtility::StreamGameUpdateSerializableByte(g);
    // With a zero animation count neither names nor animator entries follow, so the flag moves up
    // from 56 to 41 and the update is 42 bytes long. The last four bytes are the remaining list
    // counts.
    EXPECT_EQ(p[6 + 40], 0);
    EXPECT_EQ(p[6 + 41], 1);
    EXPECT_EQ(p.size(), 6u + 42 + 4);
}

TEST(CompressionUtility, PackedUpdatesReportTheShotAsSentWithAnEmptySpawnRecord) {
    GameUpdateData sent = FullUpdate();
    // This is a reference into sent, so the changes made through it below also change what the
    // final comparison uses.
    PlayerUpdateData& shot = sent.PlayerUpdateDataArrays[0].PlayerUpdateDatas[0];
    shot.DidShoot = true;
    shot.BulletSpawnData = BulletSpawnData(5, {1.0f, 2.0f}, 30.0f, {3.0f, 4.0f}, 12);
    GameUpdateData read = CompressionUtility::RetrieveGameUpdateSerializable(
        CompressionUtility::Decompress(CompressionUtility::Compress(CompressionUtility::StreamGameUpdateSerializableByte(sent))));
    EXPECT_TRUE(read.PlayerUpdateDataArrays[0].PlayerUpdateDatas[0].DidShoot);
    EXPECT_EQ(read.PlayerUpdateDataArrays[0].PlayerUpdateDatas[0].BulletSpawnData, BulletSpawnData());
    // The lost spawn record has been checked by itself. Clearing it in sent lets the whole-object
    // comparison cover the remaining fields.
    shot.BulletSpawnData = BulletSpawnData();
    EXPECT_EQ(read, sent);

    PlayerInputData input(std::vector<bool>(10, false), 4, 9, {}, {false, false}, false, {false, false, false}, 3, 99,
                          false, std::vector<bool>(10, false), Animation(4), true,
                          BulletSpawnData(4, {1.0f, 2.0f}, 30.0f, {3.0f, 4.0f}, 12));
    const PlayerInputData inputRead =
        CompressionUtility::RetrievePlayerInputSerializable(CompressionUtility::StreamPlayerInputSerializableByte(input));
    EXPECT_TRUE(inputRead.DidShoot);
    input.BulletSpawnData = BulletSpawnData();
    EXPECT_EQ(inputRead, input);
}

TEST(CompressionUtility, PlayerInputRoundTrips) {
    const PlayerInputData sent(std::vector<bool>{true, false, true, false, false, false, true, false, false, true}, 4,
                               0x01020304, {1.5f, -3.0f}, {true, false}, true, {false, true, false}, 2, 99, true,
                               std::vector<bool>(10, true), Animation(4), false, BulletSpawnData());
    const std::vector<uint8_t> packed = CompressionUtility::StreamPlayerInputSerializableByte(sent);
    // The first flag list has ten entries and the id follows at byte 10. The id and the
    // animation's id are both 4, hence the same value at 42.
    EXPECT_EQ(packed[10], 4);
    EXPECT_EQ(packed[42], 4);  // the animation block starts at 42
    EXPECT_EQ(CompressionUtility::RetrievePlayerInputSerializable(packed), sent);
}

TEST(CompressionUtility, PackersRefuseWhatTheLayoutCannotHold) {
    // Packing is expected to throw overflow_error for numbers and counts that do not fit, and
    // invalid_argument for content of the wrong form. The update is rebuilt before each change, so
    // one bad value at a time is under test.
    auto overflow = [](GameUpdateData g) { EXPECT_THROW(CompressionUtility::StreamGameUpdateSerializableByte(g), std::overflow_error); };
    GameUpdateData g = FullUpdate();
    g.PlayerUpdateDataArrays[0].PlayerUpdateDatas[0].Id = 256;
    overflow(g);
    g = FullUpdate();
    g.PlayerUpdateDataArrays[0].PlayerUpdateDatas[0].Swap = -1;
    overflow(g);
    g = FullUpdate();
    // Counts are one byte, so 255 entries is the limit and 256 is the first size refused.
    g.DespawnData.assign(256, PlayerDespawnData(1));
    overflow(g);
    EXPECT_THROW(CompressionUtility::StreamShootingAngleAnimationSerializable(ShootingAngleData(300, 0.0f)),
                 std::overflow_error);
    g = FullUpdate();
    g.PlayerUpdateDataArrays[0].PlayerUpdateDatas[0].PlayerAnimationData.animationNames[0] = "R\xC3\xA9n";
    // The name is four bytes long in UTF-8, so 8 is the length that agrees with it. That leaves
    // the non-ASCII bytes as the reason for the refusal.
    g.PlayerUpdateDataArrays[0].PlayerUpdateDatas[0].PlayerAnimationData.animationNameLengths[0] = 8;
    EXPECT_THROW(CompressionUtility::StreamGameUpdateSerializableByte(g), std::invalid_argument);
    g = FullUpdate();
    g.PlayerUpdateDataArrays[0].PlayerUpdateDatas[0].PlayerStateData.resize(9);
    EXPECT_THROW(CompressionUtility::StreamGameUpdateSerializableByte(g), std::invalid_argument);
}

TEST(CompressionUtility, UnpackersRefuseMalformedLayouts) {
    const std::vector<uint8_t> good = CompressionUtility::StreamGameUpdateSerializableByte(FullUpdate());
    // Each shorter prefix must be refused, including the empty one. The loop stops before the full
    // size, which is the valid message.
    for (size_t n = 0; n < good.size(); ++n) {
        EXPECT_THROW(CompressionUtility::RetrieveGameUpdateSerializable(std::span<const uint8_t>(good.data(), n)),
                     WireFormatError)
            << "cut to " << n;
    }
    const size_t update = 6;
    std::vector<uint8_t> bad = good;
    bad[update + 14] = 128;  // Swap above 127
    EXPECT_THROW(CompressionUtility::RetrieveGameUpdateSerializable(bad), WireFormatError);
    bad = good;
    // Lengths count two per character, so an odd value cannot be halved into a whole number of
    // letters.
    bad[update + 41] = 7;  // odd name length
    EXPECT_THROW(CompressionUtility::RetrieveGameUpdateSerializable(bad), WireFormatError);
    bad = good;
    // The first name starts at 42, so this replaces the "u" of "Run" and leaves the length valid.
    bad[update + 43] = 0xC3;  // non-ASCII name byte
    EXPECT_THROW(CompressionUtility::RetrieveGameUpdateSerializable(bad), WireFormatError);
    EXPECT_THROW(CompressionUtility::RetrieveShootingAngleAnimationDataSerializable(FromHex("07 00 00 C0")), WireFormatError);
    EXPECT_THROW(CompressionUtility::RetrieveBulletSpawnDataSerializable(std::vector<uint8_t>(28)), WireFormatError);
    // One byte remains after offset 1, so a request for two would read past the end.
    EXPECT_THROW(CompressionUtility::ConvertStreamElement(2, FromHex("01 02"), 1), WireFormatError);
}

TEST(CompressionUtility, InflatesStoredFixedAndDynamicBlocks) {
    const std::vector<uint8_t> text = Text(10000);
    struct Case {
        const char* name;
        int level;
        int strategy;
        int blockType;
    };
    // Level 0 makes zlib store the data, Z_FIXED rules out dynamic codes, and level 9 with the
    // default strategy chooses dynamic codes for this text.
    for (const Case& c : {Case{"stored", 0, Z_DEFAULT_STRATEGY, 0}, Case{"fixed", 6, Z_FIXED, 1},
                          Case{"dynamic", 9, Z_DEFAULT_STRATEGY, 2}}) {
        const std::vector<uint8_t> deflated = Deflate(text, c.level, c.strategy);
        // The lowest bit marks the last block and the next two hold the type. Low bits of 5, for
        // example, mean a last block of type 2.
        EXPECT_EQ((deflated[0] >> 1) & 3, c.blockType) << c.name;
        // More than 4,096 bytes: the output buffer has to grow, and the exact length comes back.
        EXPECT_EQ(CompressionUtility::Decompress(deflated), text) << c.name;
    }
    EXPECT_EQ(CompressionUtility::Decompress(CompressionUtility::Compress(text)), text);
    // Compressing nothing still gives a stream with an end marker, so it inflates to nothing.
    // Passing no bytes at all is an error, as the next test shows.
    EXPECT_TRUE(CompressionUtility::Decompress(CompressionUtility::Compress({})).empty());
}

TEST(CompressionUtility, InflatingIsCappedAndCorruptionRefused) {
    // The cap is inclusive: exactly MaxInflatedSize bytes come back, and one more is refused.
    const std::vector<uint8_t> atCap(CompressionUtility::MaxInflatedSize, 0x41);
    EXPECT_EQ(CompressionUtility::Decompress(CompressionUtility::Compress(atCap)).size(), atCap.size());
    const std::vector<uint8_t> overCap(CompressionUtility::MaxInflatedSize + 1, 0x41);
    EXPECT_THROW(CompressionUtility::Decompress(CompressionUtility::Compress(overCap)), WireFormatError);
    // Zeros shrink to a tiny fraction of their size, so the limit has to apply to the output; the
    // input's length would give no warning.
    const std::vector<uint8_t> bomb(8 * 1024 * 1024, 0);
    EXPECT_THROW(CompressionUtility::Decompress(CompressionUtility::Compress(bomb)), WireFormatError);

    std::vector<uint8_t> deflated = CompressionUtility::Compress(Text(3000));
    EXPECT_THROW(CompressionUtility::Decompress(std::span<const uint8_t>(deflated.data(), deflated.size() / 2)),
                 WireFormatError);
    // The low bits of FF give block type 3, which Deflate reserves, so decoding fails at the first
    // header.
    EXPECT_THROW(CompressionUtility::Decompress(FromHex("FF FF FF FF")), WireFormatError);
    EXPECT_THROW(CompressionUtility::Decompress({}), WireFormatError);
}

TEST(CompressionUtility, ACompressedMessageUnpacksEndToEnd) {
    const ShootingAngleData angle(7, -30.5f);
    // The layers go on in the order pack, compress, wrap, encode, and come off below in reverse.
    // Nothing but the tag says which unpacker fits the inner bytes.
    const Message m = Message::Create(
        Tags::CompressedShootingAngleAnimationUpdate,
        CompressedData(CompressionUtility::Compress(CompressionUtility::StreamShootingAngleAnimationSerializable(angle))));
    const Message received = Message::Decode(m.Encode());
    CompressedData data;
    ASSERT_TRUE(received.TryDeserialize(data));
    EXPECT_EQ(CompressionUtility::RetrieveShootingAngleAnimationDataSerializable(CompressionUtility::Decompress(data.dataStream)),
              angle);
    // GetBytes gives two bytes per character, low byte first. Names inside a game update take one
    // byte per character, although their length byte counts two.
    EXPECT_EQ(Hex(CompressionUtility::GetBytes("Al")), "41 00 6C 00");
}
