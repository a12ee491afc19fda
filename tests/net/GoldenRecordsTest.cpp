// Golden bytes of every payload record, from an encoder written apart from the
// game's writer. Records with a conditional tail appear with and without it.
// Each message record names the tag it travels under by its Tags constant;
// the numbers themselves are pinned in TagsTest.

#include "net/messages/Message.hpp"
#include "net/messages/Tags.hpp"
#include "net/messages/AllPlayerReadyForQuickPlayResponseData.hpp"
#include "net/messages/AnimationData.hpp"
#include "net/messages/AnimatorTypeContainer.hpp"
#include "net/messages/BalloonUpdateData.hpp"
#include "net/messages/BulletImpactData.hpp"
#include "net/messages/BulletRicochetData.hpp"
#include "net/messages/BulletSpawnData.hpp"
#include "net/messages/CTFGameEndGameStateUpdate.hpp"
#include "net/messages/CaptureTheFlyPositionReset.hpp"
#include "net/messages/CaptureTheFlyStartData.hpp"
#include "net/messages/CaptureTheFlyUpdateData.hpp"
#include "net/messages/ClientIdData.hpp"
#include "net/messages/ClientNameData.hpp"
#include "net/messages/CoOpGameEndGameStateUpdate.hpp"
#include "net/messages/CollectCoinUpdate.hpp"
#include "net/messages/CompressedData.hpp"
#include "net/messages/DamageData.hpp"
#include "net/messages/DeathMatchGameEndGameStateUpdate.hpp"
#include "net/messages/DestoryCoinEvent.hpp"
#include "net/messages/EmblemEventData.hpp"
#include "net/messages/EnemiesUpdate.hpp"
#include "net/messages/EnemyAttackEvent.hpp"
#include "net/messages/EnemyChangeOfTargetEvent.hpp"
#include "net/messages/EnemyCorsUpdateData.hpp"
#include "net/messages/EnemyDespawnData.hpp"
#include "net/messages/EnemyHealthUpdateData.hpp"
#include "net/messages/EnemyInputData.hpp"
#include "net/messages/EnemySpawnData.hpp"
#include "net/messages/EnemyUpdateData.hpp"
#include "net/messages/EventFeedData.hpp"
#include "net/messages/ExplodingBalloonData.hpp"
#include "net/messages/GameReadStateForLobby.hpp"
#include "net/messages/GameStartData.hpp"
#include "net/messages/GameUpdateData.hpp"
#include "net/messages/InRoomData.hpp"
#include "net/messages/LobbyRoomsInfoData.hpp"
#include "net/messages/OnGameJoinData.hpp"
#include "net/messages/OnePlayerLeftUpdateLeaderboardData.hpp"
#include "net/messages/PlayerDespawnData.hpp"
#include "net/messages/PlayerHealthUpdateCommand.hpp"
#include "net/messages/PlayerInputData.hpp"
#include "net/messages/PlayerKnockBackData.hpp"
#include "net/messages/PlayerReSpawnData.hpp"
#include "net/messages/PlayerSpawnData.hpp"
#include "net/messages/PlayerUpdateData.hpp"
#include "net/messages/PlayerUpdateDataArray.hpp"
#include "net/messages/QuickPlayIDData.hpp"
#include "net/messages/QuickPlayPollingResultData.hpp"
#include "net/messages/RaycastData.hpp"
#include "net/messages/RoomDisplayData.hpp"
#include "net/messages/RoomRequestData.hpp"
#include "net/messages/ServerMapLoadedData.hpp"
#include "net/messages/ServerTimeSyncData.hpp"
#include "net/messages/ShootingAngleData.hpp"
#include "net/messages/ShootingAnimationData.hpp"
#include "net/messages/SoundsData.hpp"
#include "net/messages/SpawnBalloonUpdate.hpp"
#include "net/messages/SpawnBulletServerResponse.hpp"
#include "net/messages/SpawnEmblemUpdate.hpp"
#include "net/messages/SpawnPickupUpdate.hpp"
#include "net/messages/StartGameTimeData.hpp"
#include "net/messages/TeamData.hpp"
#include "net/messages/TimeSyncData.hpp"
#include "net/messages/TrackedStatsUpdateEvent.hpp"
#include "net/messages/WeaponEffectData.hpp"
#include "platform/realtime/TcpFrameDecoder.hpp"

#include "HexText.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

using namespace Tallowick::Wrenfall;
using net_test::FromHex;
using net_test::Hex;

