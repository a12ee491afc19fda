// The wire's own examples, its edge cases, and the malformed input the
// reader, the header decoder and the frame decoder must refuse.

#include "engine/Debug.hpp"
#include "net/LoginIdCheck.hpp"
#include "net/messages/AnimationData.hpp"
#include "net/messages/ClientIdData.hpp"
#include "net/messages/ClientNameData.hpp"
#include "net/messages/EnemyInputData.hpp"
#include "net/messages/Message.hpp"
#include "net/messages/PlayerUpdateData.hpp"
#include "net/messages/ServerTimeSyncData.hpp"
#include "net/messages/Tags.hpp"
#include "platform/realtime/TcpFrameDecoder.hpp"
#include "platform/realtime/TcpFraming.hpp"

#include "HexText.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace Tallowick::Wrenfall;
using net_test::FromHex;
using net_test::Hex;

namespace {

// Pins the byte layout of messages and the refusal of bad input, from single values up to TCP
// frames. MessageWriter and MessageReader handle the primitives, the data types build on them,
// Message puts flags and tag in front, and EncodeTcpFrame adds a length that TcpFrameDecoder uses
// to split the stream again. Counts, tags and numbers are big-endian, while the characters inside
// strings are little-endian UTF-16. Bad input surfaces as a WireFormatError from readers and
// Message::Decode, as false plus a log line from TryDeserialize, and as a lasting Broken result
// from the frame decoder.
template <class F>
std::string Written(F write) {
    MessageWriter w;
    write(w);
    return Hex(w.Bytes());
}

} // namespace

TEST(WireCodec, PrimitiveExamples) {
    EXPECT_EQ(Written([](MessageWriter& w) { w.WriteSingle(1.5f); }), "3F C0 00 00");
    // A four-byte count of flags comes first, then the flags packed from the highest bit down. Ten
    // flags give 0A, then 10110000 = B0 and 11000000 = C0, with the unused low bits zero.
    EXPECT_EQ(Written([](MessageWriter& w) {
                  w.WriteBooleans({true, false, true, true, false, false, false, false, true, true});
              }),
              "00 00 00 0A B0 C0");
    // Eight flags fill one byte exactly and must not add an empty second one; the ninth starts a
    // new byte, 80.
    EXPECT_EQ(Written([](MessageWriter& w) { w.WriteBooleans(std::vector<bool>(8, true)); }), "00 00 00 08 FF");
    EXPECT_EQ(Written([](MessageWriter& w) { w.WriteBooleans(std::vector<bool>(9, true)); }), "00 00 00 09 FF 80");
    EXPECT_EQ(Written([](MessageWriter& w) { w.WriteSByte(-2); }), "FE");
    EXPECT_EQ(Written([](MessageWriter& w) { w.WriteInt64(-2); }), "FF FF FF FF FF FF FF FE");
    // An empty string or array is just its zero count, whatever the element type.
    for (auto write : std::vector<std::function<void(MessageWriter&)>>{
             [](MessageWriter& w) { w.WriteString(""); }, [](MessageWriter& w) { w.WriteBytes({}); },
             [](MessageWriter& w) { w.WriteBooleans({}); }, [](MessageWriter& w) { w.WriteUInt16s({}); },
             [](MessageWriter& w) { w.WriteStrings({}); },
             [](MessageWriter& w) { w.WriteRecords(std::vector<ClientIdData>{}); }}) {
        EXPECT_EQ(Written(write), "00 00 00 00");
    }
}

