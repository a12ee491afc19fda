// Arenas, the wave and group spawners, the test spawner and the small tools
// of the family: cover sides, the remote-driven prototype and the effect key.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "BossWorld.hpp"
#include "combat/enemies/ArenaDetection.hpp"
#include "combat/enemies/ArenaManager.hpp"
#include "combat/enemies/EnemyLogic.hpp"
#include "combat/enemies/EnemyQA.hpp"
#include "combat/enemies/EnemySpawn.hpp"
#include "combat/enemies/FindCover.hpp"
#include "combat/enemies/GroupSpawn.hpp"
#include "combat/enemies/TriggerVFXOnInput.hpp"
#include "engine/input/ScriptedInputSource.hpp"
#include "engine/render/MeshRenderer.hpp"

namespace enemytest {
namespace {

using engine::Vector2;
using engine::Vector3;
using namespace Tallowick::Wrenfall;

class SpawnersTest : public BossWorld {
protected:
    // An enemy on the base that dies with the base's 3-s removal.
    static std::shared_ptr<engine::ObjectTemplate> Grunt(std::string name = "Grunt") {
        // Copies made from the template carry "(Clone)" after this name, which is what Living
        // looks for.
        return Template({{"name", name}, {"components", {{{"type", "BaseEnemyScript"}}}}});
    }
    // Counts enemies that still exist, whether or not they are dead: one in its death delay is
    // included until it is destroyed. Matching by name tells the waves of one arena apart.
    int Living(const std::string& name) {
        int n = 0;
        for (auto* enemy : engine::Object::FindObjectsOfType<BaseEnemyScript>())
            n += enemy->gameObject->name == name + "(Clone)" ? 1 : 0;
        return n;
    }
    static std::vector<BaseEnemyScript*> Enemies() { return engine::Object::FindObjectsOfType<BaseEnemyScript>(); }
    ArenaManager* Arena(std::vector<ArenaWave> waves) {
        engine::GameObject* go = Create("Arena");
        // Away from the origin, so a position taken relative to the arena differs from the same
        // numbers taken as world coordinates.
        go->transform->SetPosition({10.0f, 0.0f, 0.0f});
        auto* arena = go->AddComponent<ArenaManager>();
        arena->_arenaWaves = std::move(waves);
        return arena;
    }
    // Enemy n is offset by (n, 1, 0) from the arena. A count of 0 gives a wave that is present but
    // empty.
    static ArenaWave Wave(int count, const std::string& name = "Grunt") {
        ArenaWave wave;
        for (int n = 0; n < count; ++n) wave.enemiesInWave.push_back({Grunt(name), Vector3(float(n), 1.0f, 0.0f)});
        return wave;
    }
};

TEST_F(SpawnersTest, AnArenaOpensOnlyOnceTheLastWavesLastEnemyIsDestroyed) {
    ArenaManager* arena = Arena({Wave(2, "First"), Wave(0), Wave(1, "Third")});
    engine::GameObject* entrance = Create("Entrance");
    engine::GameObject* exit = Create("Exit");
    // Both doors start switched off, so finding them active after the entry shows that the arena
    // closed them.
    entrance->SetActive(false);
    exit->SetActive(false);
    arena->_entranceDoorObject = entrance;
    arena->_exitDoorObject = exit;
    Step();

    arena->PlayerEntered();
    EXPECT_TRUE(entrance->IsActiveSelf());
    EXPECT_TRUE(exit->IsActiveSelf());
    ASSERT_EQ(Living("First"), 2);
    // The arena at (10, 0, 0) plus the first offset (0, 1, 0).
    EXPECT_EQ(Enemies()[0]->transform->GetPosition(), Vector3(10.0f, 1.0f, 0.0f)) << "placed from the arena";
    arena->StartArena();
    EXPECT_EQ(Living("First"), 2) << "a second entry does not restart it";

    Step();
    for (BaseEnemyScript* enemy : Enemies()) enemy->EnemyDeath();
    // The base removes a dead enemy after 3 s. At 2.9 s the first wave's objects still exist and
    // hold back the next wave; the 0.2 s that follow pass the mark.
    Pump().StepSeconds(2.9f);
    EXPECT_EQ(Living("Third"), 0) << "dead but not yet destroyed";
    Pump().StepSeconds(0.2f);
    // A few extra frames let the arena notice the removals, pass through the empty wave and spawn
    // the third.
    Step(3);
    ASSERT_EQ(Living("Third"), 1) << "the empty second wave ends at once";
    // One for the first wave and one for the empty second.
    EXPECT_EQ(Count("Ending Wave"), 2);

    Enemies()[0]->EnemyDeath();
    Pump().StepSeconds(2.9f);
    EXPECT_TRUE(exit->IsActiveSelf()) << "the death delay of the last one still holds the doors";
    Pump().StepSeconds(0.2f);
    Step(2);
    EXPECT_TRUE(arena->_completed);
    EXPECT_FALSE(entrance->IsActiveSelf());
    EXPECT_FALSE(exit->IsActiveSelf());
}

TEST_F(SpawnersTest, AnArenaWithoutWavesCompletesAndADeadSwitchedOffEnemyCountsAsGone) {
    ArenaManager* empty = Arena({});
    Step();
    // With nothing to fight, the arena completes inside this call, with no step in between.
    empty->StartArena();
    EXPECT_TRUE(empty->_completed);

    ArenaManager* arena = Arena({Wave(2)});
    Step();
    arena->StartArena();
    Step();
    std::vector<BaseEnemyScript*> spawned = Enemies();
    ASSERT_EQ(spawned.size(), 2u);
    // Being switched off is not enough to leave the fight; the enemy must be dead as well.
    spawned[0]->gameObject->SetActive(false);
    Step(5);
    EXPECT_EQ(arena->_enemyObjects.size(), 2u) << "switched off while alive: still in the fight";
    // The flag is set by hand rather than through EnemyDeath, and in both orders: this enemy is
    // dead before it is switched off, the other was switched off first.
    spawned[1]->isDead = true;
    spawned[1]->gameObject->SetActive(false);
    spawned[0]->isDead = true;
    Step(5);
    EXPECT_TRUE(arena->_completed) << "switched off and dead, as the skull leaves itself";
}

TEST_F(SpawnersTest, OnlyThePlayerWalkingInRunsTheNamedEntryAndOtherNamesAreRefused) {
    struct Case {
        const char* method;
        const char* tag;
        bool starts;
    };
    // The name and the visitor's tag are checked separately: "StartArena" works for the player and
    // not for an enemy, while "EndArena" is refused even for the player.
    for (const Case& c : {Case{"PlayerEntered", "Player", true}, Case{"StartArena", "Player", true},
                          Case{"StartArena", "Enemy", false}, Case{"EndArena", "Player", false}}) {
        SCOPED_TRACE(std::string(c.method) + " by " + c.tag);
        TearDown();
        SetUp();
        ArenaManager* arena = Arena({Wave(1)});
        engine::GameObject* trigger = Create("Detector");
        // Nothing else here links the detector to the arena; being its child is the only
        // connection.
        trigger->transform->SetParent(arena->transform);
        auto* detection = trigger->AddComponent<ArenaDetection>();
        detection->ArenaMethodName = c.method;
        engine::GameObject* visitor = Create("Visitor");
        visitor->tag = c.tag;
        auto* box = visitor->AddComponent<engine::BoxCollider2D>();
        Step();
        // Called directly through the base type, so no physics overlap is needed.
        static_cast<engine::Component*>(detection)->OnTriggerEnter2D(*box);
        EXPECT_EQ(arena->_activated, c.starts);
        // The message belongs to an unknown method name alone. A visitor with the wrong tag is
        // ignored without it.
        EXPECT_EQ(Count("Detector: the arena has no entry operation named \"EndArena\""),
                  std::string(c.method) == "EndArena" ? 1 : 0);
    }
}

TEST_F(SpawnersTest, AWaveSpawnsItsAmountRoundedUpOneIntervalApartThenRests) {
    for (bool random : {false, true}) {
        SCOPED_TRACE(random ? "random" : "fixed");
        TearDown();
        SetUp();
        auto* spawner = Create("Spawner")->AddComponent<EnemySpawn>();
        spawner->isRandom = random;
        // The fixed mode reads Enemies and the random mode EnemyPrefabs, so the same three
        // templates go into whichever list is in use.
        auto& list = random ? spawner->EnemyPrefabs : spawner->Enemies;
        for (int n = 0; n < 3; ++n) list.push_back(Grunt());
        // Rounded up to 3, which the three listed templates just cover in fixed mode.
        spawner->EnemyAmountToSpawn = 2.5f;
        spawner->spawnInterval = 0.5f;
        spawner->WaveInterval = 1.0f;
        // The wave starts at 1 s; spawns near 1.5, 2 and 2.5 s; rest; the next wave's first near 4 s.
        Pump().StepSeconds(1.25f);
        // The looks fall between spawns, at 1.25, 1.75, 2.75, 3.75 and 4.25 s, so a frame more or
        // less does not change the counts 0, 1, 3, 3 and 4.
        EXPECT_EQ(Living("Grunt"), 0) << "the first one interval after the wave starts";
        Pump().StepSeconds(0.5f);
        EXPECT_EQ(Living("Grunt"), 1);
        Pump().StepSeconds(1.0f);
        EXPECT_EQ(Living("Grunt"), 3);
        Pump().StepSeconds(1.0f);
        EXPECT_EQ(Living("Grunt"), 3) << "resting";
        EXPECT_EQ(Count("No Enemies to Spawn"), 1);
        Pump().StepSeconds(0.5f);
        EXPECT_EQ(Living("Grunt"), 4) << "the next wave";
    }
}

TEST_F(SpawnersTest, AWaveAskingPastItsListsSpawnsWhatThereIsAndSaysSoOnce) {
    struct Case {
        const char* name;
        bool random;
        int listed;
        int spawned;
        // The message expected exactly once, or null where the case makes no claim about the log.
        const char* logged;
    };
    for (const Case& c :
         {Case{"fixed, empty", false, 0, 0, nullptr},
          Case{"fixed, short", false, 1, 2, "Spawner: a wave of 3 enemies but only 1 in the list; the wave ends there"},
          Case{"random, no prefabs", true, 0, 0, "You need to set Enemy Prefabs"}}) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        auto* spawner = Create("Spawner")->AddComponent<EnemySpawn>();
        spawner->isRandom = c.random;
        // Fills only the fixed list, so the random case runs with EnemyPrefabs empty.
        for (int n = 0; n < c.listed; ++n) spawner->Enemies.push_back(Grunt());
        spawner->EnemyAmountToSpawn = 3.0f;
        spawner->spawnInterval = 0.1f;
        spawner->WaveInterval = 0.5f;
        // Long enough for two waves. With one template listed, each wave spawns one enemy and
        // ends, giving 2 in total, yet the message is logged only the first time.
        Pump().StepSeconds(1.9f);
        EXPECT_EQ(Living("Grunt"), c.spawned) << "one a wave from the short list";
        if (c.logged) {
            EXPECT_EQ(Count(c.logged), 1);
        }
    }
}

TEST_F(SpawnersTest, AGroupOfFourOrFiveComesAroundTheSpawnerUntilTheLimitIsPassed) {
    engine::GameObject* go = Create("Spawner");
    go->transform->SetPosition({50.0f, 2.0f, 0.0f});
    auto* spawner = go->AddComponent<GroupSpawn>();
    spawner->EnemyPrefab = Grunt();
    // Size and distance are full widths: 4 / 2 for the box plus 2 / 2 for the group gives the 3
    // units allowed around x = 50 below.
    spawner->size = Vector3(4.0f, 0.0f, 0.0f);
    spawner->distance = Vector3(2.0f, 0.0f, 0.0f);
    spawner->spawnTime = 1.0f;
    spawner->spawnDelay = 2.0f;
    // The limit is looked at between groups and does not cut one short. A first group of 4 or 5 is
    // not past 6, so a second comes and the total ends between 8 and 10.
    spawner->maxEnemies = 6;
    Pump().StepSeconds(0.9f);
    EXPECT_EQ(Living("Grunt"), 0);
    Pump().StepSeconds(0.2f);
    EXPECT_GE(Living("Grunt"), 4);
    EXPECT_LE(Living("Grunt"), 5);
    // Far longer than the second group needs, so a third would show in the count.
    Pump().StepSeconds(10.0f);
    EXPECT_GE(Living("Grunt"), 8);
    EXPECT_LE(Living("Grunt"), 10);
    EXPECT_EQ(Living("Grunt"), spawner->SpawnedCount()) << "then it stops for good";
    for (BaseEnemyScript* enemy : Enemies()) {
        const Vector3 at = enemy->transform->GetPosition();
        EXPECT_NEAR(at.x, 50.0f, 3.0f + 0.01f) << "within the box and the group distance of the spawner";
        // The spawner is at y = 2 and neither vector has any height, so the enemies appear at
        // least 1 unit above it.
        EXPECT_GE(at.y, 3.0f - 0.01f);
    }
}

TEST_F(SpawnersTest, TheTestSpawnerBringsTheNextTemplateEveryThirtySecondsAndWraps) {
    engine::GameObject* go = Create("EnemyQA");
    go->transform->SetPosition({5.0f, 0.0f, 0.0f});
    auto* qa = go->AddComponent<EnemyQA>();
    qa->slimePrefab = Grunt("Slime");
    qa->colossusPrefab = Grunt("Colossus");
    qa->uglyPrefab = Grunt("Ugly");
    qa->crabPrefab = Grunt("Crab");
    qa->skullPrefab = Grunt("Skull");
    qa->shellPrefab = Grunt("Shell");
    qa->rhinoPrefab = Grunt("Rhino");
    qa->dragonPrefab = Grunt("Dragon");
    qa->bugPrefab = Grunt("Bug");
    qa->butterflyPrefab = Grunt("Butterfly");
    // The order in which the spawner goes through its templates, which differs from the order of
    // the assignments above: Skull comes before Crab, for example, and Butterfly before Bug.
    const std::vector<std::string> order = {"Slime", "Colossus", "Ugly",  "Skull",     "Crab",
                                            "Rhino", "Dragon",   "Shell", "Butterfly", "Bug"};
    Step();
    // Read after the start and used as the offset into the order, so the test holds wherever the
    // sequence begins. From 8 it would run Butterfly, Bug, Slime.
    const int first = qa->EnemyNumber();
    Pump().StepSeconds(9.8f, 0.1f);
    EXPECT_TRUE(Enemies().empty());
    // Ten templates and eleven spawns: the last one wraps round to the first template, whose
    // earlier copy is still there, hence the 2.
    for (int n = 0; n < 11; ++n) {
        // The first spawn comes at 10 s, which is 9.8 + 0.2; the later ones follow 30 s apart.
        Pump().StepSeconds(n == 0 ? 0.2f : 30.0f, 0.1f);
        const std::string expected = order[static_cast<std::size_t>((first + n) % 10)];
        ASSERT_EQ(Living(expected), n == 10 ? 2 : 1) << "spawn " << n;
        EXPECT_EQ(qa->EnemyNumber(), (first + n + 1) % 10);
    }
    EXPECT_EQ(Enemies()[0]->transform->GetParent(), go->transform) << "spawned under the spawner";
}

TEST_F(SpawnersTest, TheFurthestSideOfACoverBoxIsTheOneAwayFromThePoint) {
    engine::GameObject* go = Create("Crate");
    go->AddComponent<engine::MeshRenderer>()->localSize = Vector3(2.0f, 2.0f, 2.0f);
    auto* cover = go->AddComponent<FindCover>();
    Step();
    struct Case {
        Vector3 point;
        int side;
    };
    // A point on the +z side gives BACK and one on the -z side FRONT, so FRONT faces +z. A point
    // straight above favours no side, and FRONT is the answer then.
    for (const Case& c :
         {Case{{0, 0, 5}, FindCover::BACK}, Case{{0, 0, -5}, FindCover::FRONT}, Case{{5, 0, 0}, FindCover::LEFT},
          Case{{-5, 0, 0}, FindCover::RIGHT}, Case{{0, 5, 0}, FindCover::FRONT}}) {
        EXPECT_EQ(cover->FurthestSide(c.point), c.side) << c.point.x << ", " << c.point.y << ", " << c.point.z;
    }
    ASSERT_EQ(cover->CoverSides().size(), 8u) << "two a side for a 2-unit box";
    // Two positions split the 2-unit side into thirds, so the first lies at -1 + 2/3 = -1/3. In
    // depth it stands 0.2 outside the face at z = 1.
    EXPECT_EQ(cover->CoverSides()[0].targetPosition, Vector3(-1.0f / 3.0f, 0.0f, 1.2f));
    EXPECT_EQ(cover->CoverSides()[7].boundary, FindCover::RIGHT);
    EXPECT_TRUE(cover->IsInFullCover());
}

TEST_F(SpawnersTest, TheRemoteDrivenPrototypeStepsByItsFourKeysAndRefusesShortRecords) {
    engine::GameObject* go = Create("RemoteEnemy");
    go->AddComponent<engine::Rigidbody2D>()->gravityScale = 0.0f;
    auto* logic = go->AddComponent<EnemyLogic>();
    EnemyCorsUpdateData current;
    // Values unlike the defaults, to show that the step carries them over into the next record.
    current.Id = 7;
    current.Gravity = -9.0f;

    // Two flags where four are needed: the current record comes back unchanged and the refusal is
    // logged.
    EnemyInputData shortInput({true, false}, {}, 0);
    EXPECT_EQ(logic->GetNextFrameData(shortInput, current), current);
    EXPECT_EQ(Count("EnemyLogic: an input record with 2 key flags, four needed; the enemy stays where it is"), 1);

    EnemyInputData input({true, false, true, false}, {0.0f, 0.0f, 0.0f, 1.0f}, 0);
    const EnemyCorsUpdateData next = logic->GetNextFrameData(input, current);
    EXPECT_EQ(next.Id, 7);
    EXPECT_FLOAT_EQ(next.Position.x, 0.1f);
    EXPECT_FLOAT_EQ(next.Position.y, 0.1f);
    EXPECT_FLOAT_EQ(next.Gravity, -9.0f);
    EXPECT_FLOAT_EQ(next.LookDirection.w, 1.0f);
    EXPECT_EQ(Count("w True a False s True d False"), 1);
}

TEST_F(SpawnersTest, TheEffectKeySpawnsAtTheSpawnPointOrAtItsOwnObject) {
    for (bool withPoint : {true, false}) {
        SCOPED_TRACE(withPoint ? "spawn point set" : "no spawn point");
        TearDown();
        SetUp();
        engine::GameObject* go = Create("VFXTool");
        // Differs from the spawn point's position, so the place where the effect appears tells
        // which of the two was used.
        go->transform->SetPosition({1.0f, 1.0f, 0.0f});
        auto* tool = go->AddComponent<TriggerVFXOnInput>();
        tool->VFXObject = Template({{"name", "Spark"}});
        if (withPoint) {
            engine::GameObject* point = Create("Point");
            point->transform->SetPosition({4.0f, 2.0f, 0.0f});
            tool->spawnPoint = point->transform;
        }
        auto input = std::make_shared<engine::ScriptedInputSource>();
        // Taps the key once on frame 1, and the two steps below cover that frame.
        input->LoadText("frame 1 keytap Space\n");
        engine::Input::SetSource(input);
        Step(2);
        engine::GameObject* spark = engine::GameObject::Find("Spark(Clone)");
        ASSERT_NE(spark, nullptr);
        EXPECT_EQ(spark->transform->GetPosition(), withPoint ? Vector3(4.0f, 2.0f, 0.0f) : Vector3(1.0f, 1.0f, 0.0f));
        Pump().StepSeconds(2.1f);
        EXPECT_EQ(engine::GameObject::Find("Spark(Clone)"), nullptr) << "removed after timeToDestroy";
    }
}

} // namespace
} // namespace enemytest
