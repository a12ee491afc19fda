/*
 * Turns button presses into scene loads and moves the level pointers along with them. A choice is
 * parsed from button text into _nextLevel; LoadNextLevelAsync loads that scene and leaves the
 * switch to its completion callback, where OnLevelLoaded shifts next to current and current to
 * old, then quiets and unloads the old scene. CONTINUE and RETRY join the same route after picking
 * the next level themselves. CompleteLevel and RefreshLevelMap carry ratings and unlock flags from
 * the list in LevelSaveData to the map.
 */
#include "levels/flow/LevelLoader.hpp"

#include <charconv>
#include <stdexcept>
#include <string_view>

#include "account/SyncDataManager.hpp"
#include "core/common/Log.hpp"
#include "engine/GameObject.hpp"
#include "engine/ReferenceException.hpp"
#include "engine/Scene.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "engine/render/Camera.hpp"
#include "engine/scene/SceneManager.hpp"
#include "levels/flow/GameManager.hpp"
#include "levels/flow/GamePlayUI.hpp"
#include "levels/flow/LevelSaveData.hpp"
#include "levels/flow/LevelSelectManager.hpp"
#include "levels/flow/LoadingScreen.hpp"

namespace Tallowick::Wrenfall {

using engine::AsyncOperation;
using engine::LoadSceneMode;
using engine::SceneManager;

namespace {
const auto registration = engine::Register<LevelLoader>("LevelLoader")
                              .Field("loadingScreen", &LevelLoader::loadingScreen)
                              .Field("menuUI", &LevelLoader::menuUI)
                              .Field("levelMap", &LevelLoader::levelMap)
                              .Field("menuCamera", &LevelLoader::menuCamera)
                              .Field("mainMenuName", &LevelLoader::mainMenuName);

void Write(const std::string& message) { Log::Write(message, LevelLoader::LogColour); }

std::string NameOf(const std::shared_ptr<Level>& level) { return level ? level->ToString() : "no level"; }

// Cuts at each single space and keeps empty pieces: "Level 3" gives "Level" and "3", a doubled
// space gives an empty piece between them, and text without a space comes back whole, so the
// result always has at least one piece.
std::vector<std::string> SplitAtSpaces(const std::string& text) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (std::size_t space; (space = text.find(' ', start)) != std::string::npos; start = space + 1) {
        pieces.push_back(text.substr(start, space - start));
    }
    pieces.push_back(text.substr(start));
    return pieces;
}

int ParseLevelNumber(const std::string& piece) {
    int value = 0;
    const char* end = piece.data() + piece.size();
    auto [stop, error] = std::from_chars(piece.data(), end, value);
    // from_chars accepts no leading space or plus sign and reports overflow through error;
    // comparing stop with end also turns away trailing text, so "3a" fails although 3 was read.
    if (piece.empty() || error != std::errc() || stop != end) {
        throw std::invalid_argument("'" + piece + "' is not a level number");
    }
    return value;
}
} // namespace

LevelLoader* LevelLoader::Instance() { return instance_.Get(); }

void LevelLoader::Awake() {
    // Registered first: a copy that destroys itself still answers the check of its authored calls.
    RegisterOperation("BTN_ACTION_PLAY", [this] { BTN_ACTION_PLAY(); });
    RegisterOperation("BTN_ACTION_CONTINUE", [this] { BTN_ACTION_CONTINUE(); });
    RegisterOperation("BTN_ACTION_RETRY", [this] { BTN_ACTION_RETRY(); });
    RegisterOperation("UpdateSceneIndex", [this](std::string levelName) { UpdateSceneIndex(levelName); });
    RegisterOperation("LoadNextLevel", [this] { LoadNextLevel(); });
    RegisterOperation("LoadSpecificScene", [this](std::string sceneName) { LoadSpecificScene(sceneName); });
    // A second loader removes its whole game object and leaves instance_ with the first.
    if (instance_ && instance_.Get() != this) {
        Destroy(gameObject);
        return;
    }
    instance_ = this;
}

void LevelLoader::Start() {
    // A single-mode load replaces the scenes around it, and the loader has to outlive that to hide
    // the overlay and keep its level pointers.
    DontDestroyOnLoad(gameObject);
    if (LevelSaveData* data = LevelSaveData::Instance()) {
        // Unlocked before the refresh below, which skips locked levels and would otherwise pass
        // over level 1.
        if (auto first = (*data)[1]) first->SetUnlocked(true);
    }
    RefreshLevelMap();
}