TEST(WireCodec, TextOutsideTheBasicPlaneIsASurrogatePairCountedInBytes) {
    // U+1F600 then U+00E9.
    const std::string text = "\xF0\x9F\x98\x80\xC3\xA9";
    // U+1F600 becomes the pair D83D DE00 and U+00E9 the single unit 00E9. That is three units of
    // two bytes, hence the count 6, although the text has two characters.
    EXPECT_EQ(Written([&](MessageWriter& w) { w.WriteString(text); }), "00 00 00 06 3D D8 00 DE E9 00");
    const std::vector<uint8_t> bytes = FromHex("00 00 00 06 3D D8 00 DE E9 00");
    MessageReader r(bytes);
    EXPECT_EQ(r.ReadString(), text);
    // A lone surrogate from the wire becomes U+FFFD instead of ill-formed UTF-8.
    const std::vector<uint8_t> lone = FromHex("00 00 00 02 3D D8");
    MessageReader lr(lone);
    EXPECT_EQ(lr.ReadString(), "\xEF\xBF\xBD");
}

TEST(WireCodec, FramingExamples) {
    const Message login = Message::Create(Tags::LoginRequest, ClientNameData("Al", ""));
    // The length covers header and payload but not its own four bytes: 3 for the header, 4 + 4 for
    // "Al" and 4 for the empty string make 15 = 0F. Tag 21 is 0x15.
    EXPECT_EQ(Hex(login.EncodeTcpFrame()), "00 00 00 0F 00 00 15 00 00 00 04 41 00 6C 00 00 00 00 00");
    EXPECT_EQ(Hex(Message::Create(Tags::HandShake).EncodeTcpFrame()), "00 00 00 03 00 00 42");
    const Message time = Message::Create(Tags::ServerSyncTimeResponse, ServerTimeSyncData(1000.0, 1500.5));
    // Encode leaves out the length prefix that EncodeTcpFrame adds. The two doubles follow the tag
    // as eight big-endian bytes each.
    EXPECT_EQ(Hex(time.Encode()), "00 00 35 40 8F 40 00 00 00 00 00 40 97 72 00 00 00 00 00");

    // The tag alone does not identify this message: 0 is also the number of OnInRoomGameEnded, and
    // the command bit 80 in the flags tells them apart. The payload is the two-byte id.
    const Message id = Message::Decode(FromHex("80 00 00 00 07"));
    EXPECT_EQ(id.flags, Message::CommandFlag);
    EXPECT_EQ(id.tag, 0);
    EXPECT_EQ(id.Deserialize<ClientIdData>().Id, 7);
}

TEST(WireCodec, APingHeaderIsFiveBytesAndItsCodeIsNotPayload) {
    // Flag bit 40 puts a two-byte ping code between tag and payload, so AB is all that is left as
    // payload.
    const Message m = Message::Decode(FromHex("40 00 42 12 34 AB"));
    EXPECT_EQ(m.tag, Tags::HandShake);
    EXPECT_EQ(m.pingCode, 0x1234);
    EXPECT_EQ(Hex(m.payload), "AB");
    EXPECT_EQ(Hex(m.Encode()), "40 00 42 12 34 AB");
    // 60 contains the ping bit, so the header needs five bytes and four are too few. Without that
    // bit three are enough, and the next line is short of even those.
    EXPECT_THROW(Message::Decode(FromHex("60 00 42 12")), WireFormatError);
    EXPECT_THROW(Message::Decode(FromHex("00 00")), WireFormatError);
}

