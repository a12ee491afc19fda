/*
 * Plays a level with a flag in it, moves the player onto the flag and checks what the touch sets
 * off: rating, unlocking, victory screen, HUD, and the coins gained since the level began.
 * PlayLevelOne builds the whole scene and Touch makes one contact, so a test usually calls the
 * first, adjusts a value, then calls the second. Variations cover an inactive screen holder, the
 * final level, a wrong tag, a missing currency manager and a lost backend answer.
 */
#include <gtest/gtest.h>

#include "FlowAnimators.hpp"
#include "LevelLoaderFixture.hpp"
#include "account/CacheManager.hpp"
#include "account/CurrencyManager.hpp"
#include "account/SyncDataManager.hpp"
#include "core/player/PlayerController.hpp"
#include "engine/LayerMask.hpp"
#include "engine/physics2d/BoxCollider2D.hpp"
#include "engine/physics2d/Physics2D.hpp"
#include "engine/physics2d/Rigidbody2D.hpp"
#include "levels/flow/FlagPole_Temp.hpp"

namespace {

using namespace flowtest;

// Level 1 of 1, 2, 3 is being played; the flag stands at x = 10 and the
// player at the start, away from it.
class FlagPole_TempTest : public LevelLoaderFixture {
protected:
    void SetUp() override {
        LevelLoaderFixture::SetUp();
        engine::Physics2D::ResetSettings();
    }

    // Builds the menu, starts level 1, then adds the currency manager, screens, player and flag.
    // The coins are set before the flag's first frame because the flag notes the starting amount
    // there, and later gains are measured against it. The closing Step(1) runs that first frame,
    // so tests may change coins or flag fields afterwards.
    void PlayLevelOne(bool victoryHolderActive = true, bool withCurrency = true, float startCoins = 150.0f) {
        BuildMenu();
        UseLevels({1, 2, 3});
        Play(1);
        if (withCurrency) {
            currency = game->gameObject->AddComponent<CurrencyManager>();
            currency->SetCoins(startCoins);
        }
        // The victory screen hangs under a holder so that a test can switch the holder off while
        // the screen's own active flag is tracked separately.
        engine::GameObject* holder = Create("End Screen Victory");
        game->_victoryScreen = Create("Victory screen");
        game->_victoryScreen->transform->SetParent(holder->transform, false);
        game->_victoryScreen->SetActive(false);
        AddTriggerAnimator(game->_victoryScreen.Get(), {"Show"});
        holder->SetActive(victoryHolderActive);
        canvas->demoPopup = Create("Demo popup");
        AddTriggerAnimator(canvas->demoPopup.Get(), {"On", "Off"});

        engine::GameObject* playerObject = Create("Player2D");
        playerObject->tag = "Player";
        playerObject->layer = engine::LayerMask::NameToLayer("PlayerObject");
        // A kinematic body is not pulled by gravity, so the player stays exactly where Touch puts
        // it.
        playerObject->AddComponent<engine::Rigidbody2D>()->bodyType = engine::RigidbodyType2D::Kinematic;
        playerObject->AddComponent<engine::BoxCollider2D>()->size = {0.8f, 1.8f};
        player = playerObject->AddComponent<PlayerController>();

        engine::GameObject* flagObject = Create("FlagpoleTemp");
        flagObject->transform->SetPosition({10.0f, 0.0f, 0.0f});
        auto* box = flagObject->AddComponent<engine::BoxCollider2D>();
        box->isTrigger = true;
        box->size = {1.0f, 4.0f};
        flag = flagObject->AddComponent<FlagPole_Temp>();
        Step(1);
    }

    // Puts `object` on the flag for one physics step, then takes it away again.
    void Touch(engine::GameObject* object) {
        object->transform->SetPosition({10.0f, 0.0f, 0.0f});
        StepFixed();
        // The flag's box spans x = 9.5 to 10.5, so at -10 the contact has ended and a later Touch
        // counts as a new entry.
        object->transform->SetPosition({-10.0f, 0.0f, 0.0f});
        StepFixed();
    }
    Rating RatingOf(int id) { return (*levels)[id]->GetRating(); }

