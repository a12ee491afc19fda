// The stand-in match server's world against a raw client over loopback:
// shots relayed in updates and their impacts, the answers to coin, emblem
// and weapon-effect messages, balloon records with their riders, and
// capture the fly from the starts to the ending.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <optional>
#include <thread>
#include <vector>

#include "engine/Debug.hpp"
#include "engine/MainThread.hpp"
#include "multiplayer/TrackedStatTypes.hpp"
#include "net/messages/BulletImpactData.hpp"
#include "net/messages/BulletRicochetData.hpp"
#include "net/messages/CTFGameEndGameStateUpdate.hpp"
#include "net/messages/CaptureTheFlyPositionReset.hpp"
#include "net/messages/CaptureTheFlyStartData.hpp"
#include "net/messages/CaptureTheFlyUpdateData.hpp"
#include "net/messages/CollectCoinUpdate.hpp"
#include "net/messages/DestoryCoinEvent.hpp"
#include "net/messages/EmblemEventData.hpp"
#include "net/messages/GameUpdateData.hpp"
#include "net/messages/Message.hpp"
#include "net/messages/PlayerInputData.hpp"
#include "net/messages/SpawnBalloonUpdate.hpp"
#include "net/messages/SpawnEmblemUpdate.hpp"
#include "net/messages/SpawnPickupUpdate.hpp"
#include "net/messages/Tags.hpp"
#include "net/messages/TrackedStatsUpdateEvent.hpp"
#include "net/messages/WeaponEffectData.hpp"
#include "platform/realtime/RealtimeClient.hpp"
#include "support/StandInMatchServer.hpp"
#include "support/StandInShotRelay.hpp"

using namespace Tallowick::Wrenfall;
using namespace Tallowick::Wrenfall::TestSupport;
using namespace std::chrono_literals;