TEST(WireCodec, MalformedCountsAndLengthsAreRefusedBeforeAllocating) {
    struct Case {
        const char* name;
        const char* hex;
        std::function<void(MessageReader&)> read;
    };
    // The counts fail for different reasons. 7F FF FF FE is even, so the string reader cannot
    // reject it as odd and must compare it with the bytes left. Nine flags need two bytes and have
    // one. For 7F FF FF FF flags, rounding up with count + 7 would overflow a signed 32-bit
    // integer. The record count is 65536 with seven bytes behind it.
    const std::vector<Case> cases = {
        {"negative string count", "FF FF FF FF", [](MessageReader& r) { r.ReadString(); }},
        {"odd string count", "00 00 00 03 41 00 42", [](MessageReader& r) { r.ReadString(); }},
        {"string longer than the rest", "00 00 00 10 41 00", [](MessageReader& r) { r.ReadString(); }},
        {"huge string count", "7F FF FF FE 41 00", [](MessageReader& r) { r.ReadString(); }},
        {"negative byte count", "80 00 00 00", [](MessageReader& r) { r.ReadBytes(); }},
        {"huge byte count", "7F FF FF FF 01", [](MessageReader& r) { r.ReadBytes(); }},
        {"negative bool count", "FF FF FF F0 00", [](MessageReader& r) { r.ReadBooleans(); }},
        {"bool count past the rest", "00 00 00 09 FF", [](MessageReader& r) { r.ReadBooleans(); }},
        {"huge bool count", "7F FF FF FF FF", [](MessageReader& r) { r.ReadBooleans(); }},
        {"uint16 count past the rest", "00 00 00 02 00 01 00", [](MessageReader& r) { r.ReadUInt16s(); }},
        {"huge string array", "7F FF FF FF 00 00 00 00", [](MessageReader& r) { r.ReadStrings(); }},
        {"negative record count", "FF FF FF FF", [](MessageReader& r) { r.ReadRecords<PlayerUpdateData>(); }},
        {"record count past the rest", "00 01 00 00 00 00 00 00 00 00 00",
         [](MessageReader& r) { r.ReadRecords<PlayerUpdateData>(); }},
        {"a count itself cut short", "00 00 00", [](MessageReader& r) { r.ReadStrings(); }},
    };
    for (const Case& c : cases) {
        const std::vector<uint8_t> bytes = FromHex(c.hex);
        // A new reader per case, since a failed read may leave the position anywhere.
        MessageReader r(bytes);
        EXPECT_THROW(c.read(r), WireFormatError) << c.name;
    }
}

TEST(WireCodec, AMalformedPayloadIsDroppedWithOneLogLine) {
    engine::Debug::SetEchoToStderr(false);
    engine::LogCapture capture;
    Message m = Message::Create(Tags::LoginRequest);
    // The odd string count 3 makes the first field fail. The target must then keep its old
    // contents, so a caller does not see a half-read message.
    m.payload = FromHex("00 00 00 03 41 00 42");
    ClientNameData out("kept", "as is");
    EXPECT_FALSE(m.TryDeserialize(out));
    EXPECT_EQ(out, ClientNameData("kept", "as is"));
    EXPECT_EQ(capture.Lines().size(), 1u);
    EXPECT_TRUE(capture.Contains("tag 21"));
}

TEST(WireCodec, AnimationArraysThatDisagreeAreEachReadByTheirOwnCount) {
    engine::Debug::SetEchoToStderr(false);
    engine::LogCapture capture;
    // The count says 3, but there are two name lengths, one name and one container. The arrays
    // carry their own counts, so reading still consumes the payload exactly and the disagreement
    // is just logged.
    const AnimationData sent(4, 3, {"Run"}, {6, 8}, {AnimatorTypeContainer(1)});
    MessageWriter w;
    sent.Serialize(w);
    MessageReader r(w.Bytes());
    AnimationData read;
    read.Deserialize(r);
    EXPECT_EQ(read, sent);
    EXPECT_EQ(r.Remaining(), 0u);
    EXPECT_TRUE(capture.Contains("AnimationCount 3 disagrees with 2 name lengths, 1 names and 1 containers"));
}

TEST(WireCodec, AConsistentAnimationLogsNothing) {
    engine::LogCapture capture;
    // Count and array sizes are all 1, and the name length 6 is "Run" in bytes, three characters
    // of two.
    const AnimationData sent(4, 1, {"Run"}, {6}, {AnimatorTypeContainer(1)});
    MessageWriter w;
    sent.Serialize(w);
    MessageReader r(w.Bytes());
    AnimationData read;
    read.Deserialize(r);
    EXPECT_TRUE(capture.Lines().empty());
}

