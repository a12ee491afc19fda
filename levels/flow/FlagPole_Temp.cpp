/*
 * Turns the player's first contact with the flag's trigger into the end of the level. Start
 * records the coin balance; the trigger handler later puts the player to sleep, completes the
 * current level, moves on to the closing screen or the menu, and ends by saving the coins. The
 * gain is measured against the balance recorded in Start, so that hook has to run before the
 * touch.
 */
#include "levels/flow/FlagPole_Temp.hpp"

#include "account/CurrencyManager.hpp"
#include "account/SyncDataManager.hpp"
#include "core/player/PlayerController.hpp"
#include "engine/Debug.hpp"
#include "engine/GameObject.hpp"
#include "engine/NumberText.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "engine/physics2d/Collider2D.hpp"
#include "levels/flow/GameManager.hpp"
#include "levels/flow/GamePlayUI.hpp"
#include "levels/flow/LevelLoader.hpp"

namespace Tallowick::Wrenfall {

using engine::Debug;

namespace {
const auto registration = engine::Register<FlagPole_Temp>("FlagPole_Temp")
                              .Field("isFinalLevel", &FlagPole_Temp::isFinalLevel)
                              .Field("coinCountWhenGameStarts", &FlagPole_Temp::coinCountWhenGameStarts);

CurrencyManager* GameCurrency() {
    GameManager* manager = GameManager::Instance();
    return manager ? manager->GetComponent<CurrencyManager>() : nullptr;
}
} // namespace

void FlagPole_Temp::Start() {
    // Without a currency manager the baseline keeps its authored or default value.
    if (CurrencyManager* currency = GameCurrency()) coinCountWhenGameStarts = currency->GetCoins();
}

void FlagPole_Temp::OnTriggerEnter2D(engine::Collider2D& other) {
    // Only the first touch counts: later contacts would pay out and upload again.
    if (hasPlayerTouchedFlag || !other.CompareTag("Player")) return;
    // Set before the steps below, so a contact raised while they run is already turned away.
    hasPlayerTouchedFlag = true;
    if (auto* player = other.GetComponent<PlayerController>()) player->Sleep();

    LevelLoader* loader = LevelLoader::Instance();
    if (!loader) {
        Debug::LogError("FlagPole_Temp: no level loader to complete the level with");
    } else if (const std::shared_ptr<Level>& level = loader->GetCurrentLevel()) {
        loader->CompleteLevel(level->GetID(), Enumerators::LevelRating::Three);
    } else {
        Debug::LogError("FlagPole_Temp: no current level to complete");
    }

    if (isFinalLevel) {
        if (auto* canvas = FindObjectOfType<GamePlayUI>()) canvas->DemoCompleted();
        if (loader) loader->LoadMainMenu(true);
    } else if (GameManager* manager = GameManager::Instance()) {
        manager->LevelEndScreen();
    }
    // Runs last, and also when the loader or the level was missing above.
    SaveCoinData();
}

void FlagPole_Temp::SaveCoinData() {
    CurrencyManager* currency = GameCurrency();
    if (!currency) {
        Debug::Log("FlagPole_Temp: the currency manager is missing; the level's coins are not saved");
        return;
    }
    Debug::Log("On Destory got called! to Save data");
    // With 120 coins at Start and 150 now, the gain is 30 and is uploaded; with 100 now it is -20
    // and the upload is skipped.
    const float gain = currency->GetCoins() - coinCountWhenGameStarts;
    Debug::Log("gained coin count is " + engine::NumberText::ToString(gain));
    if (gain > 0.0f) {
        // UploadCurrency is passed no amount, so the gain is put on the manager before the call.
        currency->gainedCoins = gain;
        SyncDataManager::UploadCurrency();
    }
    currency->Enabled = false;
}

} // namespace Tallowick::Wrenfall