namespace {

// Only an upper bound: the waits return as soon as their condition holds, so a passing test does
// not spend it.
constexpr auto answerLimit = 30000ms;
constexpr uint16_t Own = 7;
constexpr uint16_t Rival = 8;
// Means no balloon in an input and no rider in a balloon record, so no balloon or player in these
// tests may have the id 99.
constexpr uint16_t NoBalloon = 99;

// The common start: one other player, Rook, standing at x 10. The dropped fly test relies on that
// position.
StandInMatchOptions Quiet() {
    StandInMatchOptions options;
    options.mapLoadedAtLogin = false;
    options.others = {StandInMatchPlayer{Rival, "Rook", {10.0f, 0.0f}, 1}};
    return options;
}

// The client's side of the wire, with no game above it.
class MatchServerWorldTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Debug::SetEchoToStderr(false);
        // Throws away callbacks left over from an earlier test, so they do not run while this one
        // pumps.
        engine::MainThread::Clear();
        // Bytes that do not decode are dropped, so to a test they look like a message that never
        // came.
        client.SubscribeMessageReceived([this](const platform::ReceivedMessage& m) {
            if (auto message = Message::TryDecode(m.bytes)) received.push_back(*message);
        });
    }

    // A new connection drops what the last one still had on its way.
    void Connect(StandInMatchServer& server) {
        // The ending test connects this one client once per row. Without the clearing, CountOf and
        // All would still see the messages of the row before.
        received.clear();
        // Empty until the callback runs, so the two asserts below tell no answer in time from a
        // refused connection.
        std::optional<bool> connected;
        client.ConnectInBackground("127.0.0.1", server.TcpPort(), true,
                                   [&](const platform::ConnectResult& r) { connected = r.connected; });
        ASSERT_TRUE(PumpUntil([&] { return connected.has_value(); }));
        ASSERT_TRUE(*connected);
    }
    // Checks before it pumps, so a condition that already holds returns without taking in anything
    // more. To show that a message did not come, a test first has to wait for a later one.
    bool PumpUntil(const std::function<bool()>& done) {
        const auto end = std::chrono::steady_clock::now() + answerLimit;
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            engine::MainThread::RunPending();
            std::this_thread::sleep_for(1ms);
        }
        return true;
    }
    template <class Record>
    void Send(uint16_t tag, const Record& record) {
        // The tests lean on this channel keeping its order: once an Input has its update back,
        // answers to messages sent before that input have arrived too.
        client.SendReliable(Message::Create(tag, record).Encode());
    }
    int CountOf(uint16_t tag) const {
        return static_cast<int>(std::count_if(received.begin(), received.end(), [&](auto& m) { return m.tag == tag; }));
    }
    // Counts from the connection and not from this call, so waiting for a second message of a tag
    // takes a count of 2.
    bool WaitFor(uint16_t tag, int count) {
        return PumpUntil([&] { return CountOf(tag) >= count; });
    }
    template <class Record>
    std::vector<Record> All(uint16_t tag) const {
        std::vector<Record> records;
        for (const Message& m : received)
            if (m.tag == tag) records.push_back(m.Deserialize<Record>());
        return records;
    }
    // The tags received so far, of those asked for, in arrival order.
    std::vector<uint16_t> Order(std::vector<uint16_t> tags) const {
        std::vector<uint16_t> order;
        for (const Message& m : received)
            if (std::find(tags.begin(), tags.end(), m.tag) != tags.end()) order.push_back(m.tag);
        return order;
    }
    // One input and the update it brings.
    GameUpdateData Input(float velocityX = 0.0f, std::optional<BulletSpawnData> shot = {},
                         uint16_t balloon = NoBalloon) {
        PlayerInputData input;
        input.Id = Own;
        // The first input is frame 1, and the number runs on over a new connection within the same
        // test.
        input.SimulationFrame = ++frame;
        input.Velocity = {velocityX, 0.0f};
        input.OwnedBallonId = balloon;
        input.DidShoot = shot.has_value();
        if (shot) input.BulletSpawnData = *shot;
        // Taken before sending, so the wait is for a new update and an earlier one cannot satisfy
        // it.
        const int before = CountOf(Tags::GameUpdate);
        Send(Tags::GamePlayerInput, input);
        EXPECT_TRUE(WaitFor(Tags::GameUpdate, before + 1));
        return All<GameUpdateData>(Tags::GameUpdate).back();
    }
    // Looks only at the first entry of each block, so it relies on a block per player. The result
    // points into the given update, which must outlive it. A missing id throws and so fails the
    // test.
    static const PlayerUpdateData& EntryOf(const GameUpdateData& update, uint16_t id) {
        for (const PlayerUpdateDataArray& block : update.PlayerUpdateDataArrays)
            if (block.PlayerUpdateDatas.front().Id == id) return block.PlayerUpdateDatas.front();
        throw std::runtime_error("no entry");
    }

    platform::RealtimeClient client;
    std::vector<Message> received;
    uint32_t frame = 0;
};

// ---------------------------------------------------------------- shots

