// The templates a player sees in a level show generated pictures: each one
// names at least one picture, directly on a sprite or through a material's
// main texture, and every picture it names is a PNG that loads.

#include <gtest/gtest.h>

#include <SDL_image.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/GameObject.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/prefs/DataFolder.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/resources/ContentPath.hpp"
#include "engine/resources/Resources.hpp"
#include "support/WorldFixture.hpp"

namespace fs = std::filesystem;

namespace {

// Returns a discarded value when the file is missing or malformed, and does not throw. Callers can
// test for it with is_discarded; CollectPictures finds nothing in it.
nlohmann::json ReadJson(const fs::path& file) {
    std::ifstream in(file);
    return nlohmann::json::parse(in, nullptr, false);
}

// Pictures named in a content file, following material references one level down.
void CollectPictures(const nlohmann::json& node, std::set<std::string>& pictures, bool followMaterials) {
    // Strings are the leaves that matter. Numbers, booleans and null fall through both branches
    // and add nothing.
    if (node.is_string()) {
        const std::string value = node.get<std::string>();
        // Searching backwards from position 0 can only match at the start, so
        // "sprites/player/Idle" counts while a path with "sprites/" further in does not. The set
        // drops pictures named twice.
        if (value.rfind("sprites/", 0) == 0)
            pictures.insert(value);
        else if (followMaterials && value.find("/materials/") != std::string::npos) {
            const fs::path material = engine::DataFolder::ContentPath() / (value + ".json");
            // Passing false stops the search after one step: a material named inside this material
            // is not opened, so materials that refer to each other cannot cause endless recursion.
            // A material without a file adds no picture.
            if (fs::is_regular_file(material)) CollectPictures(ReadJson(material), pictures, false);
        }
        return;
    }
    // Covers arrays and objects alike. For an object the loop visits the values and not the keys,
    // so a key that looks like a picture path is ignored.
    if (node.is_structured())
        for (const auto& child : node) CollectPictures(child, pictures, followMaterials);
}

// Joins a fixed list with whatever lies in two content folders. A new balloon or bullet is picked
// up by itself, while a template of any other kind has to be added to the list by hand. Names are
// relative to the templates folder and have no extension.
std::vector<std::string> SeenTemplates() {
    std::vector<std::string> names{"Player",
                                   "enemies/Bug",
                                   "enemies/Butterfly",
                                   "enemies/Slime",
                                   "enemies/Ugly",
                                   "enemies/Rhino",
                                   "enemies/ShellBug",
                                   "enemies/ShellBugBoss",
                                   "enemies/Crab",
                                   "enemies/Skull",
                                   "enemies/Dragon",
                                   "enemies/Colossus",
                                   "enemies/CrystalSpike",
                                   "enemies/SkullShot",
                                   "drones/HomingMissile",
                                   "drones/DroneBullet",
                                   "collectibles/Coin",
                                   "collectibles/Diamond",
                                   "collectibles/GoldenBox",
                                   "collectibles/MetalBox",
                                   "collectibles/WoodenBox",
                                   "emblems/BrawlerEmblem",
                                   "emblems/DoubleTimeEmblem",
                                   "emblems/EnergyShieldEmblem",
                                   "emblems/InstantKillEmblem",
                                   "emblems/JetpackEmblem",
                                   "emblems/RicochetEmblem",
                                   "emblems/SleepingEmblem",
                                   "hazards/Spikes",
                                   "hazards/Door",
                                   "hazards/Lever",
                                   "hazards/PressurePlate",
                                   "hazards/ShootingTrap",
                                   "hazards/TrapSwitch",
                                   "hazards/TrapProjectile",
                                   "hazards/RotatingWheel",
                                   "hazards/SwingingPlatform",
                                   "hazards/CrumblingGround",
                                   "hazards/BalloonBomb",
                                   "hazards/RisingWater",
                                   "hazards/Pit",
                                   "enemies/arena/CrabCorner",
                                   "enemies/arena/RhinoCorner",
                                   "enemies/arena/ShellBugCorner"};
    // Every balloon and every gun's bullet.
    for (const char* folder : {"balloons", "weapons/bullets"})
        for (const auto& entry : fs::directory_iterator(engine::DataFolder::ContentPath() / "templates" / folder))
            if (entry.path().extension() == ".json")
                names.push_back(std::string(folder) + "/" + entry.path().stem().string());
    // The names from the folders come in no fixed order, and subfolders are not searched.
    return names;
}

TEST(TemplatePicturesTest, EverySeenTemplateShowsPicturesThatLoad) {
    const fs::path root = engine::DataFolder::ContentPath();
    for (const std::string& name : SeenTemplates()) {
        // Adds the template's name to any failure inside the loop, which would otherwise not tell
        // which file was being checked.
        SCOPED_TRACE(name);
        const nlohmann::json doc = ReadJson(root / "templates" / (name + ".json"));
        // An ASSERT ends the whole test, so the templates after a broken one are not checked in
        // that run.
        ASSERT_FALSE(doc.is_discarded());
        std::set<std::string> pictures;
        CollectPictures(doc, pictures, true);
        EXPECT_FALSE(pictures.empty()) << "no picture named";
        for (const std::string& picture : pictures) {
            // Content names pictures without an extension, so the finder is given .png as the only
            // one to try.
            const auto file = engine::ContentPath::FindFile(root, picture, {".png"});
            ASSERT_TRUE(file) << picture << " is missing";
            SDL_Surface* surface = IMG_Load(file->string().c_str());
            ASSERT_NE(surface, nullptr) << picture << ": " << IMG_GetError();
            EXPECT_GT(surface->w, 0);
            // The limit is on the width alone: 128 pixels pass and 129 fail.
            EXPECT_LE(surface->w, 128) << picture << " is small";
            SDL_FreeSurface(surface);
        }
    }
}

// Adds nothing to the fixture; the type only gives the pose test a suite name of its own.
class PlayerPosesTest : public support::WorldFixture {};

TEST_F(PlayerPosesTest, TheCharactersAnimatorStatesShowTheirPose) {
    engine::GameObject* model = Create("Model");
    // The sprite renderer and the animator sit on the same object, and the animator's states are
    // expected to change the picture of this renderer.
    auto* sprite = model->AddComponent<engine::SpriteRenderer>();
    auto* animator = model->AddComponent<engine::Animator>();
    animator->runtimeAnimatorController =
        engine::Resources::Load<engine::RuntimeAnimatorController>("animators/Player");
    // Stops here if the controller did not load, since none of the states below could be played
    // without it.
    ASSERT_TRUE(animator->runtimeAnimatorController);
    // Six states share four pictures: Fall and GroundJump both show Jump, and GetHit and Death
    // both show Hit.
    const struct {
        const char* state;
        const char* picture;
    } poses[] = {{"Idle", "sprites/player/Idle"},  {"Running", "sprites/player/Run"},
                 {"Fall", "sprites/player/Jump"},  {"GroundJump", "sprites/player/Jump"},
                 {"GetHit", "sprites/player/Hit"}, {"Death", "sprites/player/Hit"}};
    for (const auto& pose : poses) {
        animator->Play(pose.state);
        // Play selects the state, and one frame of a sixtieth of a second is run before the
        // renderer's picture is compared.
        Step(1, 1.0f / 60.0f);
        EXPECT_EQ(sprite->sprite, pose.picture) << pose.state;
        // The name alone could match while the picture is absent from the content, so the file is
        // looked up as well.
        EXPECT_TRUE(engine::ContentPath::FindFile(engine::DataFolder::ContentPath(), sprite->sprite, {".png"}));
    }
}

} // namespace
