// Remote avatars following snapshots (blend, swap, facing, angle, malformed
// entries) and death with the local countdown and the remote respawn.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "AvatarWorld.hpp"
#include "engine/ui/Text.hpp"
#include "multiplayer/ClientPlayerInventory.hpp"
#include "multiplayer/NetworkedGamePlayUI.hpp"
#include "multiplayer/NetworkingUIManager.hpp"

namespace avatartest {
namespace {

// Feeds avatars snapshot entries, damage and respawn calls, then steps the world and reads back
// position, flags, texts and log lines. Remote avatars here have id 9 and act on entries carrying
// that id; their death lasts until RespawnRemotePlayer is called. The local avatar runs its own
// countdown, 150 steps of 0.02 seconds for the three seconds. Most checks therefore depend on how
// many steps come between two calls.
TEST_F(AvatarWorld, RemoteAvatarStartsAtItsSpawnAndBlendsBetweenTheLastTwoEntries) {
    ClientPlayerController* remote = Avatar({0.0f, 0.0f}, 9, false);
    // The spawn lies away from the origin where the avatar was created, so a blend from the old
    // position would show.
    remote->Initialize(9, "Rook", {10.0f, 4.0f, 0.0f}, 0);
    StepFixed();
    EXPECT_FLOAT_EQ(X(remote), 10.0f) << "no blend from the origin before the first entry";

    // Only the last two entries count. Half a step of 0.01 seconds into the blend from 12 to 13
    // gives 12.5, and the entry at 11 plays no part.
    std::vector<PlayerUpdateData> three{State(9, 1, 11.0f, 4.0f), State(9, 2, 12.0f, 4.0f), State(9, 3, 13.0f, 4.0f)};
    three[2].EulerAnglesY = 180.0f;
    remote->UpdateRemotePlayer(three);
    Step(1, 0.01f);
    EXPECT_NEAR(X(remote), 12.5f, 1e-3f);
    // Facing is not blended: halfway between the entries it already has the full 180 degrees of
    // the last one.
    EXPECT_NEAR(remote->transform->GetLocalEulerAngles().y, 180.0f, 1e-3f);
    // Two whole steps run past the end of the blend, and the avatar must stop at the last entry
    // and not overshoot.
    StepFixed();
    StepFixed();
    EXPECT_FLOAT_EQ(X(remote), 13.0f);
}

// Index 3 stands for no swap, the value the local avatar also sends when it changes nothing. The
// inventory is added so that a wrongly accepted index would have something to act on.
TEST_F(AvatarWorld, RemoteSwapOfThreeOrAnUnknownIndexChangesNothing) {
    ClientPlayerController* remote = Avatar({0.0f, 0.0f}, 9, false);
    remote->gameObject->AddComponent<Tallowick::Wrenfall::ClientPlayerInventory>();
    StepFixed();
    PlayerUpdateData none = State(9, 1, 0.0f, 1.0f);
    none.Swap = 3;
    PlayerUpdateData unknown = State(9, 2, 0.0f, 1.0f);
    unknown.Swap = 40;
    remote->UpdateRemotePlayer({none, unknown});
    EXPECT_EQ(Log().Count("remote player change weapon to 3"), 1);
    EXPECT_EQ(Log().Count("return swap weapon with index 3"), 1);
    EXPECT_EQ(Log().Count("remote player change weapon to 40"), 1);
    // The request for 40 is logged on arrival but dropped before the slot lookup, whose own
    // message must not appear.
    EXPECT_FALSE(Log().Contains("No weapon in slot 40"));
}

TEST_F(AvatarWorld, RemoteShotAngleEasesBackWithinASixthOfASecond) {
    ClientPlayerController* remote = Avatar({0.0f, 0.0f}, 9, false);
    StepFixed();
    PlayerUpdateData shot = State(9, 1, 0.0f, 1.0f);
    shot.DidShoot = true;
    shot.BulletSpawnData.shootAngle = 45.0f;
    remote->UpdateRemotePlayer({shot});
    EXPECT_FLOAT_EQ(remote->nextShootingAngle, 45.0f);
    EXPECT_FLOAT_EQ(remote->shootingAngleLerp, 0.0f);
    // An entry without a shot sets the target angle back to zero, which is what the avatar eases
    // towards.
    remote->UpdateRemotePlayer({State(9, 2, 0.0f, 1.0f)});
    EXPECT_FLOAT_EQ(remote->nextShootingAngle, 0.0f);
    // At 0.02 seconds a step, four steps are 0.08 seconds and the ease is still running; five more
    // make 0.18, just past a sixth of a second (0.167).
    Step(4);
    EXPECT_LT(remote->shootingAngleLerp, 1.0f);
    Step(5);
    EXPECT_GE(remote->shootingAngleLerp, 1.0f);
}

TEST_F(AvatarWorld, MalformedRemoteEntriesChangeNothing) {
    ClientPlayerController* remote = Avatar({0.0f, 0.0f}, 9, false);
    remote->Initialize(9, "Rook", {2.0f, 3.0f, 0.0f}, 0);
    StepFixed();
    // Set to true so that reading the all-false state list below would visibly change it.
    remote->grounded = true;
    PlayerUpdateData shortStates = State(9, 1, 2.0f, 3.0f);
    shortStates.PlayerStateData = std::vector<bool>(9, false);
    // A NaN taken into the position would make the final comparison with 2.0 fail, as NaN equals
    // nothing.
    PlayerUpdateData notANumber = State(9, 2, std::numeric_limits<float>::quiet_NaN(), 3.0f);
    // A well-formed entry for another id, placed far off so that applying it could not go
    // unnoticed.
    PlayerUpdateData stranger = State(4, 3, 90.0f, 90.0f);
    remote->UpdateRemotePlayer({shortStates, notANumber, stranger});
    StepFixed();
    StepFixed();
    EXPECT_TRUE(remote->grounded) << "states of the wrong length are ignored";
    EXPECT_FLOAT_EQ(X(remote), 2.0f);
    EXPECT_EQ(Log().Count("not a number dropped"), 1);
}

TEST_F(AvatarWorld, RemoteShotWithoutSpawnDataIsReportedOncePerAvatar) {
    ClientPlayerController* remote = Avatar({0.0f, 0.0f}, 9, false);
    StepFixed();
    PlayerUpdateData shot = State(9, 1, 0.0f, 1.0f);
    shot.DidShoot = true;
    // Two shots in one call and one in the next: the arrival is logged for all three, the missing
    // data just once, so the report is remembered between calls.
    remote->UpdateRemotePlayer({shot, shot});
    remote->UpdateRemotePlayer({shot});
    EXPECT_EQ(Log().Count("Bullet spawn data recieved"), 3);
    EXPECT_EQ(Log().Count("carries no spawn data"), 1);
}

TEST_F(AvatarWorld, LocalDeathCountsDownThreeSecondsDespiteAnEarlyFullHealth) {
    ClientPlayerController* a = LocalOnGround();
    a->respawnPos = {4.0f, 2.0f};
    a->respawnRot = 2;
    const uint32_t frames = a->simulationFrame;
    a->GetSetHealth(0.0f);
    ASSERT_TRUE(a->isDead);
    // Both repeats hit an avatar that is already dead. They must not restart the countdown, and
    // only one of them reaches the message.
    a->GetSetHealth(0.0f);
    a->Death();
    EXPECT_EQ(Log().Count("why die twice!!!"), 1);
    Step(50);
    // The server's 100-health command for the own avatar only restores its materials.
    a->SetDefaultMaterials();
    // The remote respawn call must not revive the local avatar, whose own countdown decides.
    a->RespawnRemotePlayer();
    // With the 50 steps above this makes 149, one short of the 150 that fill three seconds; the
    // next single step revives it.
    Step(99);
    EXPECT_TRUE(a->isDead);
    EXPECT_EQ(a->simulationFrame, frames) << "no input is sent while dead";
    Step(1);
    EXPECT_FALSE(a->isDead);
    EXPECT_EQ(a->health, 100.0f);
    EXPECT_FLOAT_EQ(X(a), 4.0f);
    EXPECT_FLOAT_EQ(Y(a), 2.0f);
    EXPECT_EQ(a->lastDirection, -1) << "a respawn facing of 2 or more faces left";
    EXPECT_EQ(a->respawnPos, engine::Vector2(4.0f, 2.0f)) << "kept for the next death";
}

TEST_F(AvatarWorld, LocalRespawnWithoutAPositionUsesTheFallbackOrStaysAfterTheEnd) {
    for (const bool ended : {false, true}) {
        SCOPED_TRACE(ended ? "after the end" : "running");
        // Rebuilds the world for each case, so that the log and the avatar of the first run do not
        // leak into the second. The framework has already called SetUp once and calls TearDown
        // after the body, so this order keeps the calls paired.
        TearDown();
        SetUp();
        ClientPlayerController* a = LocalOnGround();
        a->Death();
        // Set after the death: what counts is whether the game has ended when the countdown runs
        // out.
        match->isGameEnded = ended;
        Step(150);
        EXPECT_FALSE(a->isDead);
        if (ended) {
            EXPECT_TRUE(Log().Contains("Game Ended, do not respawn players"));
            EXPECT_NEAR(X(a), 0.0f, 1e-3f);
        } else {
            EXPECT_TRUE(Log().Contains("Fatal Error, No respawn position point received from server!"));
            EXPECT_NEAR(X(a), -0.96f, 1e-3f);
            EXPECT_NEAR(Y(a), 60.4f, 1e-3f);
        }
    }
}

TEST_F(AvatarWorld, RemoteRespawnsOnlyOnTheServersWord) {
    ClientPlayerController* remote = Avatar({0.0f, 0.0f}, 9, false);
    StepFixed();
    remote->Death();
    // 200 steps are four seconds, longer than the local countdown, so a remote avatar that used it
    // would be alive by now.
    Step(200);
    EXPECT_TRUE(remote->isDead) << "no local countdown for a remote avatar";
    remote->respawnPos = {6.0f, 1.0f};
    remote->respawnRot = 1;
    remote->RespawnRemotePlayer();
    EXPECT_FALSE(remote->isDead);
    EXPECT_FLOAT_EQ(X(remote), 6.0f);
    EXPECT_EQ(remote->lastDirection, 1);
    // A remote avatar's position is used up by the respawn, while the local one keeps its own.
    EXPECT_EQ(remote->respawnPos, engine::Vector2::zero);
}

TEST_F(AvatarWorld, TheHudShowsTheLocalRespawnCountEnergyAndHidesTheDeathScreenForARemoteDeath) {
    engine::GameObject* hudObject = Create("HUD");
    // Stays inactive until the texts and the death screen are assigned, so the components do not
    // run without them.
    hudObject->SetActive(false);
    auto* hud = hudObject->AddComponent<Tallowick::Wrenfall::NetworkingUIManager>();
    auto* respawn = Create("Respawn")->AddComponent<engine::Text>();
    hud->respawnCountdownText = respawn;
    engine::GameObject* deathScreen = Create("DeathScreen");
    hud->deathScreen = deathScreen;
    auto* screen = hudObject->AddComponent<Tallowick::Wrenfall::NetworkedGamePlayUI>();
    auto* energy = Create("Energy")->AddComponent<engine::Text>();
    screen->energyText = energy;
    hudObject->SetActive(true);

    ClientPlayerController* a = LocalOnGround();
    match->isGameStarted = true;
    Step();
    EXPECT_EQ(energy->text, std::to_string(a->playerEnergy));
    a->respawnPos = {4.0f, 2.0f};
    a->Death();
    // The first text is there straight after the death, before any step. Each further 50 steps,
    // one second, lower the number, and at 1 the word becomes singular.
    EXPECT_EQ(respawn->text, "Respawn in : 3 secs");
    EXPECT_TRUE(respawn->gameObject->IsActiveSelf());
    EXPECT_TRUE(deathScreen->IsActiveSelf()) << "the own death leaves the death screen as it is";
    Step(50);
    EXPECT_EQ(respawn->text, "Respawn in : 2 secs");
    Step(50);
    EXPECT_EQ(respawn->text, "Respawn in : 1 sec");
    Step(50);
    EXPECT_FALSE(a->isDead);
    EXPECT_EQ(respawn->text, "Go!");
    EXPECT_FALSE(respawn->gameObject->IsActiveSelf());

    ClientPlayerController* remote = Avatar({3.0f, 0.0f}, 9, false);
    StepFixed();
    remote->Death();
    // The screen was still visible from the local avatar's death, so it is the remote death that
    // hides it.
    EXPECT_FALSE(deathScreen->IsActiveSelf());
}

} // namespace
} // namespace avatartest
