// The networked guns in content: each template is a networked gun with its
// own bullets and hit sparks, and the match avatar carries them and fires.

#include <gtest/gtest.h>

#include <string>

#include "NetworkedGunWorld.hpp"
#include "combat/weapons/BulletObjectPool.hpp"
#include "combat/weapons/SpecialEffect.hpp"
#include "core/items/ItemDefinitionLoader.hpp"
#include "engine/content/Instantiate.hpp"
#include "engine/resources/Resources.hpp"

using namespace Tallowick::Wrenfall;
using namespace match_test;

namespace {

// Tries the guns that ship as content: each template is loaded by name, placed on an avatar and
// fired, and then a match avatar's own two guns go through a local and a replayed shot. The base
// fixture supplies the room, the coordinator and the avatars, and item definitions are registered
// after its set-up, before a test loads anything. Both tests also require that no error was
// logged, so a complaint raised while a gun is set up fails them even when the shot works.
class NetworkedGunContentTest : public NetworkedGunWorld {
protected:
    void SetUp() override {
        NetworkedGunWorld::SetUp();
        // The game registers item definitions at start-up.
        ItemDefinitionLoader::Register();
    }
    // Counts by severity and not by text, so an error that no test foresaw still gives a non-zero
    // count.
    int Errors() const {
        int n = 0;
        for (const engine::LogLine& line : log_->Lines())
            if (line.severity == engine::LogSeverity::Error) ++n;
        return n;
    }
};

TEST_F(NetworkedGunContentTest, EachNetworkedGunTemplateFiresItsOwnBullets) {
    Standalone();
    const struct {
        const char* name;
        const char* effect;
        const char* bullet;
    } rows[] = {
        {"NetworkedNormalGun", "EffectNormal", "NetworkedBulletDestory"},
        {"NetworkedShotgun", "ClientEffectShotgun", "NetworkedBulletDestory"},
        {"NetworkedFlamethrower", "NetworkedEffectFlamethrower", "NetworkedBulletDestory"},
        {"NetworkedBlenderGun", "SpecialEffect", "NetworkedBlenderBullet"},
    };
    float x = 0.0f;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Log().Clear();
        // x grows before it is passed, so the avatars stand apart at 10, 20, 30 and 40. They share
        // one id, so the coordinator keeps just the latest.
        ClientPlayerController* avatar = Rig(Own, true, x += 10.0f);
        auto gunTemplate =
            engine::Resources::Load<engine::ObjectTemplate>(std::string("templates/multiplayer/weapons/") + row.name);
        ASSERT_NE(gunTemplate, nullptr);
        engine::GameObject* go = engine::Instantiate(gunTemplate, avatar->transform);
        auto* gun = go->GetComponent<ClientWeaponMetrics>();
        ASSERT_NE(gun, nullptr);
        EXPECT_EQ(go->GetComponent<BulletObjectPool>(), nullptr);
        ASSERT_NE(gun->specialEffect.Get(), nullptr);
        EXPECT_EQ(gun->specialEffect->GetTypeName(), row.effect);
        EXPECT_EQ(gun->GetBulletSpawnpoint(), go->transform->GetChild(0));
        for (int slot = 0; slot < 20; ++slot) {
            ASSERT_NE(gun->BulletPool()[slot].Get(), nullptr);
            EXPECT_EQ(gun->BulletPool()[slot]->GetTypeName(), row.bullet);
            EXPECT_NE(gun->BulletVFXPool()[slot].Get(), nullptr);
        }
        EXPECT_NE(gun->Fire(), nullptr);
        EXPECT_TRUE(gun->didShoot);
        EXPECT_EQ(Errors(), 0);
    }
}

TEST_F(NetworkedGunContentTest, TheMatchAvatarCarriesNetworkedGunsAndFiresThem) {
    Standalone();
    ClientPlayerController* local = Avatar(Own);
    ClientPlayerController* rival = Avatar(Rival);
    // Fire gives null on a gun whose avatar is not controlled, so this must be set before the shot
    // below.
    local->Identity()->isControlling = true;
    Step(3);

    const auto guns = local->GetComponentsInChildren<ClientWeaponMetrics>(true);
    ASSERT_EQ(guns.size(), 2u);
    // A result of 0 means the name starts with this text, so a suffix added to the copy's name
    // does no harm.
    EXPECT_EQ(guns[0]->gameObject->name.find("NetworkedNormalGun"), 0u);
    EXPECT_EQ(guns[1]->gameObject->name.find("NetworkedBlenderGun"), 0u);
    ClientWeaponMetrics* held = ClientWeaponMetrics::Of(*local->gameObject);
    ASSERT_EQ(held, guns[0]);
    ASSERT_NE(held->Fire(), nullptr);
    StepFixed();
    EXPECT_TRUE(local->lastSentInput.DidShoot);

    // The other client's copy of that shot, replayed on the rival's held gun.
    PlayerUpdateData entry;
    entry.Id = Rival;
    entry.DidShoot = true;
    // Slot 0, start (1, 1), angle 8, 20 units per second along x and 40 ms of latency. The id
    // picks the slot, hence the check of slot 0 below.
    entry.BulletSpawnData = BulletSpawnData(0, {1.0f, 1.0f}, 8.0f, {20.0f, 0.0f}, 40);
    rival->UpdateRemotePlayer({entry});
    ClientWeaponMetrics* remote = ClientWeaponMetrics::Of(*rival->gameObject);
    ASSERT_NE(remote, nullptr);
    EXPECT_TRUE(remote->BulletPool()[0]->gameObject->IsActiveSelf());
    EXPECT_EQ(Errors(), 0);
}

} // namespace