bool LevelLoader::IsLoadingScreenActive() const { return loadingScreen && loadingScreen->gameObject->IsActiveSelf(); }

void LevelLoader::SetCurrentLevel(std::shared_ptr<Level> level) {
    // The current level is moved out before it is overwritten. The argument is taken by value, so
    // OnLevelLoaded can pass _nextLevel itself and still have it cleared here. Going from 1 to 2
    // leaves old 1, current 2 and no next.
    _oldLevel = std::move(_currentLevel);
    _nextLevel = nullptr;
    _currentLevel = std::move(level);
}

// ---------------------------------------------------------------- buttons

void LevelLoader::UpdateSceneIndex(const std::string& levelName) {
    Write("Clicked on button [" + levelName + "]");
    const std::vector<std::string> pieces = SplitAtSpaces(levelName);
    if (pieces.size() < 2) {
        throw engine::ReferenceException(
            "'levelName' has to follow the level name pattern: 'Level <ID>'. Make "
            "sure your buttons are adjusted correctly.");
    }
    SetNextLevelID(ParseLevelNumber(pieces[1]));
}

void LevelLoader::BTN_ACTION_PLAY() {
    Write("Clicked PLAY");
    // The menu stays up until there is a level to go to.
    if (!_nextLevel) {
        Write("No level chosen to play");
        return;
    }
    if (menuUI) menuUI->SetActive(false);
    if (levelMap) levelMap->gameObject->SetActive(false);
    StartCoroutine(LoadNextLevelAsync());
}

void LevelLoader::BTN_ACTION_CONTINUE() {
    Write("Clicked PLAY");
    if (!_currentLevel) {
        Write("No current level to continue from");
        return;
    }
    if (menuUI) menuUI->SetActive(false);
    LevelSaveData* data = LevelSaveData::Instance();
    // Next takes the first higher ID, so gaps in the numbering are stepped over; after the last
    // level, or without save data, there is none and the menu comes back instead.
    std::shared_ptr<Level> next = data ? data->Next(_currentLevel->GetID()) : nullptr;
    if (next) {
        SetNextLevelID(next->GetID());
        StartCoroutine(LoadNextLevelAsync());
    } else {
        LoadMainMenu(true);
    }
}

void LevelLoader::BTN_ACTION_RETRY() {
    Write("Clicked PLAY");
    if (!_currentLevel) {
        Write("No current level to retry");
        return;
    }
    // The retried level ends up as both old and current, which a pointer comparison alone would
    // read as nothing to unload; the flag makes PreviousLevelGoes answer true all the same.
    retryAction = true;
    SetNextLevelID(_currentLevel->GetID());
    _oldLevel = _currentLevel;
    StartCoroutine(LoadNextLevelAsync());
}

void LevelLoader::SetNextLevelID(int ID) {
    Write("Setting next level ID to " + std::to_string(ID));
    LevelSaveData* data = LevelSaveData::Instance();
    // An unknown ID clears the earlier choice, so PLAY then stops at its check instead of loading
    // a level chosen before.
    _nextLevel = data ? (*data)[ID] : nullptr;
}

// ---------------------------------------------------------------- level load

void LevelLoader::LoadNextLevel() { StartCoroutine(LoadNextLevelAsync()); }

engine::Routine LevelLoader::LoadNextLevelAsync() {
    Write("[LevelLoader] LoadNextLevelAsync()");
    if (_startedLoadingScene && !_nextLevel) co_return;
    if (!_nextLevel) {
        Write("[LevelLoader] No next level to load");
        co_return;
    }
    _startedLoadingScene = true;
    if (loadingScreen) loadingScreen->Show();
    const std::string sceneName = _nextLevel->ToString();
    Write("[LevelLoader] Loading " + sceneName);

    std::shared_ptr<AsyncOperation> load = SceneManager::LoadSceneAsync(sceneName, LoadSceneMode::Additive);
    // The HUD goes off before the completion callback can run: its ShowUI is
    // then the last word, so play starts with the HUD up.
    if (GamePlayUI* canvas = GamePlayUI::Instance()) canvas->HideHUD();
    // Held through a Ref and tested on arrival, so a completion that comes after the loader is
    // gone does nothing.
    engine::Ref<LevelLoader> self(this);
    load->OnCompleted([self, sceneName](AsyncOperation& done) {
        if (!self) return;
        if (done.HasFailed()) {
            self->OnLevelLoadFailed(sceneName);
        } else {
            self->OnLevelLoaded();
        }
    });
    // The loop only moves the bar, since the switch to the new level happens in the callback. A
    // progress of 0.45 shows as 0.5, and 0.9 shows as full.
    while (!load->IsDone()) {
        if (loadingScreen) loadingScreen->SetProgress(AdditiveLoadProgress(load->GetProgress()));
        co_yield nullptr;
    }
}

