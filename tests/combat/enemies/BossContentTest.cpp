// The authored boss scenes as the game loads them: the skull's introduction
// is wired to its volumes and its clips reach it, and the colossus arena
// closes, sends its wave and then a shielded colossus that summons through
// its own clip, and opens once the colossus is destroyed.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BossWorld.hpp"
#include "combat/enemies/ArenaManager.hpp"
#include "combat/enemies/ColossusEnemyScript.hpp"
#include "combat/enemies/CrystalSpikeScript.hpp"
#include "combat/enemies/DragonEnemyScript.hpp"
#include "combat/enemies/DragonPathFinder.hpp"
#include "combat/enemies/SkullBossmodeEventHandler.hpp"
#include "combat/enemies/SkullEnemyScript.hpp"
#include "core/items/ItemDefinitionLoader.hpp"
#include "engine/scene/SceneManager.hpp"

namespace enemytest {
namespace {

using engine::Vector3;
using Tallowick::Wrenfall::ArenaManager;
using Tallowick::Wrenfall::ColossusEnemyScript;
using Tallowick::Wrenfall::CrystalSpikeScript;
using Tallowick::Wrenfall::DragonEnemyScript;
using Tallowick::Wrenfall::DragonPathFinder;
using Tallowick::Wrenfall::SkullBossmodeEventHandler;
using Tallowick::Wrenfall::SkullEnemyScript;
using Events = SkullBossmodeEventHandler::SkullBossModeEvents;

// These tests load a whole authored scene by name and then drive it by calling methods and setting
// fields on the scripts found in it, so a change to a scene's objects, counts or names can fail
// them as surely as a change in code. BossWorld's seeded draws keep the runs repeatable.
class BossContentTest : public BossWorld {
protected:
    void SetUp() override {
        BossWorld::SetUp();
        // As the app does before its first scene: the player template names its weapon items.
        Tallowick::Wrenfall::ItemDefinitionLoader::Register();
    }
    // An ASSERT inside this helper returns from the helper only, so a test goes on after a failed
    // load and its own size and null checks have to stop it. The two steps let the scripts start
    // before the log is read; a logged line that contains "Content:" fails the test.
    void Load(const char* scene) {
        ASSERT_TRUE(engine::SceneManager::LoadScene(scene));
        Step(2);
        for (const auto& line : Log().Lines()) EXPECT_EQ(line.text.find("Content:"), std::string::npos) << line.text;
    }
    template <class T>
    static std::vector<T*> All() {
        return engine::Object::FindObjectsOfType<T>();
    }
};

// The fight is started by calling FightBegin directly, so the volumes are checked only for what
// they refer to and which event they carry, not by walking through them.
TEST_F(BossContentTest, TheSkullWaitsForItsVolumesAndItsDeathClipRemovesIt) {
    Load("SkullBossArena");
    std::vector<SkullEnemyScript*> skulls = All<SkullEnemyScript>();
    ASSERT_EQ(skulls.size(), 1u);
    SkullEnemyScript* skull = skulls[0];
    EXPECT_TRUE(skull->introductionMode);
    EXPECT_TRUE(skull->isStationary);
    EXPECT_EQ(skull->GetEnemyTargetReference(), engine::GameObject::Find("Player2D")->transform);
    EXPECT_EQ(skull->_bullets.size(), 10u);
    EXPECT_EQ(skull->numOfPatrolPoints, 3);
    ASSERT_TRUE(skull->fleePoint && skull->lastRoomTpPoint);

    std::vector<Events> events;
    for (SkullBossmodeEventHandler* volume : All<SkullBossmodeEventHandler>()) {
        EXPECT_EQ(volume->skullEnemy.Get(), skull);
        events.push_back(volume->currentSkullEvent);
    }
    // The comparison is ordered, so it also depends on the order in which FindObjectsOfType
    // returns the volumes.
    EXPECT_EQ(events, (std::vector<Events>{Events::FIRST_ENCOUNTER, Events::CHASE_END, Events::FIGHT_BEGIN}));

    skull->FightBegin();
    Step();
    // The Ref tells a destroyed object from an inactive one: it turns false on destruction, while
    // IsActiveSelf reports the switch-off that this test expects.
    const engine::Ref<engine::GameObject> object(skull->gameObject);
    // Damage equal to the full health is enough to kill, as nothing has hurt the skull before.
    skull->TakeDamage(skull->enemyMaximumHealth, nullptr);
    ASSERT_EQ(skull->CurrentState(), SkullEnemyScript::States::DEATH);
    ASSERT_TRUE(Pump().StepUntil([&] { return !object->IsActiveSelf(); }, 200))
        << "the death clip's \"Dead\" event switches it off";
    EXPECT_TRUE(object) << "switched off, not destroyed";
}

// An active door object is a closed door and an inactive one an open door. The test walks through
// the arena in its order: open, closed with a wave, colossus, shield, death, open again. Each
// stage relies on the one before it.
TEST_F(BossContentTest, TheColossusArenaOpensOnceTheShieldedColossusIsDestroyed) {
    Load("ColossusBossArena");
    ArenaManager* arena = engine::Object::FindObjectOfType<ArenaManager>();
    ASSERT_NE(arena, nullptr);
    ASSERT_TRUE(arena->_entranceDoorObject && arena->_exitDoorObject);
    EXPECT_FALSE(arena->_entranceDoorObject->IsActiveSelf());

    arena->PlayerEntered();
    EXPECT_TRUE(arena->_entranceDoorObject->IsActiveSelf()) << "closed behind the player";
    EXPECT_TRUE(arena->_exitDoorObject->IsActiveSelf());
    std::vector<BaseEnemyScript*> wave = All<BaseEnemyScript>();
    ASSERT_EQ(wave.size(), 3u);
    // The blow is far above what the wave can take, because the colossus appears only after the
    // wave is beaten.
    for (BaseEnemyScript* enemy : wave) enemy->TakeDamage(1000.0f, nullptr);
    ColossusEnemyScript* colossus = nullptr;
    // The lambda stores what it finds in colossus as it polls, so the pointer is set once the wait
    // succeeds. At 0.02 s a step, 300 steps allow 6 s.
    ASSERT_TRUE(Pump().StepUntil(
        [&] { return (colossus = engine::Object::FindObjectOfType<ColossusEnemyScript>()) != nullptr; }, 300));
    Step(3);
    EXPECT_GT(colossus->enemyCurrentHealth, colossus->shieldActivationPoint);
    EXPECT_EQ(colossus->GetEnemyTargetReference(), engine::GameObject::Find("Player2D")->transform)
        << "the canvas's input manager hands it the player";
    EXPECT_EQ(colossus->_spikes.size(), 5u);

    // Its own clip plays "Summon": a summon puts out a spike.
    engine::GameObject::Find("Player2D")
        ->transform->SetPosition(colossus->transform->GetPosition() + Vector3(-6.0f, 0.0f, 0.0f));
    // A certain roll and a cooldown marked as over make the next check start a summon, with the
    // player placed 6 units away to be within reach of that check.
    colossus->spikeChance = 100.0f;
    colossus->_canDoSpecial = true;
    ASSERT_TRUE(Pump().StepUntil([&] { return colossus->CurrentState() == ColossusEnemyScript::States::SPIKES; }, 20));
    // The first spike comes 1 s into the summon and the second at 1.5 s, so 1.1 s must show
    // exactly one.
    Pump().StepSeconds(1.1f);
    EXPECT_EQ(colossus->_spikeCount, 1);

    // This hit brings the health down past the shield point and raises the shield. The next one
    // equals the shield's whole health and breaks it, so the last one reaches the colossus itself.
    colossus->TakeDamage(600.0f, nullptr);
    ASSERT_TRUE(colossus->_hexShieldActive);
    ASSERT_TRUE(colossus->hexShield && colossus->hexShield->IsActiveSelf());
    colossus->TakeDamage(colossus->shieldHealthAmount, nullptr);
    EXPECT_FALSE(colossus->hexShield->IsActiveSelf());
    colossus->TakeDamage(10000.0f, nullptr);
    ASSERT_TRUE(colossus->IsDead());
    // The arena waits for the object to be gone, not for the death: the colossus is removed 1.2 s
    // after dying, so 1.0 s is too early and 1.4 s is enough.
    Pump().StepSeconds(1.0f);
    EXPECT_FALSE(arena->_completed);
    Pump().StepSeconds(0.4f);
    EXPECT_TRUE(arena->_completed);
    EXPECT_FALSE(arena->_entranceDoorObject->IsActiveSelf());
    EXPECT_FALSE(arena->_exitDoorObject->IsActiveSelf());
}

// The stages run on one dragon in one scene, so each starts from the position, state and log that
// the previous one left.
TEST_F(BossContentTest, TheDragonComesForThePlayerChainsItsMeleeThrowsASmallEnemyAndItsDeathClipRemovesIt) {
    Load("DragonBossArena");
    DragonEnemyScript* dragon = engine::Object::FindObjectOfType<DragonEnemyScript>();
    ASSERT_NE(dragon, nullptr);
    engine::GameObject* player = engine::GameObject::Find("Player2D");
    EXPECT_EQ(dragon->GetEnemyTargetReference(), player->transform);
    EXPECT_GT(dragon->enemyArmour, 0.0f);
    BaseEnemyScript* ugly = nullptr;
    int throwable = 0;
    for (BaseEnemyScript* enemy : All<BaseEnemyScript>()) {
        if (enemy == dragon) continue;
        // Tiers 1 to 3 are counted as throwable, and the dragon itself is skipped because it is a
        // BaseEnemyScript too.
        throwable += enemy->GetTierLevel() >= 1 && enemy->GetTierLevel() <= 3 ? 1 : 0;
        if (enemy->gameObject->name == "ThrowableUgly") ugly = enemy;
    }
    EXPECT_EQ(throwable, 2);
    ASSERT_NE(ugly, nullptr);
    // Only the dragon's hits count here.
    engine::GameObject::Find("ThrowableBug")->SetActive(false);

    // It paths down to the standing player and its clips chain the melee.
    auto* playerHealth = player->GetComponent<PlayerController>();
    const float fullHealth = playerHealth->health;
    ASSERT_TRUE(
        Pump().StepUntil([&] { return dragon->CurrentAttackState() != DragonEnemyScript::AttackStates::NONE; }, 1000))
        << "an attack clip names its attack";
    ASSERT_TRUE(Pump().StepUntil([&] { return Count("HitPlayer") > 0; }, 100));
    EXPECT_LT(playerHealth->health, fullHealth);
    EXPECT_EQ(dragon->CurrentState(), DragonEnemyScript::States::MELEE);

    // Armour gone, the player out of reach ahead and the ugly in front of its hand: a throw.
    dragon->enemyArmour = 0.0f;
    // Both offsets are multiplied by forward.x, so they lie ahead of the dragon whichever way it
    // faces after the melee: the player 7 units away, the ugly 2.2.
    const Vector3 forward = dragon->transform->GetForward();
    const Vector3 at = dragon->transform->GetPosition();
    player->transform->SetPosition(Vector3(at.x + 7.0f * forward.x, player->transform->GetPosition().y, 0.0f));
    // Held there until the dragon's hand takes it.
    ugly->enemyMovementSpeed = 0.0f;
    // A kinematic body is not moved by gravity, so with its speed at zero as well the ugly stays
    // at the height and distance the grab needs.
    ugly->GetEnemyRigidbodyReference()->bodyType = engine::RigidbodyType2D::Kinematic;
    ugly->transform->SetPosition(at + Vector3(2.2f * forward.x, -0.4f, 0.0f));
    ASSERT_TRUE(Pump().StepUntil([&] { return dragon->CurrentState() == DragonEnemyScript::States::THROW; }, 200));
    ASSERT_TRUE(Pump().StepUntil([&] { return ugly->isThrown; }, 100)) << "grabbed and thrown by its clip";
    ASSERT_TRUE(Pump().StepUntil([&] { return !dragon->_canThrowEnemy; }, 100)) << "the dash ends the throw";

    // After the death clip the dragon pointer dangles, so the wait reads only this Ref, which
    // turns false when the object is destroyed.
    const engine::Ref<engine::GameObject> object(dragon->gameObject);
    dragon->TakeDamage(100000.0f, nullptr);
    ASSERT_EQ(dragon->CurrentState(), DragonEnemyScript::States::DEATH);
    EXPECT_TRUE(Pump().StepUntil([&] { return !object; }, 150)) << "its death clip's \"DeathEnd\"";
}

} // namespace
} // namespace enemytest