TEST_F(MatchServerWorldTest, ShotsRideInTheShootersNextEntryAndTheirImpactsFollow) {
    StandInMatchOptions options = Quiet();
    // Counted after the update that launches the bullet: one launched in update 1 hits after
    // update 3.
    options.impactAfterUpdates = 2;
    StandInMatchServer server(options);
    Connect(server);

    const BulletSpawnData own(3, {1.0f, 2.0f}, 15.0f, {10.0f, 0.0f}, 40);
    const BulletSpawnData rival(19, {9.0f, 1.0f}, 180.0f, {-5.0f, 0.0f}, 25);
    // Queued before the input, so both players' shots ride in the same first update.
    server.ScriptShot(Rival, rival);
    const GameUpdateData first = Input(0.0f, own);
    EXPECT_TRUE(EntryOf(first, Own).DidShoot);
    EXPECT_EQ(EntryOf(first, Own).BulletSpawnData, own);
    EXPECT_TRUE(EntryOf(first, Rival).DidShoot);
    EXPECT_EQ(EntryOf(first, Rival).BulletSpawnData, rival);
    const GameUpdateData second = Input();
    EXPECT_FALSE(EntryOf(second, Own).DidShoot) << "a shot rides in one entry";
    EXPECT_FALSE(EntryOf(second, Rival).DidShoot);

    // A bounce of the own bullet starts its flight again from there.
    server.Ricochet(BulletRicochetData(Own, 3, {5.0f, 5.0f}, {0.0f, -10.0f}, 30));
    ASSERT_TRUE(WaitFor(Tags::RicochetBulletEvent, 1));
    EXPECT_EQ(All<BulletRicochetData>(Tags::RicochetBulletEvent).front(),
              BulletRicochetData(Own, 3, {5.0f, 5.0f}, {0.0f, -10.0f}, 30));
    // Brings the count to five updates, just enough for the own bullet to hit after its bounce.
    for (int i = 0; i < 3; ++i) Input();
    ASSERT_TRUE(WaitFor(Tags::BulletImpactEvent, 2));
    using T = Tags;
    // The rival's bullet, launched in update 1, hits after update 3. The own one was launched with
    // it but bounced after update 2, which starts its wait again, so it hits after update 5.
    // Without the bounce both would hit after update 3.
    EXPECT_EQ(Order({T::GameUpdate, T::BulletImpactEvent, T::RicochetBulletEvent}),
              (std::vector<uint16_t>{T::GameUpdate, T::GameUpdate, T::RicochetBulletEvent, T::GameUpdate,
                                     T::BulletImpactEvent, T::GameUpdate, T::GameUpdate, T::BulletImpactEvent}));
    const auto impacts = All<BulletImpactData>(Tags::BulletImpactEvent);
    // Where the velocity carried each bullet over the updates it flew (0.02 s each).
    EXPECT_EQ(impacts[0].ownerID, Rival);
    EXPECT_EQ(impacts[0].bulletID, 19);
    // Two updates of flight are 0.04 s, so x = 9 - 5 * 0.04 = 8.8.
    EXPECT_NEAR(impacts[0].impactPoint.x, 9.0f - 5.0f * 0.04f, 1e-4f);
    EXPECT_EQ(impacts[1].ownerID, Own);
    EXPECT_EQ(impacts[1].bulletID, 3);
    // Counted from the bounce, y = 5 - 10 * 0.04 = 4.6. On its first course the bullet would have
    // stayed at y 2.
    EXPECT_NEAR(impacts[1].impactPoint.y, 5.0f - 10.0f * 0.04f, 1e-4f);
    // The server's own count, so an impact still on its way to the client would show here as well.
    EXPECT_EQ(server.Sent(Tags::BulletImpactEvent), 2);
}

TEST_F(MatchServerWorldTest, TheRelayKeepsShotsApartAndCanHoldEveryImpact) {
    const BulletSpawnData a(1, {}, 0.0f, {1.0f, 0.0f}, 0);
    const BulletSpawnData b(2, {}, 0.0f, {1.0f, 0.0f}, 0);

    // Two shots fired between updates go in two updates, in firing order.
    StandInShotRelay relay(0);
    relay.Queue(Own, a);
    relay.Queue(Own, b);
    // The rival has fired nothing, and asking for its shot leaves the own player's queue
    // untouched.
    EXPECT_EQ(relay.TakeFor(Rival), std::nullopt);
    EXPECT_EQ(relay.TakeFor(Own), a);
    // With a delay of 0, the update that launched the bullet already returns its impact. The
    // second shot is still queued and so is not part of it.
    EXPECT_EQ(relay.AfterUpdate(0.02f).size(), 1u);
    EXPECT_EQ(relay.TakeFor(Own), b);
    EXPECT_EQ(relay.TakeFor(Own), std::nullopt);

    // A slot fired again before its impact is one bullet.
    StandInShotRelay slow(3);
    slow.Queue(Own, a);
    slow.Queue(Own, a);
    slow.TakeFor(Own);
    slow.TakeFor(Own);
    // A flight is known by its owner and bullet id together, so launching slot 1 twice leaves one
    // flight.
    EXPECT_EQ(slow.Flying(), 1u);
    EXPECT_FALSE(slow.Ricochet(Rival, 1, {}, {})) << "another player's slot 1 is not flying";

    // Held impacts: the pool runs out on the client.
    StandInShotRelay held(-1);
    held.Queue(Own, a);
    held.TakeFor(Own);
    // A delay of -1 holds the impact for good: fifty updates of 0.02 s, a whole second, return
    // none.
    for (int i = 0; i < 50; ++i) EXPECT_TRUE(held.AfterUpdate(0.02f).empty());
}