    // Stays null when PlayLevelOne is called with withCurrency = false.
    engine::Ref<CurrencyManager> currency;
    engine::Ref<PlayerController> player;
    engine::Ref<FlagPole_Temp> flag;
};

TEST_F(FlagPole_TempTest, TheFirstTouchCompletesWithThreeStarsUnlocksTheNextAndShowsTheVictory) {
    PlayLevelOne();
    Touch(player->gameObject);
    EXPECT_TRUE(flag->HasPlayerTouchedFlag());
    EXPECT_TRUE(player->isSleeping);
    EXPECT_EQ(RatingOf(1), Rating::Three);
    EXPECT_TRUE((*levels)[2]->GetUnlocked());
    EXPECT_FALSE((*levels)[3]->GetUnlocked());
    EXPECT_TRUE(game->_victoryScreen->IsActiveSelf());
    EXPECT_TRUE(TriggerSet(game->_victoryScreen.Get(), "Show"));
    EXPECT_FALSE(game->_HUD->IsActiveSelf());
    EXPECT_FALSE(player->GetComponent<engine::BoxCollider2D>()->IsEnabled());
    EXPECT_EQ(loader->GetCurrentSceneType(), Enumerators::SceneType::LEVEL) << "the victory screen offers the way on";

    // The player's box is off now; even with it on, a second touch pays nothing out again.
    player->EnableBoxCollider();
    // This log line marks a completion being saved. Its count is taken before the second touch,
    // and the rating is lowered to One, so a repeated completion would show up as an extra line or
    // as a return to Three.
    const int completions = Log().Count("On Destory got called! to Save data");
    (*levels)[1]->SetRating(Rating::One);
    Touch(player->gameObject);
    EXPECT_EQ(Log().Count("On Destory got called! to Save data"), completions);
    EXPECT_EQ(RatingOf(1), Rating::One);
}

TEST_F(FlagPole_TempTest, WithoutAnActiveVictoryHolderThePlayerSleepsWithTheHudStillOn) {
    // With the holder off, the screen could not be seen even if it were activated. The level is
    // still rated, but the HUD and the player's box are left as they were.
    PlayLevelOne(false);
    Touch(player->gameObject);
    EXPECT_TRUE(player->isSleeping);
    EXPECT_EQ(RatingOf(1), Rating::Three);
    EXPECT_FALSE(game->_victoryScreen->IsActiveSelf());
    EXPECT_TRUE(game->_HUD->IsActiveSelf());
    EXPECT_TRUE(player->GetComponent<engine::BoxCollider2D>()->IsEnabled());
}

TEST_F(FlagPole_TempTest, OnTheFinalLevelTheDemoPopUpShowsAndTheMenuComesBack) {
    PlayLevelOne();
    // Set after the flag's first frame and still honoured, because the flag looks at it when
    // touched.
    flag->isFinalLevel = true;
    Touch(player->gameObject);
    EXPECT_TRUE(TriggerSet(canvas->demoPopup.Get(), "On"));
    EXPECT_FALSE(TriggerSet(canvas->demoPopup.Get(), "Off"));
    EXPECT_FALSE(game->_victoryScreen->IsActiveSelf());
    EXPECT_EQ(loader->GetCurrentSceneType(), Enumerators::SceneType::MENU);
    EXPECT_TRUE(menuUI->IsActiveSelf());
    // The loader reports the menu at once, while the level's scene needs a few more frames to
    // unload.
    Step(3);
    EXPECT_FALSE(Loaded("Level 1"));
}

TEST_F(FlagPole_TempTest, OnlyThePlayersTagCounts) {
    PlayLevelOne();
    engine::GameObject* crate = Create("Crate");
    // The crate has a kinematic body and a box as the player does, so its being ignored cannot be
    // put down to missing physics parts.
    crate->AddComponent<engine::Rigidbody2D>()->bodyType = engine::RigidbodyType2D::Kinematic;
    crate->AddComponent<engine::BoxCollider2D>();
    Touch(crate);
    EXPECT_FALSE(flag->HasPlayerTouchedFlag());
    EXPECT_EQ(RatingOf(1), Rating::None);
}

TEST_F(FlagPole_TempTest, NoGainNoUploadButTheIdleIncomeStopsAllTheSame) {
    // The coins are not changed after the start, so the gain is 150 - 150 = 0 and nothing is
    // uploaded.
    PlayLevelOne(true, true, 150.0f);
    EXPECT_FLOAT_EQ(flag->coinCountWhenGameStarts, 150.0f);
    Touch(player->gameObject);
    EXPECT_TRUE(Log().Contains("gained coin count is 0"));
    EXPECT_FLOAT_EQ(currency->gainedCoins, 0.0f);
    EXPECT_FALSE(Log().Contains("Uploading Currency"));
    EXPECT_FALSE(currency->Enabled);
}

TEST_F(FlagPole_TempTest, CoinsGainedInTheLevelGoToTheUpload) {
    PlayLevelOne(true, true, 100.0f);
    // The gain is the current amount less the one noted at the start: 137.5 - 100 = 37.5.
    currency->SetCoins(137.5f);
    Touch(player->gameObject);
    EXPECT_TRUE(Log().Contains("gained coin count is 37.5"));
    EXPECT_FLOAT_EQ(currency->gainedCoins, 37.5f);
    // The upload is asked for; without a record store here it reports that it cannot go.
    EXPECT_EQ(Log().Count("Uploading Currency"), 1);
    EXPECT_FALSE(currency->Enabled);
}

// The level's gain goes to the backend as one queued change and is confirmed
// there; a lost answer sends it again and the backend still counts it once.
TEST_F(FlagPole_TempTest, ALevelsCoinsReachTheBackendThroughTheQueueOnce) {
    // The client count, the backend balance and the starting coins all agree on 100, so the only
    // difference to send is the level's own gain.
    RecordLoaded(Progress("1"), Progress("0"));
    store->ClientCoinCounts = 100;
    backend.SetBalance("CN", 100);
    PlayLevelOne(true, true, 100.0f);
    currency->SetCoins(137.5f);
    // While holding, the backend applies a change but keeps back its answer, so the journal entry
    // stays open although the balance has already moved.
    backend.SetHolding(true);
    Touch(player->gameObject);
    Step(2);
    const auto coinChanges = [] {
        int count = 0;
        // The comparison adds 1 for a match and 0 otherwise. The amount is 37 because only the
        // whole part of the 37.5 gained is sent.
        for (const auto& entry : CacheManager::OpenEntries()) count += entry.currency == "CN" && entry.amount == 37;
        return count;
    };
    ASSERT_EQ(coinChanges(), 1) << "the whole coins wait in the journal beside the progress";
    EXPECT_EQ(backend.Balance("CN"), 137) << "applied, its answer held";

    // Throwing the answer away leaves the client unable to tell that its change arrived, so the
    // next sync sends it again. Counted twice, the balance would be 137 + 37 = 174.
    backend.DropHeld();
    backend.SetHolding(false);
    SyncDataManager::SyncAll();
    Step(3);
    EXPECT_EQ(coinChanges(), 0);
    EXPECT_EQ(backend.Balance("CN"), 137) << "the replay is not counted twice";
}

TEST_F(FlagPole_TempTest, WithoutACurrencyManagerTheLevelStillCompletes) {
    // Without the manager there is no coin gain to work out or save, yet the rating and the
    // victory screen do not depend on it.
    PlayLevelOne(true, false);
    Touch(player->gameObject);
    EXPECT_TRUE(Log().Contains("the currency manager is missing"));
    EXPECT_FALSE(Log().Contains("On Destory got called! to Save data"));
    EXPECT_EQ(RatingOf(1), Rating::Three);
    EXPECT_TRUE(game->_victoryScreen->IsActiveSelf());
}

} // namespace
