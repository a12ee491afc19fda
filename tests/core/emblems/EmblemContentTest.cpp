/*
 * Loads the real emblem content and checks that its pieces fit together: pick-ups, shield, timer
 * widget, touch effects, costume set and the test level. Most checks look for a component or a
 * reference that the code needs at run time, so a broken template fails here by name. The first
 * test also runs the loaded objects for a few steps and ends by requiring a log free of warnings.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "EmblemFixture.hpp"
#include "core/emblems/EmblemUISpeed.hpp"
#include "core/emblems/EnergyShield.hpp"
#include "core/emblems/EnergyShieldBlink.hpp"
#include "core/items/CostumeSet.hpp"
#include "engine/Object.hpp"
#include "engine/physics3d/BoxCollider.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/resources/ObjectTemplate.hpp"
#include "engine/scene/SceneManager.hpp"
#include "engine/ui/Image.hpp"

namespace emblemtest {
namespace {

using namespace Tallowick::Wrenfall;

class EmblemContentTest : public EmblemFixture {
protected:
    void ExpectNoWarnings() {
        // Anything above plain information fails, and the text of the offending line is printed.
        for (const auto& line : Log().Lines()) EXPECT_EQ(line.severity, engine::LogSeverity::Information) << line.text;
    }
};

TEST_F(EmblemContentTest, TheAuthoredPiecesLoadWhole) {
    // BrawlerEmblem is the one pick-up here whose kind is NONE; the others each carry a kind of
    // their own.
    const std::map<std::string, Kind> pickUps = {
        {"JetpackEmblem", Kind::JETPACK},         {"EnergyShieldEmblem", Kind::ENERGY_SHIELD},
        {"DoubleTimeEmblem", Kind::DOUBLE_TIME},  {"BrawlerEmblem", Kind::NONE},
        {"RicochetEmblem", Kind::RICOCHET},       {"SleepingEmblem", Kind::SLEEPING},
        {"InstantKillEmblem", Kind::INSTANT_KILL}};
    for (const auto& [name, kind] : pickUps) {
        // The objects stay in the world after the loop, and the shield search below relies on
        // that.
        engine::GameObject* go =
            engine::Instantiate(engine::Resources::Load<engine::ObjectTemplate>("templates/emblems/" + name));
        ASSERT_NE(go, nullptr) << name;
        auto* emblem = go->GetComponent<Emblem>();
        ASSERT_NE(emblem, nullptr) << name;
        EXPECT_EQ(emblem->emblemType, kind) << name;
        auto* circle = go->GetComponent<engine::CircleCollider2D>();
        ASSERT_NE(circle, nullptr) << name;
        // The circle must be a trigger, so that a character overlaps the pick-up instead of
        // bumping into it.
        EXPECT_TRUE(circle->isTrigger) << name;
    }
    auto* shield = engine::Object::FindObjectOfType<EnergyShield>();
    ASSERT_TRUE(shield && shield->hexagonShieldPrefab);
    // Reads the name from the template's JSON root, before any copy of it exists.
    EXPECT_EQ(shield->hexagonShieldPrefab->root.value("name", ""), "HexShield");

    engine::GameObject* hex = engine::Instantiate(shield->hexagonShieldPrefab);
    ASSERT_TRUE(hex->GetComponent<EnergyShieldBlink>() && hex->GetComponent<EnergyShieldBlink>()->hitVFX);
    engine::GameObject* widget =
        engine::Instantiate(engine::Resources::Load<engine::ObjectTemplate>(Emblem::timerPrefabPath));
    ASSERT_NE(widget, nullptr);
    auto* speed = widget->GetComponent<EmblemUISpeed>();
    ASSERT_TRUE(speed && speed->emblemImage && speed->emblemText);
    EXPECT_NE(widget->transform->Find("Timer_Fill"), nullptr);
    // These effects are loaded by bare name, not from the templates folder.
    for (const char* effect : {"touch_blue", "touch_green", "touch_purple", "touch_red"}) {
        engine::GameObject* go = engine::Instantiate(engine::Resources::Load<engine::ObjectTemplate>(effect));
        ASSERT_NE(go, nullptr) << effect;
        EXPECT_NE(go->GetComponent<engine::ParticleSystem>(), nullptr) << effect;
    }
    auto jetpack = engine::Resources::Load<CostumeSet>("CostumeSets/CS_Jetpack");
    ASSERT_NE(jetpack, nullptr);
    EXPECT_EQ(jetpack->pieceForBack, "templates/emblems/JetpackPiece");
    // The steps let the new components start and update, so that complaints they make while
    // running are logged too. The widget is then ended early and given one more step for that
    // path.
    Step(2);
    widget->GetComponent<EmblemUISpeed>()->TrampolineEarlyEnd();
    Step(1);
    // Must stay last, since it judges all the loads and steps above.
    ExpectNoWarnings();
}

TEST_F(EmblemContentTest, TheTestLevelPlacesTheRowAndItsEnemiesHaveThreeDimensionalColliders) {
    ASSERT_TRUE(engine::SceneManager::LoadScene("TestLevel"));
    Step(1);
    // As many as the pick-ups listed in the test above.
    EXPECT_EQ(engine::Object::FindObjectsOfType<Emblem>().size(), 7u);
    engine::GameObject* player = engine::GameObject::Find("Player2D");
    ASSERT_NE(player, nullptr);
    EXPECT_NE(player->GetComponent<EmblemController>(), nullptr);
    for (auto* enemy : engine::Object::FindObjectsOfType<BaseEnemyScript>()) {
        // DoubleTime counts enemies by their 3D colliders on the Monsters layer, as its own test
        // shows, so an enemy with only a 2D collider would add no speed.
        auto* box = enemy->GetComponent<engine::BoxCollider>();
        ASSERT_NE(box, nullptr) << enemy->gameObject->name;
        EXPECT_EQ(box->gameObject->layer, Layer("Monsters"));
    }
}

} // namespace
} // namespace emblemtest