TEST_F(MatchServerWorldTest, AWeaponEffectComesBackAsAnotherPlayersWhileAsked) {
    StandInMatchServer server(Quiet());
    Connect(server);
    Send(Tags::WeaponEffectRequest, WeaponEffectData(Own, 30.0f));
    // The server must have taken the 30 before the echo is switched on, or that one might be
    // echoed too.
    ASSERT_TRUE(server.WaitForCount(Tags::WeaponEffectRequest, 1, answerLimit));
    server.EchoWeaponEffectsAs(Rival);
    Send(Tags::WeaponEffectRequest, WeaponEffectData(Own, 45.0f));
    // The echo of the 45 has to be back before the switch goes off again, or the server might
    // handle the 45 with echoing already stopped.
    ASSERT_TRUE(WaitFor(Tags::WeaponEffectRequest, 1));
    server.EchoWeaponEffectsAs(std::nullopt);
    Send(Tags::WeaponEffectRequest, WeaponEffectData(Own, 60.0f));
    ASSERT_TRUE(server.WaitForCount(Tags::WeaponEffectRequest, 3, answerLimit));
    // Serves as a marker: an echo of the 60 would have arrived ahead of this update, so the single
    // record below is all there was.
    Input();
    EXPECT_EQ(All<WeaponEffectData>(Tags::WeaponEffectRequest), std::vector{WeaponEffectData(Rival, 45.0f)});
}

// ---------------------------------------------------------------- coins and emblems

TEST_F(MatchServerWorldTest, ACoinOrAnEmblemGoesToTheFirstAskerOnly) {
    StandInMatchOptions options = Quiet();
    options.creditCoinStat = true;
    options.emblemLastsUpdates = 2;
    StandInMatchServer server(options);
    Connect(server);

    server.SpawnCoin(5, {2.0f, 3.0f});
    server.SpawnCoin(6, {4.0f, 3.0f});
    server.SpawnEmblem(11, 1, {6.0f, 1.0f});
    // The emblem was spawned last, so once its message is here both coin messages are too.
    ASSERT_TRUE(WaitFor(Tags::SpawnEmblemData, 1));
    EXPECT_EQ(All<SpawnPickupUpdate>(Tags::SpawnPickupData),
              (std::vector{SpawnPickupUpdate(5, 38, {2.0f, 3.0f}), SpawnPickupUpdate(6, 38, {4.0f, 3.0f})}));
    EXPECT_EQ(All<SpawnEmblemUpdate>(Tags::SpawnEmblemData), std::vector{SpawnEmblemUpdate(11, 1, {6.0f, 1.0f})});

    // The same coin twice, a coin never spawned, then the second coin.
    for (const uint16_t coin : {5, 5, 40, 6}) Send(Tags::CollectCoinData, CollectCoinUpdate(coin, 1, Own, {}));
    Send(Tags::CollectEmblemData, EmblemEventData(11, Own, 35));
    Send(Tags::CollectEmblemData, EmblemEventData(11, Rival, 20));
    EXPECT_FALSE(server.ExpireEmblem(12)) << "never spawned";
    // The coin requests were sent before these two, so the server has handled them as well. The
    // input that follows then brings the first update after the emblem was taken.
    ASSERT_TRUE(server.WaitForCount(Tags::CollectEmblemData, 2, answerLimit));
    Input();
    // Four requests bring two answers: the second request for coin 5 and the one for coin 40 get
    // none.
    EXPECT_EQ(All<DestoryCoinEvent>(Tags::CoinDestoryEvent), (std::vector{DestoryCoinEvent(5), DestoryCoinEvent(6)}));
    const auto coinStat = static_cast<uint16_t>(TrackedStatTypes::CoinStat);
    // The stat is sent as a running total, 1 and then 2, and not as one per coin.
    EXPECT_EQ(All<TrackedStatsUpdateEvent>(Tags::TrackedStatsUpdateData),
              (std::vector{TrackedStatsUpdateEvent(Own, 1, coinStat), TrackedStatsUpdateEvent(Own, 2, coinStat)}));
    EXPECT_EQ(server.CoinsOf(Own), 2);
    // The own player asked first, so the rival's request is not answered. The value 35 comes back
    // as it was sent.
    EXPECT_EQ(All<EmblemEventData>(Tags::EmblemCollectedEvent), std::vector{EmblemEventData(11, Own, 35)});

    // The emblem lasts two updates from the one that saw it taken.
    EXPECT_EQ(CountOf(Tags::EmblemExpiredEvent), 0);
    // The second update since the emblem was taken, which ends its lifetime of 2. The expiry names
    // the taker and carries 0 where the request had 35.
    Input();
    ASSERT_TRUE(WaitFor(Tags::EmblemExpiredEvent, 1));
    EXPECT_EQ(All<EmblemEventData>(Tags::EmblemExpiredEvent), std::vector{EmblemEventData(11, Own, 0)});
    EXPECT_FALSE(server.ExpireEmblem(11)) << "expired once";
    EXPECT_EQ(server.Sent(Tags::EmblemExpiredEvent), 1);
}