namespace {

// Records that travel inside another one, or under a tag the client neither
// sends nor handles, carry no tag here.
const std::optional<uint16_t> noTag;

// One row of the table with its record type erased. The three std::function members hide which
// record the row holds, so rows of unrelated types sit in one vector and the tests loop over them
// without naming any type. Golden fills all the members from one value, which keeps the closures
// of a row in agreement about what the bytes mean.
struct GoldenCase {
    // Printed when a check fails, and not used for lookup. Record types that have two rows add
    // "with its tail" or "without its tail", so a failure points to the right one.
    std::string name;
    // Read only by the TCP frame test. The encode, decode and truncation tests ignore it, so a
    // wrong constant here would not show up in them.
    std::optional<uint16_t> tag;
    // Compared as text with the output of Hex, so the spelling counts as well as the values: two
    // uppercase digits per byte, one space between bytes, none at either end. A lowercase digit
    // would fail the encode test even if the bytes were right.
    std::string hex;
    // Serializes the golden value afresh on each call. The result depends on the captured value
    // alone, never on the hex text, so comparing the two is a real check.
    std::function<std::vector<uint8_t>()> encode;
    // Reads one record and tells whether it equals the golden one.
    std::function<bool(MessageReader&)> decodeMatches;
    // Does the same comparison through Message::TryDeserialize, the route used once a payload has
    // arrived inside a message. It answers false both when deserializing reports failure and when
    // the record read differs.
    std::function<bool(const Message&)> messageMatches;
};

// Builds a row from one value, and T is deduced from it. T must be copyable and default
// constructible, must have Serialize and Deserialize, and must support ==. A record that lacks one
// of these fails to compile at its row in the table. Put the value's fields in constructor order
// and the hex in wire order, because the two differ for some records.
template <class T>
GoldenCase Golden(std::string name, std::optional<uint16_t> tag, T value, std::string hex) {
    // The closures outlive this call, so each one captures its own copy of value. Capturing by
    // reference would leave them pointing at a parameter that is gone by the time a test runs
    // them. The name and the hex text have no later use here and are moved.
    return GoldenCase{std::move(name), tag, std::move(hex),
                      [value] {
                          // A new writer for each call, so bytes from an earlier record cannot end
                          // up in front of this one.
                          MessageWriter w;
                          // The captured copy is const inside this lambda, so Serialize has to be
                          // a const member.
                          value.Serialize(w);
                          return w.TakeBytes();
                      },
                      [value](MessageReader& r) {
                          // Fields that the bytes do not carry keep whatever the default
                          // constructor or Deserialize gives them. For that reason the rows
                          // without a tail pass zeros for the skipped fields: DamageData without
                          // its tail ends in 0.0 and a zero vector, and its hex stops after the
                          // flag byte 00.
                          T read;
                          // A WireFormatError from here passes straight through to the caller, and
                          // the truncation test depends on that. Catching it and returning false
                          // would make every cut in that test fail.
                          read.Deserialize(r);
                          // Floats can be compared without a tolerance because the table uses
                          // values that are exact in binary, such as 12.5 (41 48 00 00) and -26.25
                          // (C1 D2 00 00). A value like 0.1f passed to a double field would bring
                          // rounding into the expected bytes.
                          return read == value;
                      },
                      [value](const Message& m) {
                          T read;
                          // The order matters: when TryDeserialize returns false, && stops there
                          // and the partly filled record is never compared.
                          return m.TryDeserialize(read) && read == value;
                      }};
}

// The table shared by all four tests. The bytes show the wire rules: integers are big-endian, so
// 2320 is 09 10. A string is a four-byte count of bytes, then UTF-16 with the low byte first, so
// "Run" is 00 00 00 06 52 00 75 00 6E 00. A list starts with a four-byte count of elements. A list
// of bools counts bits and packs them from the high bit down, so nine trues are 00 00 00 09 FF 80,
// with the unused bits zero.
const std::vector<GoldenCase>& Cases() {
    // Built once, on the first call, then shared. Wire order can differ from constructor order:
    // AnimationData writes its uint16_t list before its strings, and CaptureTheFlyUpdateData
    // writes its vector straight after the first id. In the EnemiesUpdate row the bytes hold the
    // first list and nothing for the seven empty ones, not even a zero count. The two
    // EnemyInputData rows differ in the sixth bool, B4 C0 against B0 C0, and only the first
    // carries four more bytes at the end.
    static const std::vector<GoldenCase> cases = {
        Golden("AllPlayerReadyForQuickPlayResponseData", noTag, AllPlayerReadyForQuickPlayResponseData(true),
               "01"),
        Golden("AnimatorTypeContainer", noTag, AnimatorTypeContainer(2320, true, -12, 12.5f, false),
               "09 10 01 FF F4 41 48 00 00 00"),
        Golden("AnimationData", noTag, AnimationData(4126, 2, std::vector<std::string>{"Run", "Idle"}, std::vector<uint16_t>{6, 8}, std::vector<AnimatorTypeContainer>{AnimatorTypeContainer(4384, true, -20, 20.5f, false), AnimatorTypeContainer(5674, false, -25, -24.25f, true)}),
               "10 1E 00 02 00 00 00 02 00 06 00 08 00 00 00 02 00 00 00 06 52 00 75 00 6E 00 00 00 00 08 49 00 64 00 6C 00 65 00 00 00 00 02 11 20 01 FF EC 41 A4 00 00 00 16 2A 00 FF E7 C1 C2 00 00 01"),
        Golden("BalloonUpdateData with its tail", noTag, BalloonUpdateData(5932, 6190, true, WireVector2{25.5f, -26.25f}, -26.25f),
               "17 2C 18 2E 01 41 CC 00 00 C1 D2 00 00 C1 D2 00 00"),
        Golden("BalloonUpdateData without its tail", noTag, BalloonUpdateData(7738, 7996, false, WireVector2{0.0f, 0.0f}, 34.5f),
               "1E 3A 1F 3C 00 42 0A 00 00"),
        Golden("BulletImpactData", Tags::BulletImpactEvent, BulletImpactData(9544, 9802, WireVector2{38.5f, -39.25f}),
               "25 48 26 4A 42 1A 00 00 C2 1D 00 00"),
        Golden("BulletRicochetData", Tags::RicochetBulletEvent, BulletRicochetData(11350, 11608, WireVector2{45.5f, -46.25f}, WireVector2{46.5f, -47.25f}, INT64_C(72623859790382903)),
               "2C 56 2D 58 42 36 00 00 C2 39 00 00 42 3A 00 00 C2 3D 00 00 01 02 03 04 05 06 07 37"),
        Golden("BulletSpawnData", noTag, BulletSpawnData(13156, WireVector2{51.5f, -52.25f}, -52.25f, WireVector2{53.5f, -54.25f}, INT64_C(-56)),
               "33 64 42 4E 00 00 C2 51 00 00 C2 51 00 00 42 56 00 00 C2 59 00 00 FF FF FF FF FF FF FF C8"),
        Golden("CaptureTheFlyPositionReset", Tags::FlyPositionReset, CaptureTheFlyPositionReset(WireVector2{57.5f, -58.25f}),
               "42 66 00 00 C2 69 00 00"),
        Golden("CaptureTheFlyStartData", Tags::StartCaptureTheFly, CaptureTheFlyStartData(16768, 17026, WireVector2{66.5f, -67.25f}),
               "41 80 42 82 42 85 00 00 C2 86 80 00"),
        Golden("CaptureTheFlyUpdateData", Tags::CaptureTheFlyUpdate, CaptureTheFlyUpdateData(18574, 18832, 19090, -74.25f, 19606, false, WireVector2{77.5f, -78.25f}, -78.25f),
               "48 8E 42 9B 00 00 C2 9C 80 00 49 90 4A 92 C2 94 80 00 4C 96 00 C2 9C 80 00"),
        Golden("ClientIdData", Tags::LoginRequestAccepted, ClientIdData(20380),
               "4F 9C"),
        Golden("ClientNameData", Tags::LoginRequest, ClientNameData("A\360\237\230\200", "\303\251t\303\251"),
               "00 00 00 06 41 00 3D D8 00 DE 00 00 00 06 E9 00 74 00 E9 00"),
        Golden("CoOpGameEndGameStateUpdate", Tags::CoOpEndGameStateReponse, CoOpGameEndGameStateUpdate(false),
               "00"),
        Golden("CollectCoinUpdate", Tags::CollectCoinData, CollectCoinUpdate(25798, 26056, 26314, WireVector2{102.5f, -103.25f}),
               "64 C6 65 C8 66 CA 42 CD 00 00 C2 CE 80 00"),
        Golden("CompressedData", Tags::ExperimentalGameUpdate, CompressedData(std::vector<uint8_t>{0, 1, 255, 106}),
               "00 00 00 04 00 01 FF 6A"),
        Golden("CTFGameEndGameStateUpdate", Tags::CTFGameStateResponse, CTFGameEndGameStateUpdate("A\360\237\230\200", std::vector<uint16_t>{1, 629}, 29926, 30184, 30442, 30700),
               "00 00 00 06 41 00 3D D8 00 DE 00 00 00 02 00 01 02 75 74 E6 75 E8 76 EA 77 EC"),
        Golden("DamageData with its tail", noTag, DamageData(31216, 122.5f, 31732, 31990, 32248, true, 1126.5, WireVector2{127.5f, -128.25f}),
               "79 F0 42 F5 00 00 7B F4 7C F6 7D F8 01 40 91 9A 00 00 00 00 00 42 FF 00 00 C3 00 40 00"),
        Golden("DamageData without its tail", noTag, DamageData(33022, -128.25f, 33538, 33796, 34054, false, 0.0, WireVector2{0.0f, 0.0f}),
               "80 FE C3 00 40 00 83 02 84 04 85 06 00"),
        Golden("DeathMatchGameEndGameStateUpdate", Tags::DeathMatchGameStateResponse, DeathMatchGameEndGameStateUpdate("\303\251t\303\251", std::vector<uint16_t>{1, 650}, 35344, 35602, 35860),
               "00 00 00 06 E9 00 74 00 E9 00 00 00 00 02 00 01 02 8A 8A 10 8B 12 8C 14"),
        Golden("DestoryCoinEvent", Tags::CoinDestoryEvent, DestoryCoinEvent(36634),
               "8F 1A"),
        Golden("EmblemEventData", Tags::EmblemCollectedEvent, EmblemEventData(38440, 38698, 38956),
               "96 28 97 2A 98 2C"),
        Golden("EnemyAttackEvent", noTag, EnemyAttackEvent(40246, 40504),
               "9D 36 9E 38"),
        Golden("EnemyChangeOfTargetEvent", noTag, EnemyChangeOfTargetEvent(42052, 42310),
               "A4 44 A5 46"),
        Golden("EnemyCorsUpdateData", noTag, EnemyCorsUpdateData(WireVector3{169.5f, 170.5f, -171.0f}, WireVector4{0.5f, 170.25f, -0.75f, 1.0f}, 44374, -172.25f),
               "43 29 80 00 43 2A 80 00 C3 2B 00 00 3F 00 00 00 43 2A 40 00 BF 40 00 00 3F 80 00 00 AD 56 C3 2C 40 00"),
        Golden("EnemyDespawnData", noTag, EnemyDespawnData(45664),
               "B2 60"),
        Golden("EnemyHealthUpdateData", noTag, EnemyHealthUpdateData(47470, -184.25f),
               "B9 6E C3 38 40 00"),
        Golden("EnemyInputData with its tail", noTag, EnemyInputData(std::vector<bool>{true, false, true, true, false, true, false, false, true, true}, WireVector4{0.5f, 191.25f, -0.75f, 1.0f}, 16909252u),
               "00 00 00 0A B4 C0 3F 00 00 00 43 3F 40 00 BF 40 00 00 3F 80 00 00 01 02 03 C4"),
        Golden("EnemyInputData without its tail", noTag, EnemyInputData(std::vector<bool>{true, false, true, true, false, false, false, false, true, true}, WireVector4{0.5f, 198.25f, -0.75f, 1.0f}, 0u),
               "00 00 00 0A B0 C0 3F 00 00 00 43 46 40 00 BF 40 00 00 3F 80 00 00"),
        Golden("EnemySpawnData", noTag, EnemySpawnData(52888, 53146, WireVector2{206.5f, -207.25f}),
               "CE 98 CF 9A 43 4E 80 00 C3 4F 40 00"),
        Golden("EnemyUpdateData", noTag, EnemyUpdateData(54694, WireVector2{212.5f, -213.25f}, 214.5f),
               "D5 A6 43 54 80 00 C3 55 40 00 43 56 80 00"),
        Golden("EnemiesUpdate", Tags::EnemiesUpdateData, EnemiesUpdate(16909278u, std::vector<EnemyUpdateData>{EnemyUpdateData(57016, WireVector2{221.5f, -222.25f}, -222.25f)}, std::vector<EnemySpawnData>{}, std::vector<EnemyDespawnData>{}, std::vector<EnemyUpdateData>{}, std::vector<EnemyHealthUpdateData>{}, std::vector<EnemyAttackEvent>{}, std::vector<PlayerKnockBackData>{}, std::vector<EnemyChangeOfTargetEvent>{}),
               "01 02 03 DE 00 00 00 01 DE B8 43 5D 80 00 C3 5E 40 00 C3 5E 40 00"),
        Golden("EventFeedData", Tags::CreateEventFeedData, EventFeedData(58306, std::vector<std::string>{"a", "\360\237\230\200", ""}),
               "E3 C2 00 00 00 03 00 00 00 02 61 00 00 00 00 04 3D D8 00 DE 00 00 00 00"),
        Golden("ExplodingBalloonData", noTag, ExplodingBalloonData(60112),
               "EA D0"),
        Golden("GameReadStateForLobby", Tags::GameReadStateScreenUpdate, GameReadStateForLobby(std::vector<std::string>{"a", "\360\237\230\200", ""}),
               "00 00 00 03 00 00 00 02 61 00 00 00 00 04 3D D8 00 DE 00 00 00 00"),
        Golden("PlayerSpawnData", noTag, PlayerSpawnData(63724, "Room 1", WireVector2{248.5f, -249.25f}, "A\360\237\230\200", 64756),
               "F8 EC 00 00 00 0C 52 00 6F 00 6F 00 6D 00 20 00 31 00 43 78 80 00 C3 79 40 00 00 00 00 06 41 00 3D D8 00 DE FC F4"),
        Golden("GameStartData", Tags::GameStartDataResponse, GameStartData(16909313u, std::vector<PlayerSpawnData>{PlayerSpawnData(510, "Al", WireVector2{257.5f, -258.25f}, "\303\251t\303\251", 1542)}, 1800, 2058, 90262, 1263.5),
               "01 02 04 01 00 00 00 01 01 FE 00 00 00 04 41 00 6C 00 43 80 C0 00 C3 81 20 00 00 00 00 06 E9 00 74 00 E9 00 06 06 07 08 08 0A 00 01 60 96 40 93 BE 00 00 00 00 00"),
        Golden("PlayerUpdateData with its tail", noTag, PlayerUpdateData(1800, 262.5f, WireVector2{262.5f, -263.25f}, true, -3, 16909325u, 3348, WireVector2{267.5f, -268.25f}, false, std::vector<bool>{true, false, true, true, false, false, false, false, true, true}, AnimationData(4638, 2, std::vector<std::string>{"Run", "Idle"}, std::vector<uint16_t>{6, 8}, std::vector<AnimatorTypeContainer>{AnimatorTypeContainer(4896, true, -276, 276.5f, false), AnimatorTypeContainer(6186, false, -281, -280.25f, true)}), true, BulletSpawnData(7992, WireVector2{285.5f, -286.25f}, -286.25f, WireVector2{287.5f, -288.25f}, INT64_C(-290))),
               "07 08 43 83 40 00 43 83 40 00 C3 83 A0 00 01 FD 01 02 04 0D 0D 14 43 85 C0 00 C3 86 20 00 00 00 00 00 0A B0 C0 12 1E 00 02 00 00 00 02 00 06 00 08 00 00 00 02 00 00 00 06 52 00 75 00 6E 00 00 00 00 08 49 00 64 00 6C 00 65 00 00 00 00 02 13 20 01 FE EC 43 8A 40 00 00 18 2A 00 FE E7 C3 8C 20 00 01 01 1F 38 43 8E C0 00 C3 8F 20 00 C3 8F 20 00 43 8F C0 00 C3 90 20 00 FF FF FF FF FF FF FE DE"),
        Golden("PlayerUpdateData without its tail", noTag, PlayerUpdateData(3606, -268.25f, WireVector2{269.5f, -270.25f}, false, 5, 16909332u, 5154, WireVector2{274.5f, -275.25f}, true, std::vector<bool>{true, true, true, true, true, true, true, true, true}, AnimationData(6444, 2, std::vector<std::string>{"Run", "Idle"}, std::vector<uint16_t>{6, 8}, std::vector<AnimatorTypeContainer>{AnimatorTypeContainer(6702, false, -283, -282.25f, true), AnimatorTypeContainer(7992, true, -288, 288.5f, false)}), false, BulletSpawnData()),
               "0E 16 C3 86 20 00 43 86 C0 00 C3 87 20 00 00 05 01 02 04 14 14 22 43 89 40 00 C3 89 A0 00 01 00 00 00 09 FF 80 19 2C 00 02 00 00 00 02 00 06 00 08 00 00 00 02 00 00 00 06 52 00 75 00 6E 00 00 00 00 08 49 00 64 00 6C 00 65 00 00 00 00 02 1A 2E 00 FE E5 C3 8D 20 00 01 1F 38 01 FE E0 43 90 40 00 00 00"),
        Golden("PlayerUpdateDataArray", noTag, PlayerUpdateDataArray(std::vector<PlayerUpdateData>{PlayerUpdateData(5670, -276.25f, WireVector2{277.5f, -278.25f}, false, 5, 16909340u, 7218, WireVector2{282.5f, -283.25f}, true, std::vector<bool>{true, true, true, true, true, true, true, true, true}, AnimationData(8508, 2, std::vector<std::string>{"Run", "Idle"}, std::vector<uint16_t>{6, 8}, std::vector<AnimatorTypeContainer>{AnimatorTypeContainer(8766, false, -291, -290.25f, true), AnimatorTypeContainer(10056, true, -296, 296.5f, false)}), true, BulletSpawnData(11862, WireVector2{300.5f, -301.25f}, 302.5f, WireVector2{302.5f, -303.25f}, INT64_C(72623859790383159)))}),
               "00 00 00 01 16 26 C3 8A 20 00 43 8A C0 00 C3 8B 20 00 00 05 01 02 04 1C 1C 32 43 8D 40 00 C3 8D A0 00 01 00 00 00 09 FF 80 21 3C 00 02 00 00 00 02 00 06 00 08 00 00 00 02 00 00 00 06 52 00 75 00 6E 00 00 00 00 08 49 00 64 00 6C 00 65 00 00 00 00 02 22 3E 00 FE DD C3 91 20 00 01 27 48 01 FE D8 43 94 40 00 00 01 2E 56 43 96 40 00 C3 96 A0 00 43 97 40 00 43 97 40 00 C3 97 A0 00 01 02 03 04 05 06 08 37"),
        Golden("PlayerDespawnData", noTag, PlayerDespawnData(7218),
               "1C 32"),
        Golden("SpawnBulletServerResponse", noTag, SpawnBulletServerResponse(9024, 9282, WireVector2{290.5f, -291.25f}, 292.5f, WireVector2{292.5f, -293.25f}),
               "23 40 24 42 43 91 40 00 C3 91 A0 00 43 92 40 00 43 92 40 00 C3 92 A0 00"),
        Golden("PlayerHealthUpdateCommand with its tail", noTag, PlayerHealthUpdateCommand(10830, -296.25f, true, 1298.5, WireVector2{299.5f, -300.25f}, 12120, true),
               "2A 4E C3 94 20 00 01 40 94 4A 00 00 00 00 00 43 95 C0 00 C3 96 20 00 2F 58 01"),
        Golden("PlayerHealthUpdateCommand without its tail", noTag, PlayerHealthUpdateCommand(12636, 304.5f, false, 0.0, WireVector2{0.0f, 0.0f}, 0, false),
               "31 5C 43 98 40 00 00 00"),
        Golden("GameUpdateData", Tags::GameUpdate, GameUpdateData(16909369u, std::vector<PlayerUpdateDataArray>{PlayerUpdateDataArray(std::vector<PlayerUpdateData>{PlayerUpdateData(15216, 314.5f, WireVector2{314.5f, -315.25f}, true, -3, 16909377u, 16764, WireVector2{319.5f, -320.25f}, false, std::vector<bool>{true, false, true, true, false, false, false, false, true, true}, AnimationData(18054, 2, std::vector<std::string>{"Run", "Idle"}, std::vector<uint16_t>{6, 8}, std::vector<AnimatorTypeContainer>{AnimatorTypeContainer(18312, true, -328, 328.5f, false), AnimatorTypeContainer(19602, false, -333, -332.25f, true)}), true, BulletSpawnData(21408, WireVector2{337.5f, -338.25f}, -338.25f, WireVector2{339.5f, -340.25f}, INT64_C(-342)))})}, std::vector<PlayerDespawnData>{PlayerDespawnData(22956)}, std::vector<SpawnBulletServerResponse>{SpawnBulletServerResponse(23472, 23730, WireVector2{346.5f, -347.25f}, 348.5f, WireVector2{348.5f, -349.25f})}, std::vector<PlayerHealthUpdateCommand>{PlayerHealthUpdateCommand(25020, 352.5f, true, 1353.5, WireVector2{354.5f, -355.25f}, 26310, false)}, std::vector<BalloonUpdateData>{BalloonUpdateData(27084, 27342, true, WireVector2{361.5f, -362.25f}, -362.25f)}),
               "01 02 04 39 00 00 00 01 00 00 00 01 3B 70 43 9D 40 00 43 9D 40 00 C3 9D A0 00 01 FD 01 02 04 41 41 7C 43 9F C0 00 C3 A0 20 00 00 00 00 00 0A B0 C0 46 86 00 02 00 00 00 02 00 06 00 08 00 00 00 02 00 00 00 06 52 00 75 00 6E 00 00 00 00 08 49 00 64 00 6C 00 65 00 00 00 00 02 47 88 01 FE B8 43 A4 40 00 00 4C 92 00 FE B3 C3 A6 20 00 01 01 53 A0 43 A8 C0 00 C3 A9 20 00 C3 A9 20 00 43 A9 C0 00 C3 AA 20 00 FF FF FF FF FF FF FE AA 00 00 00 01 59 AC 00 00 00 01 5B B0 5C B2 43 AD 40 00 C3 AD A0 00 43 AE 40 00 43 AE 40 00 C3 AE A0 00 00 00 00 01 61 BC 43 B0 40 00 01 40 95 26 00 00 00 00 00 43 B1 40 00 C3 B1 A0 00 66 C6 00 00 00 00 01 69 CC 6A CE 01 43 B4 C0 00 C3 B5 20 00 C3 B5 20 00"),
        Golden("InRoomData", Tags::LobbyJoinRoomAccepted, InRoomData("Al", 133, 16764, std::vector<std::string>{"a", "\360\237\230\200", ""}),
               "00 00 00 04 41 00 6C 00 85 41 7C 00 00 00 03 00 00 00 02 61 00 00 00 00 04 3D D8 00 DE 00 00 00 00"),
        Golden("RoomDisplayData", noTag, RoomDisplayData("Room 1", 140, 141),
               "00 00 00 0C 52 00 6F 00 6F 00 6D 00 20 00 31 00 8C 8D"),
        Golden("LobbyRoomsInfoData", Tags::LobbyRoomsInfoUpdates, LobbyRoomsInfoData(std::vector<RoomDisplayData>{RoomDisplayData("Room 1", 148, 149)}),
               "00 00 00 01 00 00 00 0C 52 00 6F 00 6F 00 6D 00 20 00 31 00 94 95"),
        Golden("OnGameJoinData", noTag, OnGameJoinData(21666, LobbyRoomsInfoData(std::vector<RoomDisplayData>{RoomDisplayData("Al", 157, 158)})),
               "54 A2 00 00 00 01 00 00 00 04 41 00 6C 00 9D 9E"),
        Golden("OnePlayerLeftUpdateLeaderboardData", Tags::DeathMatchModeOpponentLeftEventFromServer, OnePlayerLeftUpdateLeaderboardData(23472, 23730, 23988),
               "5B B0 5C B2 5D B4"),
        Golden("PlayerInputData with its tail", Tags::GamePlayerInput, PlayerInputData(std::vector<bool>{true, false, true, true, false, false, false, false, true, true}, 25536, 16909413u, WireVector2{354.5f, -355.25f}, std::vector<bool>{true, false, true, true, false, false, false, false, true, true}, false, std::vector<bool>{true, false, true, true, false, false, false, false, true, true}, -3, 27342, false, std::vector<bool>{true, false, true, true, false, false, false, false, true, true}, AnimationData(28374, 2, std::vector<std::string>{"Run", "Idle"}, std::vector<uint16_t>{6, 8}, std::vector<AnimatorTypeContainer>{AnimatorTypeContainer(28632, true, -368, 368.5f, false), AnimatorTypeContainer(29922, false, -373, -372.25f, true)}), true, BulletSpawnData(31728, WireVector2{377.5f, -378.25f}, -378.25f, WireVector2{379.5f, -380.25f}, INT64_C(-382))),
               "00 00 00 0A B0 C0 63 C0 01 02 04 65 43 B1 40 00 C3 B1 A0 00 00 00 00 0A B0 C0 00 00 00 00 0A B0 C0 FD 6A CE 00 00 00 00 0A B0 C0 6E D6 00 02 00 00 00 02 00 06 00 08 00 00 00 02 00 00 00 06 52 00 75 00 6E 00 00 00 00 08 49 00 64 00 6C 00 65 00 00 00 00 02 6F D8 01 FE 90 43 B8 40 00 00 74 E2 00 FE 8B C3 BA 20 00 01 01 7B F0 43 BC C0 00 C3 BD 20 00 C3 BD 20 00 43 BD C0 00 C3 BE 20 00 FF FF FF FF FF FF FE 82"),
        Golden("PlayerInputData without its tail", Tags::GamePlayerInput, PlayerInputData(std::vector<bool>{true, true, true, true, true, true, true, true, true}, 27342, 16909420u, WireVector2{361.5f, -362.25f}, std::vector<bool>{true, true, true, true, true, true, true, true, true}, true, std::vector<bool>{true, true, true, true, true, true, true, true, true}, 5, 29148, true, std::vector<bool>{true, true, true, true, true, true, true, true, true}, AnimationData(30180, 2, std::vector<std::string>{"Run", "Idle"}, std::vector<uint16_t>{6, 8}, std::vector<AnimatorTypeContainer>{AnimatorTypeContainer(30438, false, -375, -374.25f, true), AnimatorTypeContainer(31728, true, -380, 380.5f, false)}), false, BulletSpawnData()),
               "00 00 00 09 FF 80 6A CE 01 02 04 6C 43 B4 C0 00 C3 B5 20 00 00 00 00 09 FF 80 01 00 00 00 09 FF 80 05 71 DC 01 00 00 00 09 FF 80 75 E4 00 02 00 00 00 02 00 06 00 08 00 00 00 02 00 00 00 06 52 00 75 00 6E 00 00 00 00 08 49 00 64 00 6C 00 65 00 00 00 00 02 76 E6 00 FE 89 C3 BB 20 00 01 7B F0 01 FE 84 43 BE 40 00 00 00"),
        Golden("PlayerKnockBackData", noTag, PlayerKnockBackData(28890, WireVector2{366.5f, -367.25f}, 368.5f),
               "70 DA 43 B7 40 00 C3 B7 A0 00 43 B8 40 00"),
        Golden("PlayerReSpawnData", noTag, PlayerReSpawnData(30696, "A\360\237\230\200", 1374.5, WireVector2{375.5f, -376.25f}),
               "77 E8 00 00 00 06 41 00 3D D8 00 DE 40 95 7A 00 00 00 00 00 43 BB C0 00 C3 BC 20 00"),
        Golden("QuickPlayIDData", Tags::ServerQuickPlayIDResponse, QuickPlayIDData("Room 1"),
               "00 00 00 0C 52 00 6F 00 6F 00 6D 00 20 00 31 00"),
        Golden("QuickPlayPollingResultData", Tags::PollingQuickPlayQueneResponse, QuickPlayPollingResultData(false),
               "00"),
        Golden("RaycastData", Tags::RaycastRequest, RaycastData(36114, WireVector2{394.5f, -395.25f}, WireVector2{395.5f, -396.25f}, -396.25f),
               "8D 12 43 C5 40 00 C3 C5 A0 00 43 C5 C0 00 C3 C6 20 00 C3 C6 20 00"),
        Golden("RoomRequestData", Tags::LobbyJoinRoomRequest, RoomRequestData("Al", 38178, "\303\251t\303\251"),
               "00 00 00 04 41 00 6C 00 95 22 00 00 00 06 E9 00 74 00 E9 00"),
        Golden("ServerMapLoadedData", Tags::ServerMapLoaded, ServerMapLoadedData("Room 1"),
               "00 00 00 0C 52 00 6F 00 6F 00 6D 00 20 00 31 00"),
        Golden("ServerTimeSyncData", Tags::ServerSyncTimeResponse, ServerTimeSyncData(1414.5, 1415.5),
               "40 96 1A 00 00 00 00 00 40 96 1E 00 00 00 00 00"),
        Golden("ShootingAngleData", Tags::ShootingAngleAnimationUpdate, ShootingAngleData(43338, -422.25f),
               "A9 4A C3 D3 20 00"),
        Golden("ShootingAnimationData", Tags::ShootingAnimationUpdate, ShootingAnimationData(45144, true, false),
               "B0 58 01 00"),
        Golden("SoundsData", Tags::RoutineSound, SoundsData(46950, std::vector<bool>{true, true, true, true, true, true, true, true, true}),
               "B7 66 00 00 00 09 FF 80"),
        Golden("SpawnBalloonUpdate", Tags::SpawnBalloonData, SpawnBalloonUpdate(48756, 49014, WireVector2{444.5f, -445.25f}),
               "BE 74 BF 76 43 DE 40 00 C3 DE A0 00"),
        Golden("SpawnEmblemUpdate", Tags::SpawnEmblemData, SpawnEmblemUpdate(50562, 50820, WireVector2{451.5f, -452.25f}),
               "C5 82 C6 84 43 E1 C0 00 C3 E2 20 00"),
        Golden("SpawnPickupUpdate", Tags::SpawnPickupData, SpawnPickupUpdate(52368, 52626, WireVector2{458.5f, -459.25f}),
               "CC 90 CD 92 43 E5 40 00 C3 E5 A0 00"),
        Golden("StartGameTimeData", Tags::ServerStartGameTimeCommand, StartGameTimeData(-468, 1464.5),
               "FF FF FE 2C 40 96 E2 00 00 00 00 00"),
        Golden("TeamData", Tags::TeamDataUpdate, TeamData(55980, std::vector<uint16_t>{1, 986}, WireVector4{0.5f, 472.25f, -0.75f, 1.0f}),
               "DA AC 00 00 00 02 00 01 03 DA 3F 00 00 00 43 EC 20 00 BF 40 00 00 3F 80 00 00"),
        Golden("TimeSyncData", Tags::ClientSyncTimeRequest, TimeSyncData(1477.5),
               "40 97 16 00 00 00 00 00"),
        Golden("TrackedStatsUpdateEvent", Tags::TrackedStatsUpdateData, TrackedStatsUpdateEvent(59592, 59850, 60108),
               "E8 C8 E9 CA EA CC"),
        Golden("WeaponEffectData", Tags::WeaponEffectRequest, WeaponEffectData(61398, -492.25f),
               "EF D6 C3 F6 20 00"),
    };
    // The reference stays valid until the program ends because the vector is static. Callers loop
    // over it without copying the closures, and const keeps one test from changing the rows
    // another will use.
    return cases;
}

} // namespace