TEST(WireCodec, EnemyInputNeedsSixFlagsBothWays) {
    MessageWriter w;
    // The flag count is checked before anything is written, so the writer stays empty and no
    // partial record reaches the wire.
    EXPECT_THROW(EnemyInputData(std::vector<bool>(5, true), {}, 9).Serialize(w), WireFormatError);
    EXPECT_EQ(w.Length(), 0u);
    // Five flags packed as F8 are a well-formed boolean array. ReadBooleans has no reason to
    // refuse them, so the type must check for six itself.
    const std::vector<uint8_t> bytes = FromHex("00 00 00 05 F8 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00");
    MessageReader r(bytes);
    EnemyInputData read;
    EXPECT_THROW(read.Deserialize(r), WireFormatError);
}

TEST(TcpFrames, SplitAStreamFedInAnyPieces) {
    std::vector<uint8_t> stream = Message::Create(Tags::HandShake).EncodeTcpFrame();
    const std::vector<uint8_t> second = Message::Create(Tags::LoginRequest, ClientNameData("Al", "")).EncodeTcpFrame();
    stream.insert(stream.end(), second.begin(), second.end());
    platform::TcpFrameDecoder decoder;
    std::vector<std::string> messages;
    std::vector<uint8_t> body;
    for (uint8_t b : stream) {
        // One byte at a time is the hardest split, cutting through both length prefixes and
        // bodies. Next is repeated until it has no message, because a larger piece could complete
        // several.
        decoder.Feed(std::span<const uint8_t>(&b, 1));
        while (decoder.Next(body) == platform::TcpFrameDecoder::Result::Message) {
            messages.push_back(Hex(body));
        }
    }
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0], "00 00 42");
    EXPECT_EQ(messages[1], "00 00 15 00 00 00 04 41 00 6C 00 00 00 00 00");
    EXPECT_EQ(decoder.Buffered(), 0u);
}

TEST(TcpFrames, ALengthOutsideTheLimitsBreaksTheStream) {
    // 0 and 2 are shorter than the three-byte header, the next two would be negative as signed
    // numbers, and 00 10 00 01 is one byte above the limit of 1048576.
    for (const char* prefix : {"00 00 00 00", "00 00 00 02", "FF FF FF FF", "80 00 00 00", "00 10 00 01"}) {
        platform::TcpFrameDecoder decoder;
        decoder.Feed(FromHex(std::string(prefix) + " 00 00 42"));
        std::vector<uint8_t> body;
        EXPECT_EQ(decoder.Next(body), platform::TcpFrameDecoder::Result::Broken) << prefix;
        EXPECT_NE(decoder.Error().find("TCP frame length"), std::string::npos);
        // Nothing after a broken length is trusted, even a good frame.
        decoder.Feed(Message::Create(Tags::HandShake).EncodeTcpFrame());
        EXPECT_EQ(decoder.Next(body), platform::TcpFrameDecoder::Result::Broken) << prefix;
    }
    platform::TcpFrameDecoder largest;
    // Exactly 1048576 is still allowed. Three body bytes have arrived, so the decoder waits for
    // more and does not report a broken stream.
    largest.Feed(FromHex("00 10 00 00 00 00 42"));
    std::vector<uint8_t> body;
    EXPECT_EQ(largest.Next(body), platform::TcpFrameDecoder::Result::NeedMore);
}

TEST(LoginIds, ADifferenceIsLoggedOnce) {
    engine::Debug::SetEchoToStderr(false);
    engine::LogCapture capture;
    EXPECT_TRUE(LoginIdCheck::Agree(7, 7));
    EXPECT_TRUE(capture.Lines().empty());
    // The connection's id comes first and the one from LoginRequestAccepted second; swapping them
    // would swap the numbers in the log line.
    EXPECT_FALSE(LoginIdCheck::Agree(7, 9));
    EXPECT_EQ(capture.Count("LoginRequestAccepted id 9 differs from the connection's client id 7"), 1);
}