TEST_F(MatchServerWorldTest, AnEmblemWithoutALifetimeExpiresWhenTheTestSays) {
    StandInMatchServer server(Quiet());
    Connect(server);
    server.SpawnEmblem(3, 0, {});
    // Expiring needs an emblem that someone holds; a spawned one still lying there is refused like
    // an unknown one.
    EXPECT_FALSE(server.ExpireEmblem(3)) << "not taken yet";
    Send(Tags::CollectEmblemData, EmblemEventData(3, Own, 0));
    ASSERT_TRUE(WaitFor(Tags::EmblemCollectedEvent, 1));
    // Quiet sets no lifetime, so updates alone do not end the emblem. Five go by here, where the
    // test above needed two.
    for (int i = 0; i < 5; ++i) Input();
    EXPECT_EQ(CountOf(Tags::EmblemExpiredEvent), 0);
    EXPECT_TRUE(server.ExpireEmblem(3));
    ASSERT_TRUE(WaitFor(Tags::EmblemExpiredEvent, 1));
    EXPECT_EQ(All<EmblemEventData>(Tags::EmblemExpiredEvent), std::vector{EmblemEventData(3, Own, 0)});
}

// ---------------------------------------------------------------- balloons

TEST_F(MatchServerWorldTest, BalloonRecordsNameTheirRiders) {
    StandInMatchOptions options = Quiet();
    // Placed balloons are known from the start: number 4 has a record in the updates without a
    // spawn message.
    options.placedBalloons = {4};
    StandInMatchServer server(options);
    Connect(server);
    server.SpawnBalloon(12, 2, {3.0f, 6.0f});
    ASSERT_TRUE(WaitFor(Tags::SpawnBalloonData, 1));
    EXPECT_EQ(All<SpawnBalloonUpdate>(Tags::SpawnBalloonData).front(), SpawnBalloonUpdate(12, 2, {3.0f, 6.0f}));

    // Free balloons are listed too, and in a fixed order, 4 before 12, which the indexes [0] and
    // [1] below rely on.
    EXPECT_EQ(Input().BalloonUpdateDatas, (std::vector{BalloonUpdateData(4, NoBalloon, false, {}, 0.0f),
                                                       BalloonUpdateData(12, NoBalloon, false, {}, 0.0f)}));
    // The own player grabs the placed one; another player rides the spawned one, which also moves.
    server.SetBalloonRider(12, Rival, 0.5f);
    server.MoveBalloon(12, {3.5f, 7.0f});
    // The flag says whether the record carries a position. Balloon 12 was moved, so it has true
    // and the new spot; balloon 4 was not, so it has false and an empty one.
    EXPECT_EQ(Input(0.0f, {}, 4).BalloonUpdateDatas,
              (std::vector{BalloonUpdateData(4, Own, false, {}, 0.0f),
                           BalloonUpdateData(12, Rival, true, {3.5f, 7.0f}, 0.5f)}));
    EXPECT_EQ(Input(0.0f, {}, 4).BalloonUpdateDatas[1], BalloonUpdateData(12, Rival, false, {}, 0.5f))
        << "a move is sent once";
    // The own grab wins over a rider given to the same balloon; leaving it frees it.
    server.SetBalloonRider(4, Rival, 0.3f);
    // The input names balloon 4, and that beats the rider set on the server: the record shows the
    // own player with 0, and neither the rival nor the 0.3.
    EXPECT_EQ(Input(0.0f, {}, 4).BalloonUpdateDatas[0], BalloonUpdateData(4, Own, false, {}, 0.0f));
    server.SetBalloonRider(4, NoBalloon);
    // The 0.5 given along with no rider is not passed on: a free balloon's record carries 0.
    server.SetBalloonRider(12, NoBalloon, 0.5f);
    // This input names no balloon, which is what lets go of the own player's grab on 4.
    EXPECT_EQ(Input().BalloonUpdateDatas, (std::vector{BalloonUpdateData(4, NoBalloon, false, {}, 0.0f),
                                                       BalloonUpdateData(12, NoBalloon, false, {}, 0.0f)}));
}