// Checks the writing side against fixed bytes. A round trip alone would still pass if writer and
// reader changed together, for example by swapping two fields in both, and this comparison would
// not. Only rows in the table are checked, so a new record is not covered until someone adds a row
// for it.
TEST(GoldenRecords, EveryRecordEncodesToItsGoldenBytes) {
    for (const GoldenCase& c : Cases()) {
        // Comparing text rather than byte vectors makes a failure print both sequences in the same
        // form as the table. EXPECT lets the loop go on, so one run lists each row that differs.
        EXPECT_EQ(Hex(c.encode()), c.hex) << c.name;
    }
}

// Checks the reading side from the golden text alone. It does not call encode, so a fault in the
// writer cannot hide one in the reader or cause a failure here.
TEST(GoldenRecords, GoldenBytesDecodeBackToTheSameRecord) {
    for (const GoldenCase& c : Cases()) {
        // A named local rather than a temporary, so the bytes are still there while the reader is
        // in use.
        const std::vector<uint8_t> bytes = FromHex(c.hex);
        MessageReader reader(bytes);
        // A mismatch is recorded and the loop continues. A WireFormatError is not caught here,
        // though: it leaves the test body, GoogleTest reports the failure, and the rows after it
        // are not tried.
        EXPECT_TRUE(c.decodeMatches(reader)) << c.name;
        // Has to follow the decode, which is what moves the reader forward. Equality alone would
        // miss a Deserialize that stops early, and inside a list those unread bytes would be taken
        // for the start of the next element. BulletImpactData, for instance, must use up all 12 of
        // its bytes.
        EXPECT_EQ(reader.Remaining(), 0u) << c.name;
    }
}

