// Every message tag against the tag table the server shares with us: a
// constant off by one would send and read every message under another's tag.

#include "net/messages/Message.hpp"
#include "net/messages/Tags.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <vector>

using namespace Tallowick::Wrenfall;

namespace {

// Pins the message tags to fixed numbers and to their bytes in an encoded header. Each row pairs a
// number written out by hand with the constant the code uses, so a renumbered constant shows up as
// a difference between the two. The test first compares the table's length with Tags::Count, then
// goes through the rows, checking the constant and the header that Message::Create and Encode
// produce from it. Neither check replaces the other: the first guards the numbering, the second
// the byte order.
struct TagRow {
    // The expected value, kept as a literal. Deriving it from Tags would make the comparison true
    // whatever the constant became.
    uint16_t number;
    // Used for the failure trace and not compared with anything, so a wrong text here would
    // mislead the reader of a failure without causing one.
    const char* name;
    // The value under test. The rows are brace-initialised, so a constant that does not fit into
    // 16 bits is a compile error and is not silently cut.
    uint16_t constant;
};

// Rows run from 0 to 79 without gaps, which makes 80 entries. A new tag needs a row here as well
// as its constant, and the number must be the one the server uses. Changing a number just to make
// the test pass would hide a break with the server. The odd spellings in the right-hand column
// have to match the members of Tags, or the table does not compile.
const TagRow tagTable[] = {
    {0, "OnInRoomGameEnded", Tags::OnInRoomGameEnded},
    {1, "LobbyJoinRoomRequest", Tags::LobbyJoinRoomRequest},
    {2, "LobbyJoinRoomDenied", Tags::LobbyJoinRoomDenied},
    {3, "LobbyJoinRoomAccepted", Tags::LobbyJoinRoomAccepted},
    {4, "LobbyRoomsInfoUpdates", Tags::LobbyRoomsInfoUpdates},
    {5, "CreateRoomRequest", Tags::CreateRoomRequest},
    {6, "CreateRoomRequestAccepted", Tags::CreateRoomRequestAccepted},
    {7, "CreateRoomRequestRejected", Tags::CreateRoomRequestRejected},
    {8, "InRoomStartGameRequest", Tags::InRoomStartGameRequest},
    {9, "InRoomStartGameRequestAccepted", Tags::InRoomStartGameRequestAccepted},
    {10, "InRoomStartGameRequestRejected", Tags::InRoomStartGameRequestRejected},
    {11, "InRoomLoadedSceneSucessfulEvent", Tags::InRoomLoadedSceneSucessfulEvent},
    {12, "JoinLobbyToReceiveRoomInfosRequest", Tags::JoinLobbyToReceiveRoomInfosRequest},
    {13, "LeaveLobbyToDisableRecevingRoomsInfosRequest", Tags::LeaveLobbyToDisableRecevingRoomsInfosRequest},
    {14, "InRoomPlayerListChanged", Tags::InRoomPlayerListChanged},
    {15, "InUnstartedRoomLeaveRoomRequest", Tags::InUnstartedRoomLeaveRoomRequest},
    {16, "ClientMapLoaded", Tags::ClientMapLoaded},
    {17, "ServerMapLoaded", Tags::ServerMapLoaded},
    {18, "InStartedRoomLeaveRequest", Tags::InStartedRoomLeaveRequest},
    {19, "StartQuickPlayRequest", Tags::StartQuickPlayRequest},
    {20, "OnQuickPlayTimeOut", Tags::OnQuickPlayTimeOut},
    {21, "LoginRequest", Tags::LoginRequest},
    {22, "LoginRequestAccepted", Tags::LoginRequestAccepted},
    {23, "LoginRequestDenied", Tags::LoginRequestDenied},
    {24, "GameStartDataResponse", Tags::GameStartDataResponse},
    {25, "GameUpdate", Tags::GameUpdate},
    {26, "ExperimentalGameUpdate", Tags::ExperimentalGameUpdate},
    {27, "GamePlayerInput", Tags::GamePlayerInput},
    {28, "ExperimentalGamePlayerInput", Tags::ExperimentalGamePlayerInput},
    {29, "RicochetBulletEvent", Tags::RicochetBulletEvent},
    {30, "BulletImpactEvent", Tags::BulletImpactEvent},
    {31, "RaycastRequest", Tags::RaycastRequest},
    {32, "WeaponEffectRequest", Tags::WeaponEffectRequest},
    {33, "CoOpEndGameStateReponse", Tags::CoOpEndGameStateReponse},
    {34, "DeathMatchGameStateResponse", Tags::DeathMatchGameStateResponse},
    {35, "CTFGameStateResponse", Tags::CTFGameStateResponse},
    {36, "EnemyInputData", Tags::EnemyInputData},
    {37, "EnemiesUpdateData", Tags::EnemiesUpdateData},
    {38, "SpawnCoinData", Tags::SpawnCoinData},
    {39, "CollectCoinData", Tags::CollectCoinData},
    {40, "CoinDestoryEvent", Tags::CoinDestoryEvent},
    {41, "SpawnEmblemData", Tags::SpawnEmblemData},
    {42, "CollectEmblemData", Tags::CollectEmblemData},
    {43, "EmblemCollectedEvent", Tags::EmblemCollectedEvent},
    {44, "EmblemExpiredEvent", Tags::EmblemExpiredEvent},
    {45, "SpawnPickupData", Tags::SpawnPickupData},
    {46, "SpawnBalloonData", Tags::SpawnBalloonData},
    {47, "BalloonUpdate", Tags::BalloonUpdate},
    {48, "EndGameStateReponse", Tags::EndGameStateReponse},
    {49, "TrackedStatsUpdateData", Tags::TrackedStatsUpdateData},
    {50, "KickPlayerOutOfRoomDueToTimeOuTResponse", Tags::KickPlayerOutOfRoomDueToTimeOuTResponse},
    {51, "NotEnoughPlayerToStartTheGameResponse", Tags::NotEnoughPlayerToStartTheGameResponse},
    {52, "ClientSyncTimeRequest", Tags::ClientSyncTimeRequest},
    {53, "ServerSyncTimeResponse", Tags::ServerSyncTimeResponse},
    {54, "CompressedServerSyncTimeResponse", Tags::CompressedServerSyncTimeResponse},
    {55, "ServerRegularTimeSyncCommand", Tags::ServerRegularTimeSyncCommand},
    {56, "CreateEventFeedData", Tags::CreateEventFeedData},
    {57, "ServerPlayerStateUpdate", Tags::ServerPlayerStateUpdate},
    {58, "AnimationUpdate", Tags::AnimationUpdate},
    {59, "ShootingAnimationUpdate", Tags::ShootingAnimationUpdate},
    {60, "CompressedShootingAnimationUpdate", Tags::CompressedShootingAnimationUpdate},
    {61, "ShootingAngleAnimationUpdate", Tags::ShootingAngleAnimationUpdate},
    {62, "CompressedShootingAngleAnimationUpdate", Tags::CompressedShootingAngleAnimationUpdate},
    {63, "TeamDataUpdate", Tags::TeamDataUpdate},
    {64, "DeathMatchModeOpponentLeftEventFromServer", Tags::DeathMatchModeOpponentLeftEventFromServer},
    {65, "RespawnPlayer", Tags::RespawnPlayer},
    {66, "HandShake", Tags::HandShake},
    {67, "ExplodingBalloon", Tags::ExplodingBalloon},
    {68, "RoutineSound", Tags::RoutineSound},
    {69, "EmblemSound", Tags::EmblemSound},
    {70, "GameReadStateScreenUpdate", Tags::GameReadStateScreenUpdate},
    {71, "StartCaptureTheFly", Tags::StartCaptureTheFly},
    {72, "CaptureTheFlyUpdate", Tags::CaptureTheFlyUpdate},
    {73, "FlyPositionReset", Tags::FlyPositionReset},
    {74, "ClientLoadedRequiredAssets", Tags::ClientLoadedRequiredAssets},
    {75, "ServerStartGameTimeCommand", Tags::ServerStartGameTimeCommand},
    {76, "ServerQuickPlayIDResponse", Tags::ServerQuickPlayIDResponse},
    {77, "PollingQuickPlayQueneRequest", Tags::PollingQuickPlayQueneRequest},
    {78, "PollingQuickPlayQueneResponse", Tags::PollingQuickPlayQueneResponse},
    {79, "MatchReadyServerResponse", Tags::MatchReadyServerResponse},
};

TEST(TagsTest, EveryTagHasItsNumberOnTheWire) {
    // Catches a tag that was added without a row, which the loop below could not notice. It is an
    // ASSERT because a table of the wrong length makes the row results hard to interpret.
    ASSERT_EQ(std::size(tagTable), Tags::Count);
    for (const TagRow& row : tagTable) {
        // Names the row in a failure, since the numbers alone would not say which message is
        // affected.
        SCOPED_TRACE(row.name);
        // An EXPECT lets the loop go on, so when an inserted constant shifts its successors, the
        // failures list the whole shifted range.
        EXPECT_EQ(row.constant, row.number);
        // The header carries the tag big-endian after the flags byte.
        const std::vector<uint8_t> header = Message::Create(row.constant).Encode();
        // With no flags and no payload the encoding is exactly three bytes. Tag 79 is 0x4F and
        // gives 00 00 4F. The table's numbers all stay below 256, so the middle byte is zero in
        // these rows; swapped tag bytes would still show, because 4F would then come second. Tag 0
        // is the one row that could not reveal a swap.
        EXPECT_EQ(header, (std::vector<uint8_t>{0, static_cast<uint8_t>(row.number >> 8),
                                                 static_cast<uint8_t>(row.number & 0xFF)}));
    }
}

} // namespace