// ---------------------------------------------------------------- capture the fly

class CaptureTheFlyServerTest : public MatchServerWorldTest {
protected:
    // One unit a step along x; the fly waits 3 units right of the own spawn, team A scores 3 units left.
    static StandInMatchOptions Field() {
        StandInMatchOptions options = Quiet();
        // An update is 0.02 s, so a velocity of 1 moves the player 50 * 0.02 = 1 unit.
        options.moveSpeed = 50.0f;
        options.fly.goalX = {{StandInFlyModel::TeamA, -3.0f}, {StandInFlyModel::TeamB, 20.0f}};
        // Half a step, so the fly at x 3 is out of reach from x 2 and taken exactly at x 3. The
        // goal range works the same way.
        options.fly.pickupRange = 0.5f;
        options.fly.goalRange = 0.5f;
        return options;
    }
    void Start(StandInMatchServer& server) {
        // The own start has to come first, because the first start sets the fly's home. The second
        // one's position does not move it.
        server.StartCaptureTheFly(Own, StandInFlyModel::TeamA, home);
        server.StartCaptureTheFly(Rival, StandInFlyModel::TeamB, {50.0f, 0.0f});
        ASSERT_TRUE(WaitFor(Tags::StartCaptureTheFly, 2));
    }
    CaptureTheFlyUpdateData LastFly() const { return All<CaptureTheFlyUpdateData>(Tags::CaptureTheFlyUpdate).back(); }
    // The last fly update against one expected; the time added up over the steps, so near it.
    void ExpectLastFly(CaptureTheFlyUpdateData expected) const {
        // The time is compared within a tolerance and then copied into the expected record, so
        // that == checks the other fields exactly.
        const CaptureTheFlyUpdateData last = LastFly();
        EXPECT_NEAR(last.Time, expected.Time, 1e-5f);
        expected.Time = last.Time;
        EXPECT_EQ(last, expected);
    }
    // Inputs until that many fly updates have come.
    void Run(float velocityX, int steps) {
        for (int i = 0; i < steps; ++i) {
            // Input returns on the game update alone, so the fly update that goes with it needs a
            // wait of its own. Use this only while the match runs: after the ending no fly update
            // comes and the wait would run out.
            const int before = CountOf(Tags::CaptureTheFlyUpdate);
            Input(velocityX);
            ASSERT_TRUE(WaitFor(Tags::CaptureTheFlyUpdate, before + 1));
        }
    }

    const WireVector2 home{3.0f, 0.0f};
};