// No shorter prefix of a golden row may pass for a whole record. The rows with a tail matter most,
// because a cut must not look like the form without one. BalloonUpdateData is 17 bytes with its
// tail and 9 without. Cut to 9, the long form still has flag 01 and so still needs its vector, and
// reading must throw.
TEST(GoldenRecords, TruncatedAtEveryByteFailsCleanly) {
    for (const GoldenCase& c : Cases()) {
        const std::vector<uint8_t> bytes = FromHex(c.hex);
        // Starts at 0, the empty input, and stops one short of the full length, since the whole
        // record would decode and not throw. For the two bytes of ClientIdData the cuts are 0 and
        // 1.
        for (size_t n = 0; n < bytes.size(); ++n) {
            // Each cut needs its own reader, as the one before has already moved through part of
            // its input when it throws. The span covers the first n bytes without copying them.
            MessageReader reader(std::span<const uint8_t>(bytes.data(), n));
            // Only WireFormatError, or a type derived from it, passes. A normal return fails
            // whether the answer was true or false, and so does another exception, such as a
            // std::bad_alloc from trusting a count before checking it against the bytes left. The
            // cut length is printed because it shows which field was being read.
            EXPECT_THROW(c.decodeMatches(reader), WireFormatError) << c.name << " cut to " << n << " bytes";
        }
    }
}

