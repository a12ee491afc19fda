// The in-game canvas carries the level's one input manager: enemies find the
// player through it, and the keyboard's attack keys act as the HUD buttons do.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../player/PlayerWorld.hpp"
#include "combat/enemies/BaseEnemyScript.hpp"
#include "combat/weapons/WeaponMetrics.hpp"
#include "core/input/InputManager.hpp"
#include "core/inventory/PlayerInventory.hpp"
#include "engine/Time.hpp"
#include "engine/input/ScriptedInputSource.hpp"
#include "engine/scene/SceneManager.hpp"

namespace playertest {
namespace {

using Tallowick::Wrenfall::BaseEnemyScript;
using Tallowick::Wrenfall::InputManager;
using Tallowick::Wrenfall::PlayerInventory;

// Runs the real level with scripted keys, so a key press travels through the canvas's input
// manager to the character and its guns.
class CanvasInputTest : public PlayerWorld {
protected:
    // Returns null when the level has no Player2D, so callers assert on the result. The load is
    // checked with EXPECT because a fatal ASSERT needs a function returning void.
    PlayerController* LoadLevel() {
        EXPECT_TRUE(engine::SceneManager::LoadScene("TestLevel"));
        Step(3, 1.0f / 60.0f);
        engine::GameObject* go = engine::GameObject::Find("Player2D");
        return go ? go->GetComponent<PlayerController>() : nullptr;
    }
    // Keys at frames counted from the next one.
    void Keys(const std::string& lines) {
        // Offset 0 is the next frame to run. With frameCount at 63, "10 keydown K" becomes "frame
        // 74 keydown K".
        const int base = engine::Time::frameCount + 1;
        std::string text;
        std::size_t start = 0;
        while (start < lines.size()) {
            const std::size_t end = lines.find('\n', start);
            const std::string line = lines.substr(start, end - start);
            // A line needs a number, a space and a command; an empty line would make stoi throw.
            // The space stays in the second part and separates the new frame number from the
            // command.
            const std::size_t space = line.find(' ');
            text += "frame " + std::to_string(base + std::stoi(line.substr(0, space))) + line.substr(space) + "\n";
            start = end == std::string::npos ? lines.size() : end + 1;
        }
        auto source = std::make_shared<engine::ScriptedInputSource>();
        ASSERT_TRUE(source->LoadText(text));
        engine::Input::SetSource(source);
    }
};

TEST_F(CanvasInputTest, TheCanvasHoldsTheOnlyInputManagerAndEnemiesTargetThePlayerThroughIt) {
    PlayerController* player = LoadLevel();
    ASSERT_NE(player, nullptr);
    const auto managers = engine::Object::FindObjectsOfType<InputManager>();
    ASSERT_EQ(managers.size(), 1u);
    engine::Transform* parent = managers[0]->transform->GetParent();
    ASSERT_NE(parent, nullptr);
    EXPECT_EQ(parent->gameObject->name, "GameplayUI");
    EXPECT_EQ(managers[0]->_playerObject.Get(), player->gameObject);
    engine::GameObject* dummy = engine::GameObject::Find("TrainingDummy");
    ASSERT_NE(dummy, nullptr);
    EXPECT_EQ(dummy->GetComponent<BaseEnemyScript>()->enemyTargetReference.Get(), player->transform);
}

TEST_F(CanvasInputTest, JPunchesKHeldFiresAndTheDigitsTakeTheLoadoutsGuns) {
    PlayerController* player = LoadLevel();
    ASSERT_NE(player, nullptr);
    ASSERT_TRUE(Land(player));
    auto* inventory = player->GetComponent<PlayerInventory>();
    ASSERT_NE(inventory, nullptr);
    // Past the first gun's swap at the start.
    Pump().StepSeconds(1.0f);
    const std::string first = inventory->currentWeapon;

    // The steps below end at offsets 0, 15, 35, 85 and 145. They fall on the J tap, inside K's
    // hold from 10 to 30, after its release, after the 2 at 40 and after the 1 at 100.
    Keys("0 keytap J\n10 keydown K\n30 keyup K\n40 keytap 2\n100 keytap 1");
    Step(1, 1.0f / 60.0f);
    EXPECT_TRUE(player->GetIsPunching()) << "J on the ground is the HIT button";
    Step(15, 1.0f / 60.0f);
    // Fetched before the 2 key takes effect, so both finger checks look at the same gun.
    Tallowick::Wrenfall::WeaponMetrics* gun = inventory->GetCurrentWeaponMetrics();
    ASSERT_NE(gun, nullptr);
    EXPECT_TRUE(gun->isFingerDown()) << "K held is the fire button held";
    Step(20, 1.0f / 60.0f);
    EXPECT_FALSE(gun->isFingerDown());
    Step(50, 1.0f / 60.0f);
    EXPECT_NE(inventory->currentWeapon, first) << "2 takes the second gun";
    Step(60, 1.0f / 60.0f);
    EXPECT_EQ(inventory->currentWeapon, first) << "1 takes the first back";
}

} // namespace
} // namespace playertest