void LevelLoader::OnLevelLoaded() {
    _startedLoadingScene = false;
    if (loadingScreen) loadingScreen->Hide();
    SetCurrentSceneType(SceneType::LEVEL);
    // Has to come before the quieting and the unload, which both compare _oldLevel with
    // _currentLevel.
    SetCurrentLevel(_nextLevel);
    // Quieted before the unload starts, because the unload clears retryAction, and that flag
    // decides here whether a retried level's older copy goes.
    QuietPreviousLevel();
    StartCoroutine(UnloadPreviousLevel());
    Write("[LevelLoader] Loaded " + NameOf(_currentLevel));
    if (menuCamera) menuCamera->gameObject->SetActive(false);
    if (GameManager* game = GameManager::Instance()) {
        game->UnpauseGame();
    } else {
        Write("[LevelLoader] No GameManager to start play");
    }
    if (GamePlayUI* canvas = GamePlayUI::Instance()) {
        canvas->ShowUI();
    } else {
        Write("[LevelLoader] No GamePlayUI to show");
    }
}

void LevelLoader::OnLevelLoadFailed(const std::string& sceneName) {
    // Without this the overlay would stay up for good.
    if (loadingScreen) loadingScreen->Hide();
    _startedLoadingScene = false;
    Log::WriteError("[LevelLoader] Could not load " + sceneName + "; back to the menu", LogColour);
    LoadMainMenu(false);
}

// Compares records, not IDs. On the first load there is no old level and nothing goes; from 1 to 2
// the records differ and 1 goes; a RETRY of 2 has the same record on both sides and goes by the
// flag.
bool LevelLoader::PreviousLevelGoes() const { return _oldLevel && (_oldLevel != _currentLevel || retryAction); }

void LevelLoader::QuietPreviousLevel() {
    if (!PreviousLevelGoes()) return;
    // By name the older copy, the one the unload takes.
    engine::Scene* scene = SceneManager::GetSceneByName(_oldLevel->ToString());
    if (!scene) return;
    for (engine::GameObject* root : scene->GetRootGameObjects()) root->SetActive(false);
}

engine::Routine LevelLoader::UnloadPreviousLevel() {
    if (!_oldLevel) {
        retryAction = false;
        co_return;
    }
    if (!PreviousLevelGoes()) co_return;
    const std::string sceneName = _oldLevel->ToString();
    Write("[LevelLoader] Unloading " + sceneName);
    // By name the older copy goes, which after RETRY is the one played before.
    std::shared_ptr<AsyncOperation> unload = SceneManager::UnloadSceneAsync(sceneName);
    while (!unload->IsDone()) {
        if (loadingScreen) loadingScreen->SetProgress(SingleLoadProgress(unload->GetProgress()));
        co_yield nullptr;
    }
    retryAction = false;
}

// ---------------------------------------------------------------- other loads

void LevelLoader::LoadSpecificScene(const std::string& sceneName) { StartCoroutine(Load(sceneName, true)); }

// The name is taken by value because the routine resumes after its caller has returned, when a
// reference to the caller's string could dangle.
engine::Routine LevelLoader::Load(std::string sceneName, bool unloadPreviousScene) {
    if (loadingScreen) loadingScreen->Show();
    if (unloadPreviousScene) StartCoroutine(UnloadPreviousLevel());
    std::shared_ptr<AsyncOperation> load = SceneManager::LoadSceneAsync(sceneName, LoadSceneMode::Single);
    while (!load->IsDone()) {
        if (loadingScreen) loadingScreen->SetProgress(SingleLoadProgress(load->GetProgress()));
        co_yield nullptr;
    }
    if (loadingScreen) loadingScreen->Hide();
}