// Follows a payload along the whole message path: Message to TCP frame, through the frame decoder,
// back to a Message, then to the record. The other tests hand the payload bytes directly to a
// reader, so this is where the frame header and TryDeserialize are exercised.
TEST(GoldenRecords, EachRecordSurvivesATcpFrameAsAMessage) {
    for (const GoldenCase& c : Cases()) {
        // A record with no tag rides under tag 0 here: framing never looks at the payload.
        const uint16_t tag = c.tag.value_or(0);
        // The tag is given at creation and must come back unchanged after decoding, which is
        // checked further down.
        Message m = Message::Create(tag);
        // The payload comes from the golden text and not from encode, so a failure here points to
        // framing or reading and not to the record's writer.
        m.payload = FromHex(c.hex);
        const std::vector<uint8_t> frame = m.EncodeTcpFrame();
        // Length, flags 0, then the tag big-endian.
        ASSERT_GE(frame.size(), 7u) << c.name;
        // The size check above keeps indexes 4 to 6 in range: four length bytes, one for flags and
        // two for the tag make 7, which would be a frame with an empty payload. The length bytes
        // are not compared here.
        EXPECT_EQ(frame[4], 0) << c.name;
        // Rebuilds the tag by hand instead of through Message::Decode, so a byte order swapped in
        // both the encoder and the decoder would still be caught. The bytes widen to int before
        // the shift, so the high one is not lost: 01 02 gives 256 + 2 = 258.
        EXPECT_EQ((frame[5] << 8) | frame[6], tag) << c.name;
        // A new decoder for each row, so bytes left from one frame cannot affect the next.
        platform::TcpFrameDecoder decoder;
        // The whole frame goes in with one call, so the first Next has to produce the message
        // without waiting for more input.
        decoder.Feed(frame);
        std::vector<uint8_t> body;
        // ASSERT rather than EXPECT, because body is only worth decoding when Next reports a
        // message. A failure ends the whole test, so later rows are not tried.
        ASSERT_EQ(decoder.Next(body), platform::TcpFrameDecoder::Result::Message) << c.name;
        // The body still carries the tag as well as the payload, and Decode separates them again.
        const Message decoded = Message::Decode(body);
        EXPECT_EQ(decoded.tag, tag) << c.name;
        // The payload is judged by the record it yields and not byte by byte. Bytes lost in
        // framing would show up as a failed read, and changed ones as a record that differs from
        // the golden value.
        EXPECT_TRUE(c.messageMatches(decoded)) << c.name;
    }
}
