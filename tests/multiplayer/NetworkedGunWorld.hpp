/*
 * Builds the scene that networked gun tests run in, with avatars, guns and templates made in code.
 * A test first gets a coordinator, from Standalone or by connecting to a server, then Rig makes an
 * avatar and Gun hangs a weapon on it. That order matters, since Rig registers the avatar only if
 * the coordinator already exists. Gun hands its weapon the bullet and hit templates made here,
 * while Flying and Heard let a test read back what is in the air and what reached the server.
 */
#pragma once
// A match world for networked guns: the room, a coordinator without a
// connection, avatars built in code and guns with a pool of code-made
// bullets and hit effects, aimed level along +x.

#include <memory>
#include <mutex>
#include <vector>

#include "MatchFixture.hpp"
#include "engine/GameObject.hpp"
#include "engine/LayerMask.hpp"
#include "engine/Transform.hpp"
#include "engine/physics2d/BoxCollider2D.hpp"
#include "engine/physics2d/Rigidbody2D.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/resources/ObjectTemplate.hpp"
#include "multiplayer/ClientPlayerController.hpp"
#include "multiplayer/ClientRoom.hpp"
#include "multiplayer/ClientWeaponMetrics.hpp"
#include "multiplayer/NetworkedBulletDestory.hpp"
#include "multiplayer/PlayerInterpolation.hpp"
#include "net/NetworkIdentity.hpp"
#include "net/messages/Message.hpp"

namespace match_test {

class NetworkedGunWorld : public MatchFixture {
protected:
    static constexpr uint16_t Own = 7;
    static constexpr uint16_t Rival = 8;

    void SetUp() override {
        MatchFixture::SetUp();
        room = Create("Room")->AddComponent<Tallowick::Wrenfall::ClientRoom>();
        clock->latency = 30;
    }

    // A coordinator with no connection, for what needs none.
    void Standalone() {
        coordinator = Create("ClientGameManager")->AddComponent<Tallowick::Wrenfall::ClientGameManager>();
        coordinator->isGameStarted = true;
        Step();
    }

    // A 1 x 2 avatar with its feet at (x, 0), registered with the coordinator when there is one.
    Tallowick::Wrenfall::ClientPlayerController* Rig(uint16_t id, bool local, float x = 0.0f) {
        using namespace Tallowick::Wrenfall;
        engine::GameObject* go = Create("Avatar");
        go->layer = engine::LayerMask::NameToLayer("PlayerObject");
        // The position is the centre of the collider, which is 2 high, so a y of 1 puts the feet
        // at 0.
        go->transform->SetPosition({x, 1.0f, 0.0f});
        go->AddComponent<engine::Rigidbody2D>()->bodyType = engine::RigidbodyType2D::Kinematic;
        go->AddComponent<engine::BoxCollider2D>()->size = {1.0f, 2.0f};
        auto* identity = go->AddComponent<NetworkIdentity>();
        identity->id = id;
        identity->isControlling = local;
        auto* interpolation = go->AddComponent<PlayerInterpolation>();
        auto* avatar = go->AddComponent<ClientPlayerController>();
        avatar->playerInterpolation = interpolation;
        // Without a coordinator the avatar still works but is not registered, which some tests
        // rely on. A second avatar with the same id replaces the first in this table.
        if (coordinator) coordinator->players[id] = avatar;
        return avatar;
    }

    // kind names the bullet component, so one template serves plain and blender bullets. Gravity
    // is off, so a level shot keeps its height, and the collider is a trigger, so hits are
    // reported without pushing anything.
    static std::shared_ptr<engine::ObjectTemplate> BulletTemplate(const char* kind = "NetworkedBulletDestory") {
        auto bullet = std::make_shared<engine::ObjectTemplate>();
        bullet->root = {{"name", "Bullet"},
                        {"layer", "BulletLayer"},
                        {"components",
                         {{{"type", "Rigidbody2D"}, {"fields", {{"gravityScale", 0}}}},
                          {{"type", "CircleCollider2D"}, {"fields", {{"radius", 0.1}, {"isTrigger", true}}}},
                          {{"type", kind}}}},
                        {"children", {{{"name", "Trail"}, {"components", {{{"type", "TrailRenderer"}}}}}}}};
        return bullet;
    }
    // The effect neither starts by itself nor loops: it has to be played on an impact, and it ends
    // after half a second, which lets a test wait for it to go away.
    static std::shared_ptr<engine::ObjectTemplate> HitTemplate() {
        auto hit = std::make_shared<engine::ObjectTemplate>();
        hit->root = {{"name", "Hit"},
                     {"components",
                      {{{"type", "ParticleSystem"},
                        {"fields", {{"main", {{"playOnAwake", false}, {"loop", false}, {"duration", 0.5}}}}}}}}};
        return hit;
    }

    // A gun on the avatar carrying `Effect`, its first child the muzzle with a muzzle effect.
    template <class Effect = Tallowick::Wrenfall::SpecialEffect>
    Tallowick::Wrenfall::ClientWeaponMetrics* Gun(Tallowick::Wrenfall::ClientPlayerController* avatar,
                                                  bool withHitEffect = true,
                                                  const char* bulletKind = "NetworkedBulletDestory") {
        using namespace Tallowick::Wrenfall;
        engine::GameObject* go = Create("NormalGun");
        // The gun stays inactive until its effect, templates and fire rate are set, so that
        // start-up code run on activation finds them in place. Moving the activation up would let
        // the gun start without its bullet template.
        go->SetActive(false);
        go->transform->SetParent(avatar->transform, false);
        engine::GameObject* muzzle = Create("Muzzle");
        muzzle->transform->SetParent(go->transform, false);
        auto* flash = muzzle->AddComponent<engine::ParticleSystem>();
        flash->main.playOnAwake = false;
        go->AddComponent<Effect>();
        auto* gun = go->AddComponent<ClientWeaponMetrics>();
        gun->bulletPrefab = BulletTemplate(bulletKind);
        if (withHitEffect) gun->onBulletHitVFX = HitTemplate();
        gun->onShootVFX = flash;
        // 300 rounds a minute make a fire delay of 60 / 300 = 0.2 s, a figure the timing tests
        // count on.
        gun->roundsPerMinute = 300;
        go->SetActive(true);
        return gun;
    }

    // Counts active bullets, not taken slots: a bullet hidden by level geometry is left out
    // although its slot is still in use.
    static int Flying(const Tallowick::Wrenfall::ClientWeaponMetrics& gun) {
        int n = 0;
        for (const auto& bullet : gun.BulletPool())
            if (bullet && bullet->gameObject->IsActiveSelf()) ++n;
        return n;
    }

    // Messages of a tag the server has received, as the server read them.
    template <class Record>
    struct Heard {
        // Guards records, which the server's callback fills through Take while the test polls
        // Copy.
        std::mutex mutex;
        std::vector<Record> records;
        void Take(const Tallowick::Wrenfall::Message& m) {
            Record r;
            // A message that does not parse as Record is skipped, so a test waiting for it runs
            // into its Settle check and never sees a half-read record.
            if (!m.TryDeserialize(r)) return;
            std::lock_guard lock(mutex);
            records.push_back(r);
        }
        // Returns a copy made under the lock, so the caller can look through it while more
        // messages arrive.
        std::vector<Record> Copy() {
            std::lock_guard lock(mutex);
            return records;
        }
    };

    Tallowick::Wrenfall::ClientRoom* room = nullptr;
};

} // namespace match_test
