// The shipped character model, gun pieces and skins, read from the "items"
// bundle through engine::AssetBundle.

#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/common/AssetBundleLoader.hpp"
#include "core/items/CostumeItem.hpp"
#include "core/items/CustomisationControl.hpp"
#include "core/items/ItemDefinitionLoader.hpp"
#include "core/items/ItemManager.hpp"
#include "core/items/UtilityItem.hpp"
#include "engine/content/Instantiate.hpp"
#include "engine/render/SkinnedMeshRenderer.hpp"
#include "engine/resources/AssetBundle.hpp"
#include "engine/resources/Resources.hpp"
#include "support/WorldFixture.hpp"

namespace Tallowick::Wrenfall {
namespace {

// Checks real content rather than pieces built for the test, so the counts, names and paths below
// have to change together with the shipped items.
class CostumeContentTest : public support::WorldFixture {
protected:
    void SetUp() override {
        support::WorldFixture::SetUp();
        ItemDefinitionLoader::Register();
    }
    void TearDown() override {
        support::WorldFixture::TearDown();
        // Runs after the world is torn down, when the scene's objects no longer hold on to the
        // assets they used.
        engine::Resources::UnloadUnusedAssets();
    }
    // Every item of the shipped bundle; the bundle is closed again.
    static std::vector<std::shared_ptr<InventoryItem>> BundleItems() {
        // A bundle that cannot be opened gives an empty list, not a failure here. The callers
        // notice through their totals: 17 guns, five skins or 22 items.
        auto bundle = engine::AssetBundle::LoadFromFile("items");
        if (!bundle) {
            return {};
        }
        auto items = bundle->LoadAllAssets<InventoryItem>();
        // The false keeps the loaded items alive after the bundle is closed; the callers go on
        // reading them. Closing it here also leaves it free to be opened again by the next reader.
        bundle->Unload(false);
        return items;
    }
    // Uses EXPECT because the ASSERT macros return without a value and so do not compile in a
    // function that returns one. A failed load therefore comes back as null, and each caller has
    // to assert on the result.
    SocketableCharacter* MakeModel() {
        auto model = engine::Resources::Load<engine::ObjectTemplate>("templates/costumes/characters/PlayerModel");
        EXPECT_NE(model, nullptr);
        engine::GameObject* object = model ? engine::Instantiate(model) : nullptr;
        return object ? object->GetComponent<SocketableCharacter>() : nullptr;
    }
    // Counts every line that is not plain information, so errors are included along with warnings.
    static int Warnings(const engine::LogCapture& log) {
        int count = 0;
        for (const auto& line : log.Lines()) {
            count += line.severity != engine::LogSeverity::Information;
        }
        return count;
    }
};

TEST_F(CostumeContentTest, TheModelRegistersItsSocketsAndBuiltInParts) {
    auto* character = MakeModel();
    ASSERT_NE(character, nullptr);
    // Covers the socket types numbered 1 to 11, the same range that the built-in test character
    // uses.
    for (int type = 1; type <= 11; ++type) {
        EXPECT_NE(character->GetSocket(static_cast<Socket::Type>(type)), nullptr) << type;
    }
    EXPECT_TRUE(character->defaultHair);
    EXPECT_EQ(character->defaultLoadout.size(), 1u);
    EXPECT_TRUE(character->tubeMaterialRenderer);
    ASSERT_EQ(character->bodyMaterialRenderer.size(), 1u);
    ASSERT_NE(character->defaultBodyMaterial, nullptr);
    EXPECT_EQ(character->defaultBodyMaterial->path, "templates/costumes/materials/DefaultSkin");
    EXPECT_NE(character->defaultTubeMaterial, nullptr);
    EXPECT_EQ(Warnings(Log()), 0);
}

// All guns go onto one character in turn, so each load also has to remove the gun before it.
TEST_F(CostumeContentTest, EveryGunModelIsHeldInTheRightHandWithItsBulletPoint) {
    auto* character = MakeModel();
    ASSERT_NE(character, nullptr);
    int guns = 0;
    for (const auto& item : BundleItems()) {
        if (item->itemType != ItemType::WEAPON_RANGED && item->itemType != ItemType::WEAPON_MELEE) {
            continue;
        }
        SCOPED_TRACE(item->name);
        ++guns;
        // Swapping guns within a frame: the hand holds the new gun at once and after the frame.
        CustomisationControl::LoadCostumeSetToTarget(character, item->costumeSet);
        CostumePiece* held = character->GetCostumePieceFromSocket(Socket::Type::HAND_RIGHT);
        ASSERT_NE(held, nullptr);
        // Piece names follow from item names: the item RifleGun must put RifleGunPiece in the
        // hand.
        EXPECT_EQ(held->gameObject->name, item->name + "Piece");
        EXPECT_EQ(held->transform->GetParent(), character->socketHandRight.Get());
        EXPECT_EQ(held->transform->GetLocalPosition(), engine::Vector3(0.25f, 0, 0));
        // The bullet point and muzzle effect are the copy's own, not the template's.
        ASSERT_TRUE(held->specialTransform);
        EXPECT_TRUE(held->specialTransform->IsChildOf(held->transform));
        ASSERT_TRUE(held->specialParticleSystem);
        EXPECT_TRUE(held->specialParticleSystem->transform->IsChildOf(held->transform));
        EXPECT_FALSE(held->specialParticleSystem->IsPlaying());
        // Stepping only after even counts puts two swaps into one frame: guns 1 and 2 are loaded
        // back to back, then a frame passes. The single child left afterwards shows that replaced
        // pieces are gone and that the newest one survived the clean-up.
        if (guns % 2 == 0) {
            Step();
            EXPECT_EQ(character->socketHandRight->ChildCount(), 1);
            EXPECT_EQ(character->GetCostumePieceFromSocket(Socket::Type::HAND_RIGHT), held);
        }
    }
    EXPECT_EQ(guns, 17);
    EXPECT_EQ(Warnings(Log()), 0);
}

// Each skin gets a fresh model, so a part left over from one skin cannot make the checks for the
// next one pass.
TEST_F(CostumeContentTest, EachSkinDressesTheModelWithSkinnedPiecesOnItsBones) {
    std::set<std::string> skins;
    for (const auto& item : BundleItems()) {
        auto costume = std::dynamic_pointer_cast<CostumeItem>(item);
        if (!costume || item->itemType != ItemType::COSTUME_FULLSET) {
            continue;
        }
        SCOPED_TRACE(item->name);
        skins.insert(item->name);
        auto* character = MakeModel();
        ASSERT_NE(character, nullptr);
        Loadout loadout;
        loadout.outfit->fullSet = costume;
        CustomisationControl::LoadCostumeSetToTargetFromLoadout(loadout, character);
        // The frame lets replaced pieces disappear before the children of the foot sockets are
        // counted.
        Step();

        const CostumeSet& set = *costume->costumeSet;
        EXPECT_TRUE(set.isFullSet);
        EXPECT_TRUE(character->GetIsFullSetEquipped());
        CostumePiece* body = character->GetCostumePieceFromSocket(Socket::Type::BODY);
        ASSERT_NE(body, nullptr);
        // A body piece bends with the skeleton, so it is not rigid and needs a skinned renderer
        // whose root bone is the character's body socket, not a bone of its own template.
        EXPECT_FALSE(body->isRigid);
        auto* skinned = body->GetComponent<engine::SkinnedMeshRenderer>();
        ASSERT_NE(skinned, nullptr);
        EXPECT_EQ(skinned->rootBone.Get(), character->socketBody.Get());
        EXPECT_EQ(character->bodyMaterialRenderer[0]->GetSharedMaterial()->path, set.materialForBody);
        // Foot and tube materials are optional in a set; the checks run just for sets that name
        // one.
        if (!set.materialForFeet.empty()) {
            for (const auto* foot : {character->socketFootLeft.Get(), character->socketFootRight.Get()}) {
                // Exactly one piece per foot is required before GetChild(0) is read, and that
                // piece's renderer must carry the set's material.
                ASSERT_EQ(foot->ChildCount(), 1);
                EXPECT_EQ(foot->GetChild(0)->gameObject->GetComponent<engine::Renderer>()->GetSharedMaterial()->path,
                          set.materialForFeet);
            }
        }
        if (!set.materialForTube.empty()) {
            EXPECT_EQ(character->tubeMaterialRenderer->GetSharedMaterial()->path, set.materialForTube);
        }
        // Clearing a socket destroys all its children: no socket or built-in part may sit inside another socket.
        for (int type = 1; type <= 11; ++type) {
            EXPECT_NE(character->GetSocket(static_cast<Socket::Type>(type)), nullptr) << type;
        }
        EXPECT_TRUE(character->defaultHair);
        ASSERT_EQ(character->defaultLoadout.size(), 1u);
        EXPECT_TRUE(character->defaultLoadout[0]);
        // The log is not cleared between skins, so one warning makes this check fail for the later
        // skins too; the first trace that fails names the skin to look at.
        EXPECT_EQ(Warnings(Log()), 0);
    }
    // Comparing the whole set catches a missing skin as well as a new one that is not listed here.
    EXPECT_EQ(skins, (std::set<std::string>{"AngelSkin", "AssassinSkin", "NormalSkin", "SamuraiSkin", "WizardSkin"}));
}

// Compares both readings with the loose definitions under "Items" index by index, so the order of
// the items has to agree as well as their contents.
TEST_F(CostumeContentTest, TheBundleHoldsTheItemDefinitionsWithPiecesThatAllExist) {
    using Items = std::vector<std::shared_ptr<InventoryItem>>;
    // The two ways the game reads the bundle: opened as a bundle, and by its resource path.
    const struct {
        // The name goes into the failure trace, so it is clear which of the two readings went
        // wrong.
        const char* name;
        Items (*load)();
    } readers[] = {
        {"opened as a bundle", &BundleItems},
        {"by its resource path", [] { return engine::Resources::LoadAll<InventoryItem>("bundles/items"); }},
    };
    using Field = std::string CostumeSet::*;
    // Pointers to members let one loop compare all the slots. A piece field added to CostumeSet is
    // not covered until it is listed here, and the same goes for the materials below.
    const Field pieces[] = {&CostumeSet::pieceForRightHand, &CostumeSet::pieceForRightShoulder, &CostumeSet::pieceForBack,
                            &CostumeSet::pieceForHead,      &CostumeSet::pieceForFace,          &CostumeSet::pieceForLeftHand,
                            &CostumeSet::pieceForLeftShoulder, &CostumeSet::pieceForLeftFoot,   &CostumeSet::pieceForRightFoot,
                            &CostumeSet::pieceForTube,      &CostumeSet::pieceForBody};
    const Field materials[] = {&CostumeSet::materialForBody, &CostumeSet::materialForFeet, &CostumeSet::materialForTube};

    const Items shipped = engine::Resources::LoadAll<InventoryItem>("Items");
    // The 22 are the 17 weapons and the five skins counted in the tests above.
    ASSERT_EQ(shipped.size(), 22u);
    for (const auto& reader : readers) {
        SCOPED_TRACE(reader.name);
        const Items bundled = reader.load();
        // Must stop the test on a mismatch, because the loop uses one index for both lists.
        ASSERT_EQ(bundled.size(), shipped.size());
        for (std::size_t i = 0; i < bundled.size(); ++i) {
            SCOPED_TRACE(shipped[i]->name);
            EXPECT_EQ(bundled[i]->name, shipped[i]->name);
            EXPECT_EQ(bundled[i]->ID, shipped[i]->ID);
            EXPECT_EQ(bundled[i]->tier, shipped[i]->tier);
            ASSERT_NE(shipped[i]->costumeSet, nullptr);
            ASSERT_NE(bundled[i]->costumeSet, nullptr);
            const CostumeSet& set = *bundled[i]->costumeSet;
            EXPECT_EQ(set.isFullSet, shipped[i]->costumeSet->isFullSet);
            for (Field piece : pieces) {
                EXPECT_EQ(set.*piece, (*shipped[i]->costumeSet).*piece);
                // An empty path means the set has nothing for that slot. A path that is given must
                // lead to a template that loads, so a misspelt name fails here instead of leaving
                // a part off the character in play.
                if (!(set.*piece).empty()) {
                    EXPECT_NE(engine::Resources::Load<engine::ObjectTemplate>(set.*piece), nullptr) << set.*piece;
                }
            }
            for (Field material : materials) {
                EXPECT_EQ(set.*material, (*shipped[i]->costumeSet).*material);
                if (!(set.*material).empty()) {
                    EXPECT_NE(engine::Resources::Load<engine::Material>(set.*material), nullptr) << set.*material;
                }
            }
        }
    }
}

TEST_F(CostumeContentTest, BundleReadersCloseTheBundleWhateverTheOutcome) {
    auto* object = Create("ItemManager");
    // The object stays inactive while the component is added, so the flag is already set when
    // activation makes the catalogue read its items.
    object->SetActive(false);
    auto* catalogue = object->AddComponent<ItemManager>();
    catalogue->useLocalAssetBundles = true;
    object->SetActive(true);
    EXPECT_EQ(catalogue->_items.size(), 22u);
    // The catalogue has its 22 items and yet holds no bundle, so the items must outlive the bundle
    // they came from.
    EXPECT_EQ(catalogue->_itemAssetBundle, nullptr);

    const auto rifle = AssetBundleLoader::LoadAssetFromBundle<UtilityItem>("RifleGun", "items");
    ASSERT_NE(rifle, nullptr);
    EXPECT_EQ(rifle->costumeSet->pieceForRightHand, "templates/costumes/guns/RifleGunPiece");
    // Asked for by its class it is still the one definition of that file.
    EXPECT_EQ(rifle, engine::Resources::Load<InventoryItem>("bundles/items/Weapons/RifleGun"));
    // A name that is not in the bundle and an asset of the wrong type both return null; the log
    // message is what tells the two apart.
    EXPECT_EQ(AssetBundleLoader::LoadAssetFromBundle<InventoryItem>("Weapons/NoSuchGun", "items"), nullptr);
    EXPECT_TRUE(Log().Contains("Failed to load Asset from bundle!"));
    // A costume item asked for as a utility item is there but is not of the asked type.
    EXPECT_EQ(AssetBundleLoader::LoadAssetFromBundle<UtilityItem>("NormalSkin", "items"), nullptr);
    EXPECT_TRUE(Log().Contains("Loaded asset is null!"));
    // None of the above left the bundle open.
    EXPECT_NE(engine::AssetBundle::LoadFromFile("items"), nullptr);
}

} // namespace
} // namespace Tallowick::Wrenfall