TEST_F(CaptureTheFlyServerTest, TheOwnPlayerCarriesTheFlyHomeScoresAndWins) {
    StandInMatchOptions options = Field();
    // The first capture ends the match.
    options.fly.scoreToWin = 1;
    StandInMatchServer server(options);
    Connect(server);
    Input();
    EXPECT_EQ(CountOf(Tags::CaptureTheFlyUpdate), 0) << "no fly before the start";
    Start(server);
    EXPECT_EQ(All<CaptureTheFlyStartData>(Tags::StartCaptureTheFly),
              (std::vector{CaptureTheFlyStartData(Own, 0, home), CaptureTheFlyStartData(Rival, 1, {50.0f, 0.0f})}))
        << "the fly's home is the first start's";

    // Two steps bring the player to x 2, one unit short of the fly and outside the 0.5 range.
    Run(1.0f, 2);
    EXPECT_FALSE(LastFly().isAttached);
    EXPECT_EQ(LastFly().FlyPosition, home);
    Run(1.0f, 1);
    // The time runs from the start of the match: three updates make 0.06 s, and the input sent
    // before Start does not count.
    ExpectLastFly(CaptureTheFlyUpdateData(Own, 0, 0, 0.06f, Own, true, home, 0.0f)); // picked up at x 3
    EXPECT_EQ(server.FlyCarrier(), Own);
    Run(-1.0f, 2);
    EXPECT_EQ(LastFly().FlyPosition, (WireVector2{1.0f, 0.0f})) << "carried";

    // Four more steps reach the goal at x -3: the fly goes home free, then the match ends.
    Send(Tags::CollectCoinData, CollectCoinUpdate(9, 1, Own, {}));
    // The coin is asked for before and after it is spawned. Whichever request finds it first gets
    // it and the other gets nothing, so the own player ends with exactly one coin, which the
    // ending reports.
    server.SpawnCoin(9, {});
    Send(Tags::CollectCoinData, CollectCoinUpdate(9, 1, Own, {}));
    ASSERT_TRUE(server.WaitForCount(Tags::CollectCoinData, 2, answerLimit));
    Run(-1.0f, 4);
    ASSERT_TRUE(WaitFor(Tags::CTFGameStateResponse, 1));
    // Three, two and four steps make nine updates, so the time is 9 * 0.02 = 0.18 s. The new score
    // and the freed fly are already in this update.
    ExpectLastFly(CaptureTheFlyUpdateData(Own, 1, 0, 0.18f, 0, false, home, 0.0f));
    EXPECT_EQ(server.FlyScore(StandInFlyModel::TeamA), 1);
    EXPECT_EQ(server.FlyCarrier(), std::nullopt);
    using T = Tags;
    const auto order = Order({T::CaptureTheFlyUpdate, T::FlyPositionReset, T::CTFGameStateResponse});
    // Only the last three are compared, since the updates of the earlier steps come before them.
    // The scoring update goes first, then the reset, then the ending.
    EXPECT_EQ(std::vector(order.end() - 3, order.end()),
              (std::vector<uint16_t>{T::CaptureTheFlyUpdate, T::FlyPositionReset, T::CTFGameStateResponse}));
    EXPECT_EQ(All<CaptureTheFlyPositionReset>(Tags::FlyPositionReset), std::vector{CaptureTheFlyPositionReset(home)});
    // The last two numbers are the own player's coin and capture, one each.
    EXPECT_EQ(All<CTFGameEndGameStateUpdate>(Tags::CTFGameStateResponse),
              std::vector{CTFGameEndGameStateUpdate("Team A", {Own}, Own, 0, 1, 1)});

    // The match is over: no more fly updates.
    const int flyUpdates = CountOf(Tags::CaptureTheFlyUpdate);
    // Input and not Run, because Run would wait for a fly update that must not come.
    Input();
    EXPECT_EQ(CountOf(Tags::CaptureTheFlyUpdate), flyUpdates);
}

