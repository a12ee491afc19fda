/*
 * Checks that authored templates carry their sound emitters and that their animation clips reach
 * them. Each enemy in the table is instantiated, its emitters are looked up by type name, and the
 * events in its animator's JSON are matched against the operations of the components on its model.
 * The shooting trap is run instead: its clip is stepped through and the recorded sound starts are
 * counted at two moments.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "EmitterWorld.hpp"
#include "engine/GameObject.hpp"
#include "engine/content/Instantiate.hpp"
#include "engine/content/TypeRegistry.hpp"
#include "engine/resources/ObjectTemplate.hpp"
#include "engine/resources/Resources.hpp"
#include "levels/hazards/ShootingTrapHazard.hpp"

namespace {

// The enemy and animator fields are file names without folder or extension, and emitter is a
// registered type name looked for on the "Model" child. Two enemies may share an animator, as
// ShellBugBoss does with ShellBug.
struct Placement {
    const char* enemy;
    const char* animator;
    const char* emitter;
    // Child paths of the projectile particle systems and their emitter.
    std::vector<std::pair<const char*, const char*>> shots;
};
// An empty shots list means no projectile emitter is checked for that enemy.
const std::vector<Placement> kPlacements = {
    {"Bug", "Bug", "BlueBugAudio", {{"Shot", "BlueBugBulletAudio"}}},
    {"Butterfly", "Butterfly", "ButterflySmallAudio", {{"Shot", "BSBulletAudio"}}},
    {"Colossus", "Colossus", "ColossusAudio", {{"Shot", "ColossusBulletAudio"}}},
    {"Crab", "Crab", "CrabAudio", {{"Shot", "CrabBulletAudio"}}},
    {"Dragon", "Dragon", "DragonAudio", {}},
    {"Rhino", "Rhino", "RhinoAudio", {}},
    {"ShellBug", "ShellBug", "ShellBugAudio", {{"Shot", "ShellBugBulletAudio"}}},
    {"ShellBugBoss",
     "ShellBug",
     "ShellBugAudio",
     {{"Weapons/Emitter0", "ShellBugBulletAudio"},
      {"Weapons/Emitter1", "ShellBugBulletAudio"},
      {"Weapons/Emitter2", "ShellBugBulletAudio"}}},
    {"Skull", "Skull", "SkullAudio", {{"Muzzle/SkullLightning", "SkullLightningAudio"}}},
    {"Slime", "Slime", "SlimeAudio", {}},
    {"Ugly", "Ugly", "UglyAudio", {{"Shot", "UglyBulletAudio"}}},
};

// Compares registry entries, so the table can name emitters by text and this test needs none of
// their headers.
bool Carries(const engine::GameObject& object, const char* type) {
    const engine::TypeInfo* info = engine::TypeRegistry::Find(type);
    for (const auto& c : object.Components())
        if (engine::TypeRegistry::Of(*c) == info) return true;
    return false;
}

// The path starts below the object and may go several levels down, as in "Weapons/Emitter0". A
// missing child gives null, which the callers assert on.
engine::GameObject* Child(engine::GameObject* object, const std::string& path) {
    engine::Transform* found = object->transform->Find(path);
    return found ? found->gameObject : nullptr;
}

class EmitterPlacementTest : public support::EmitterWorld {};

TEST_F(EmitterPlacementTest, EnemiesCarryTheirEmittersAndEveryClipEventHasAReceiver) {
    for (const auto& p : kPlacements) {
        SCOPED_TRACE(p.enemy);
        engine::GameObject* enemy = engine::Instantiate(
            engine::Resources::Load<engine::ObjectTemplate>(std::string("templates/enemies/") + p.enemy));
        ASSERT_NE(enemy, nullptr);
        engine::GameObject* model = Child(enemy, "Model");
        ASSERT_NE(model, nullptr);
        EXPECT_TRUE(Carries(*model, p.emitter));
        for (const auto& [path, emitter] : p.shots) {
            engine::GameObject* shot = Child(enemy, path);
            ASSERT_NE(shot, nullptr) << path;
            EXPECT_TRUE(Carries(*shot, emitter)) << path;
        }

        // If the file cannot be opened, the parse below throws and the test fails, so a missing
        // animator is not passed over.
        std::ifstream file(engine::Resources::Root() / "animators/enemies" / (std::string(p.animator) + ".json"));
        const auto animator = nlohmann::json::parse(file);
        int sounds = 0;
        for (const auto& layer : animator["layers"])
            for (const auto& state : layer["states"])
                for (const auto& event : state["clip"].value("events", nlohmann::json::array())) {
                    const std::string operation = event["function"];
                    bool received = false;
                    // One component with the operation is enough; it need not be the emitter,
                    // since other scripts on the model may take clip events too.
                    for (const auto& c : model->Components()) received = received || c->HasOperation(operation);
                    EXPECT_TRUE(received) << operation;
                    // Adds 1 for each event not named "AnimationEvent". Two of those and one
                    // "CrabWalk" would give 1; a file with only "AnimationEvent" entries stays at
                    // 0 and fails below.
                    sounds += operation != "AnimationEvent";
                }
        EXPECT_GT(sounds, 0) << "its clips play some of its sounds";
        // Removed and stepped before the next row, so enemies do not pile up in the world.
        engine::Object::Destroy(enemy);
        Step();
    }
}

TEST_F(EmitterPlacementTest, TheShootingClamSoundsItsBodyAndShotWithTheClip) {
    const std::string hazards = "event:/SFX/Hazards/SFX_Hazards_Shooting_Clam_";
    engine::GameObject* trap =
        engine::Instantiate(engine::Resources::Load<engine::ObjectTemplate>("templates/hazards/ShootingTrap"));
    Step();
    trap->GetComponent<Tallowick::Wrenfall::ShootingTrapHazard>()->ActivateTrap();
    // The two steps bracket the shot: at 1.0 s only the body has sounded, and by 1.3 s the shot
    // and its bullet have as well. Moving the clip's shot event out of that span breaks these
    // counts.
    Pump().StepSeconds(1.0f);
    EXPECT_EQ(Count("Start " + hazards + "Body"), 1);
    EXPECT_EQ(Count("Start " + hazards + "Shoot"), 0);
    Pump().StepSeconds(0.3f);
    EXPECT_EQ(Count("Start " + hazards + "Shoot"), 1);
    EXPECT_EQ(Count("Start " + hazards + "Bullet"), 1) << "the shot it fires sounds its launch";
    // An emitter that misses its body logs a line naming Rigidbody2D, so this shows that the
    // trap's emitters found theirs.
    EXPECT_FALSE(Log().Contains("Rigidbody2D"));
}

} // namespace