void LevelLoader::LoadMainMenu(bool unloadPreviousScene) {
    // No menu scene is loaded here: the menu objects that PLAY and OnLevelLoaded switched off are
    // switched on again, and missing ones are skipped.
    if (GamePlayUI* canvas = GamePlayUI::Instance()) canvas->HideHUD();
    SetCurrentSceneType(SceneType::MENU);
    if (menuUI) menuUI->SetActive(true);
    if (menuCamera) menuCamera->gameObject->SetActive(true);
    if (levelMap) levelMap->gameObject->SetActive(true);
    if (!unloadPreviousScene) return;
    if (!_currentLevel) {
        Write("[LevelLoader] No current level to unload");
        return;
    }
    StartCoroutine(UnloadSpecificScene(_currentLevel->ToString()));
}

engine::Routine LevelLoader::UnloadSpecificScene(std::string sceneName) {
    // After a restart's single-mode load the level is the only scene, which
    // cannot be unloaded: the menu scene comes back first.
    engine::Scene* scene = SceneManager::GetSceneByName(sceneName);
    // With another scene still loaded beside the level the count is at least 2, and this step is
    // skipped.
    if (scene && SceneManager::SceneCount() == 1) {
        Write("[LevelLoader] Loading " + mainMenuName + " beside " + sceneName);
        SceneManager::LoadScene(mainMenuName, LoadSceneMode::Additive);
    }
    Write("[LevelLoader] Unloading " + sceneName);
    std::shared_ptr<AsyncOperation> unload = SceneManager::UnloadSceneAsync(sceneName);
    while (!unload->IsDone()) co_yield nullptr;
}

// ---------------------------------------------------------------- progress

void LevelLoader::CompleteLevel(int levelID, LevelRating levelRating) {
    LevelSaveData* data = LevelSaveData::Instance();
    std::shared_ptr<Level> level = data ? (*data)[levelID] : nullptr;
    if (!level) {
        Write("[LevelLoader] No level " + std::to_string(levelID) + " to complete");
        return;
    }
    // Stored before the map is told, because OnLevelComplete reads the rating back from this
    // record. data cannot be null here, as level came out of it.
    level->SetRating(levelRating);
    std::shared_ptr<Level> next = data->Next(levelID);
    if (levelMap) levelMap->OnLevelComplete(levelID);
    if (!next) {
        SyncDataManager::UploadLevelCompleteProgress(levelID);
        return;
    }
    if (levelMap) {
        // UnlockLevel sets the record's flag as well as the button; without a map the flag alone
        // is set.
        levelMap->UnlockLevel(next->GetID());
    } else {
        next->SetUnlocked(true);
    }
    SyncDataManager::UploadLevelCompleteProgress(levelID);
    // The progress strings are by position: once renumbered, levelID + 1 is the next level.
    SyncDataManager::UploadeLevelUnlockProgress(levelID + 1);
}

void LevelLoader::RefreshLevelMap() {
    LevelSaveData* data = LevelSaveData::Instance();
    if (!data || !levelMap) return;
    const std::vector<std::shared_ptr<Level>> levels = data->Levels;
    for (const auto& level : levels) {
        if (!level || !level->GetUnlocked()) continue;
        // Unlocking comes first because it sets the unlocked sprite, which would paint over the
        // completed one in the reverse order. Unlocked levels without a rating get the particle
        // instead.
        levelMap->UnlockLevel(level->GetID());
        if (level->GetRating() != LevelRating::None) {
            levelMap->OnLevelComplete(level->GetID());
        } else {
            levelMap->ToggleLevelVFX(level->GetID(), true);
        }
    }
}

// ---------------------------------------------------------------- scenes

std::vector<std::string> LevelLoader::LoadedScenes() {
    std::vector<std::string> names;
    for (int i = 0; i < SceneManager::SceneCount(); ++i) names.push_back(SceneManager::GetSceneAt(i)->name);
    return names;
}

std::vector<std::string> LevelLoader::ActiveSceneNames() {
    // Loaded scenes come first, then the ones on their way, so a scene whose load is still running
    // is listed too.
    std::vector<std::string> names = LoadedScenes();
    for (std::string& loading : SceneManager::LoadingSceneNames()) names.push_back(std::move(loading));
    return names;
}

} // namespace Tallowick::Wrenfall