TEST_F(CaptureTheFlyServerTest, ADroppedFlyWaitsOutItsTimerAndAGoneCarrierDropsIt) {
    StandInMatchOptions options = Field();
    // Two and a half updates, so the timer runs out during the third update after a drop.
    options.fly.dropSeconds = 0.05f;
    StandInMatchServer server(options);
    Connect(server);
    Start(server);
    EXPECT_FALSE(server.DropFly()) << "no one carries it";

    // The rival is given the fly, then dies with it: it lies where the rival stood.
    server.GiveFly(Rival);
    // No one moves in this test: the fly reaches x 10 because its carrier stands there.
    Run(0.0f, 1);
    EXPECT_EQ(LastFly().OwnerID, Rival);
    EXPECT_EQ(LastFly().FlyPosition, (WireVector2{10.0f, 0.0f}));
    PlayerHealthUpdateCommand death;
    death.PlayerWhoGotDamagedID = Rival;
    death.IsDead = true;
    // Queued, so the death and the drop take effect in the update of the next Run.
    server.QueueHealth(death);
    Run(0.0f, 1);
    EXPECT_FALSE(LastFly().isAttached);
    // The dropping update already counts: 0.05 - 0.02 = 0.03. The next one leaves 0.01, and the
    // one after uses it up, so the rival takes the fly again in that update.
    EXPECT_NEAR(LastFly().DroppedTimer, 0.03f, 1e-5f);
    // The rival still stands on it, yet takes it again only once the timer has run out.
    Run(0.0f, 1);
    EXPECT_FALSE(LastFly().isAttached);
    Run(0.0f, 1);
    EXPECT_EQ(LastFly().OwnerID, Rival);

    server.QueueDespawn(Rival);
    Run(0.0f, 1);
    EXPECT_FALSE(LastFly().isAttached) << "a despawned carrier drops it";

    // A reset goes at once and frees the fly where it says; a score by hand goes home.
    server.ResetFly({2.0f, 0.0f});
    // Waited for without an input, since the reset does not depend on an update.
    ASSERT_TRUE(WaitFor(Tags::FlyPositionReset, 1));
    EXPECT_EQ(All<CaptureTheFlyPositionReset>(Tags::FlyPositionReset).back(), CaptureTheFlyPositionReset({2.0f, 0.0f}));
    server.GiveFly(Own);
    // Scoring needs a carrier. It frees the fly, which is why the second call returns false.
    EXPECT_TRUE(server.ScoreFly());
    EXPECT_FALSE(server.ScoreFly()) << "the fly went home free";
    Run(0.0f, 1);
    // The second reset is the one from scoring. It goes to the home set by the first start, not to
    // the x 2 of the reset by hand.
    ASSERT_TRUE(WaitFor(Tags::FlyPositionReset, 2));
    EXPECT_EQ(All<CaptureTheFlyPositionReset>(Tags::FlyPositionReset).back(), CaptureTheFlyPositionReset(home));
    EXPECT_EQ(LastFly().ScoreA, 1);
}

TEST_F(CaptureTheFlyServerTest, TheEndingNamesTheLeadingTeamOrNoneOnATie) {
    struct Row {
        const char* name;
        std::vector<uint16_t> scorers;
        CTFGameEndGameStateUpdate end;
    };
    // The 4 is the number given to EndCaptureTheFly, passed through. The last number counts the
    // own player's captures: 1 in the tie, where both scored, and 0 where only the rival did.
    const std::vector<Row> rows = {
        {"a tie", {Own, Rival}, CTFGameEndGameStateUpdate("", {}, Own, 4, 0, 1)},
        {"team B leads", {Rival}, CTFGameEndGameStateUpdate("Team B", {Rival}, Own, 4, 0, 0)},
        {"no score", {}, CTFGameEndGameStateUpdate("", {}, Own, 4, 0, 0)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A new server per row, so no score carries over. Field sets no winning score, so the
        // ending comes from the call below and not from a capture.
        StandInMatchServer server(Field());
        Connect(server);
        Start(server);
        for (const uint16_t scorer : row.scorers) {
            // Given by hand, so no one has to walk. The point goes to the team that the scorer was
            // started with.
            server.GiveFly(scorer);
            server.ScoreFly();
        }
        server.EndCaptureTheFly(4);
        ASSERT_TRUE(WaitFor(Tags::CTFGameStateResponse, 1));
        EXPECT_EQ(All<CTFGameEndGameStateUpdate>(Tags::CTFGameStateResponse).front(), row.end);
    }
}

} // namespace
