/*
 * Measures small worlds built in code with the level-building helpers, reads ramp defaults and a
 * collider list from JSON, then drives the cutscene, weapon-unlock and coin components. The tests
 * send messages or call methods directly, let frames pass with Step, and read back fields, active
 * flags and log lines. The unlock counters are statics that outlive a test's world, so the fixture
 * resets them before and after a test; without that, a count of five crabs would leak into the
 * next one.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include "engine/content/ContentLoader.hpp"
#include "engine/content/Instantiate.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "levels/flow/CutsceneManager.hpp"
#include "levels/flow/Game.hpp"
#include "levels/flow/UnlockMethods.hpp"
#include "levels/flow/UnlockVariables.hpp"
#include "levels/hazards/BoxColliderListAsset.hpp"
#include "levels/hazards/PitManager.hpp"
#include "levels/hazards/PlatformManager.hpp"
#include "levels/hazards/RampManager.hpp"
#include "support/WorldFixture.hpp"

namespace leveldatatest {
namespace {

using engine::Vector3;
using namespace Tallowick::Wrenfall;

class LevelBuildingData : public support::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        UnlockVariables::ResetStatics();
    }
    void TearDown() override {
        UnlockVariables::ResetStatics();
        WorldFixture::TearDown();
    }

    // The box is centred on the position: {1, 2, 0} with size {2, 2, 2} spans {0, 1, -1} to {2, 3,
    // 1}. For a nested object, set the parent first, as the tests do, so that the position given
    // here is the one the object ends up with.
    engine::MeshRenderer* Box(engine::GameObject* object, Vector3 position, Vector3 size) {
        object->transform->SetPosition(position);
        auto* renderer = object->AddComponent<engine::MeshRenderer>();
        renderer->localSize = size;
        return renderer;
    }
    // The flag decides the state; the callers here pass false, so that a later active object was
    // switched on by the component under test.
    engine::GameObject* Shown(const char* name, bool active) {
        engine::GameObject* object = Create(name);
        object->SetActive(active);
        return object;
    }
};

// Corners are compared axis by axis with a small tolerance, since merging boxes can leave float
// rounding. Passing {} for both corners means a box of no size at the origin, which is how the
// helpers report that nothing draws.
void ExpectBox(const engine::Bounds& box, Vector3 min, Vector3 max) {
    EXPECT_NEAR(box.GetMin().x, min.x, 1e-5f);
    EXPECT_NEAR(box.GetMin().y, min.y, 1e-5f);
    EXPECT_NEAR(box.GetMin().z, min.z, 1e-5f);
    EXPECT_NEAR(box.GetMax().x, max.x, 1e-5f);
    EXPECT_NEAR(box.GetMax().y, max.y, 1e-5f);
    EXPECT_NEAR(box.GetMax().z, max.z, 1e-5f);
}

TEST_F(LevelBuildingData, EnclosingBoxIgnoresDisabledRenderersAndIsEmptyWithoutAny) {
    ExpectBox(PlatformManager::GetBounds({}), {}, {});

    // Were the disabled renderer counted, the box would run from 9 to 11 on x and y instead of
    // collapsing to the origin.
    engine::GameObject* hidden = Create("Hidden");
    Box(hidden, {10, 10, 0}, {2, 2, 2})->SetEnabled(false);
    ExpectBox(PlatformManager::GetBounds({hidden}), {}, {});
    ExpectBox(PitManager::GetBoundsOneObject(hidden), {}, {});

    // A nested child counts; the disabled one on the root does not.
    engine::GameObject* child = Create("Child");
    child->transform->SetParent(hidden->transform);
    Box(child, {1, 2, 0}, {2, 2, 2});
    ExpectBox(PitManager::GetBoundsOneObject(hidden), {0, 1, -1}, {2, 3, 1});

    // This box spans {-5, -2, -1} to {-3, 2, 1}. Joined with the child's {0, 1, -1} to {2, 3, 1},
    // the smaller minimum and larger maximum per axis give {-5, -2, -1} to {2, 3, 1}.
    engine::GameObject* other = Create("Other");
    Box(other, {-4, 0, 0}, {2, 4, 2});
    ExpectBox(PlatformManager::GetBounds({hidden, other}), {-5, -2, -1}, {2, 3, 1});
}

TEST_F(LevelBuildingData, MeasuringHelpersLogAsDesignersExpect) {
    engine::GameObject* ramp = Create("Ramp");
    Box(ramp, {0, 0, 0}, {2, 2, 2});
    ExpectBox(RampManager::GetBoundsOneObject(ramp), {-1, -1, -1}, {1, 1, 1});
    EXPECT_TRUE(Log().Contains("GetBoundsOneObject Function      RampTool"));
    EXPECT_TRUE(Log().Contains("Exiting GetBoundsOneObject Function      RampTool"));

    // The middle part's box is taken over its ancestors; the name is logged only when one draws.
    engine::GameObject* parent = Create("Run");
    Box(parent, {0, 4, 0}, {2, 2, 2});
    engine::GameObject* middle = Create("Middle 3");
    middle->transform->SetParent(parent->transform);
    // The middle part has no renderer of its own, so the result is the parent's box: centre y 4
    // and height 2 give 3 to 5.
    ExpectBox(PlatformManager::GetBoundsMiddleObject(middle), {-1, 3, -1}, {1, 5, 1});
    EXPECT_EQ(Log().Count("Middle 3"), 1);
    // With the parent's renderer off no ancestor draws: the box is empty, and the count staying at
    // 1 shows that this second call logged no name.
    parent->GetComponent<engine::MeshRenderer>()->SetEnabled(false);
    ExpectBox(PlatformManager::GetBoundsMiddleObject(middle), {}, {});
    EXPECT_EQ(Log().Count("Middle 3"), 1);

    // Despite the word in the log line, the call hands back the very object it was given.
    EXPECT_EQ(PlatformManager::GetPlatform(ramp), ramp);
    EXPECT_TRUE(Log().Contains("Duplicate : Ramp"));
}

TEST_F(LevelBuildingData, DefaultsAndAuthoredCollidersLoadFromContent) {
    // The values are read before a frame has run, so they are what the component holds on being
    // added and not something worked out in Start.
    auto* ramp = Create("Ramp")->AddComponent<RampManager>();
    EXPECT_EQ(ramp->incrementHeightValue, 5);
    EXPECT_EQ(ramp->layerNumber, 8);
    EXPECT_FLOAT_EQ(ramp->intersticeLength, 1.4f);
    EXPECT_FLOAT_EQ(ramp->pitLength, 5.0f);
    EXPECT_TRUE(ramp->m_AutomaticNumber);
    EXPECT_TRUE(ramp->editMode);
    EXPECT_FLOAT_EQ(ramp->rampPartOffsetX, 2.0f);
    EXPECT_FLOAT_EQ(ramp->rampPartOffsetY, 1.0f);

    const auto file = DataDir() / "Colliders.json";
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the loader opens it. The key has to match the field's spelling, m_BocColliderList.
    std::ofstream(file) << R"({"asset": "BoxColliderListAsset", "fields": {"m_BocColliderList": [
        {"center": [1, 2, 0], "size": [3, 1, 1], "instanceID": 42, "hasDoubleCollider": true}]}})";
    // The cast gives null for an asset of another type, and the assertion below stops the test
    // before such a pointer is used.
    auto asset = std::dynamic_pointer_cast<BoxColliderListAsset>(engine::ContentLoader::LoadDataAssetFile(file));
    ASSERT_TRUE(asset);
    ASSERT_EQ(asset->m_BocColliderList.size(), 1u);
    EXPECT_EQ(asset->m_BocColliderList[0].instanceID, 42);
    EXPECT_TRUE(asset->m_BocColliderList[0].hasDoubleCollider);
    EXPECT_FLOAT_EQ(asset->m_BocColliderList[0].size.x, 3.0f);
}

TEST_F(LevelBuildingData, ThreeClicksUnlockTheSecondCutsceneAndLogOnce) {
    engine::GameObject* root = Create("Cutscenes");
    auto* cutscenes = root->AddComponent<CutsceneManager>();
    cutscenes->test_cutscene = Shown("Test", false);
    cutscenes->test_cutscene_texture = Shown("Test texture", false);
    cutscenes->unlocked_cutscene = Shown("Unlocked", false);
    cutscenes->unlocked_cutscene_texture = Shown("Unlocked texture", false);
    engine::GameObject* unlocked = cutscenes->unlocked_cutscene.Get();
    Step();
    EXPECT_EQ(cutscenes->cutscenes, (std::vector<int>{0, 1}));
    EXPECT_TRUE(cutscenes->test_cutscene->IsActiveSelf());
    EXPECT_FALSE(unlocked->IsActiveSelf());

    // The clicks arrive before a frame runs, and three frames follow. A log count of exactly 1
    // afterwards shows that the unlock happens once and is not repeated frame after frame.
    for (int i = 0; i < 3; ++i) root->SendMessage("Click");
    Step(3);
    EXPECT_TRUE(cutscenes->cutscene_unlocked);
    EXPECT_FALSE(cutscenes->test_cutscene);
    EXPECT_TRUE(unlocked->IsActiveSelf());
    EXPECT_EQ(Log().Count("Testing Cutscene has been Unlocked!"), 1);

    root->SendMessage("Click");
    root->SendMessage("Click");
    // Five clicks have been sent by now while the parameter reads 4, so it can't be used as a
    // plain click count.
    EXPECT_EQ(cutscenes->unlockParameter, 4);
    Step(2);
    EXPECT_EQ(Log().Count("Testing Cutscene has been Unlocked!"), 1);
}

TEST_F(LevelBuildingData, TestingUnlocksTheShotgunOnceAtFiveCrabs) {
    engine::GameObject* window = Shown("Unlocked shotgun", false);
    auto* methods = Create("Unlocks")->AddComponent<UnlockMethods>();
    // The three lists run in parallel: slot 0 of each one belongs to the shotgun.
    methods->UnlockedWeapon = {window};
    methods->Unlocked = {false};
    methods->WeaponVariableTracking = {0};
    engine::GameObject* buttonObject = Create("Shotgun button");
    auto* button = buttonObject->AddComponent<engine::Button>();
    button->interactable = false;
    auto* variables = Create("Variables")->AddComponent<UnlockVariables>();
    variables->WeaponButtons = {buttonObject};
    EXPECT_EQ(methods->Instance.Get(), methods);

    // The message raises the static count at once. The tracking slot, the unlock flag and the
    // window follow within the next frame, and the button, which the other component holds, is
    // checked a frame later, so the test doesn't depend on which of the two updates first.
    variables->gameObject->SendMessage("Testing");
    EXPECT_EQ(UnlockVariables::CrabsKilled, 5);
    Step();
    EXPECT_EQ(methods->WeaponVariableTracking[0], 5);
    EXPECT_EQ(UnlockVariables::ShotgunUnlocked, 1);
    EXPECT_TRUE(window->IsActiveSelf());
    Step();
    EXPECT_TRUE(button->interactable);

    // A second call leaves the count at 5 instead of adding to it.
    variables->Testing();
    EXPECT_EQ(UnlockVariables::CrabsKilled, 5);

    methods->gameObject->SendMessage("ShotgunUnlockedFunc");
    EXPECT_FALSE(window->IsActiveSelf());
    // A copy carries the packed flags over.
    EXPECT_EQ(engine::Instantiate(methods)->Unlocked, std::vector<bool>{true});
    // The crab count is still 5 here, so this frame proves that a window closed once isn't opened
    // again, even with the copy alive beside the original.
    Step();
    EXPECT_FALSE(window->IsActiveSelf());
}

TEST_F(LevelBuildingData, TheFirstWalletStaysAndShowsItsCoins) {
    auto* label = Create("Coins label")->AddComponent<engine::Text>();
    engine::GameObject* first = Create("Wallet");
    auto* wallet = first->AddComponent<Game>();
    wallet->Coins = 30;
    wallet->allCoinsUIText = {label};
    Step();
    EXPECT_EQ(Game::Instance(), wallet);
    EXPECT_EQ(label->text, "30");

    // The price may equal the balance: 30 coins pay for 30 but not for 31.
    EXPECT_TRUE(wallet->HasEnoughCoins(30));
    EXPECT_FALSE(wallet->HasEnoughCoins(31));
    wallet->UseCoins(12);
    wallet->UpdateAllCoinsUIText();
    EXPECT_EQ(label->text, "18");

    // A Ref turns empty when its object is destroyed, so the check below can ask about the second
    // wallet without touching a dead pointer.
    engine::Ref<engine::GameObject> second = Create("Second wallet");
    second->AddComponent<Game>();
    Step();
    EXPECT_FALSE(second);
    EXPECT_EQ(Game::Instance(), wallet);

    const Game stored("a", 2, "c", "d");
    EXPECT_EQ(stored.v2, 2);
    EXPECT_EQ(stored.v4, "d");
}

} // namespace
} // namespace leveldatatest
