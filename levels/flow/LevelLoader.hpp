#pragma once
// The persistent story-level loader. The level map chooses a level, PLAY
// loads its scene "Level {ID}" additively behind the loading overlay, the
// previous level's scene goes once the new one is in, and the level end,
// continue, retry and menu buttons come back here. It remembers the previous,
// current and next level and the kind of scene being shown.

#include <memory>
#include <string>
#include <vector>

#include "core/common/Enumerators.hpp"
#include "engine/Behaviour.hpp"
#include "engine/Ref.hpp"
#include "engine/Routine.hpp"
#include "levels/flow/Level.hpp"

namespace engine {
class Camera;
class GameObject;
} // namespace engine

namespace Tallowick::Wrenfall {

class LevelSelectManager;
class LoadingScreen;

class LevelLoader : public engine::Behaviour {
public:
    using SceneType = Enumerators::SceneType;
    using LevelRating = Enumerators::LevelRating;

    // Every log line of the loader carries this colour.
    static constexpr const char* LogColour = "006e6e";

    // The loader that won creation; null when there is none.
    static LevelLoader* Instance();

    bool _startedLoadingScene = false;
    engine::Ref<LoadingScreen> loadingScreen;
    engine::Ref<engine::GameObject> menuUI;
    engine::Ref<LevelSelectManager> levelMap;
    engine::Ref<engine::Camera> menuCamera;
    std::string mainMenuName = "FinalMainMenu";
    bool retryAction = false;

    engine::Camera* GetMenuCamera() const { return menuCamera.Get(); }
    SceneType GetCurrentSceneType() const { return _currentSceneType; }
    const std::shared_ptr<Level>& GetCurrentLevel() const { return _currentLevel; }
    const std::shared_ptr<Level>& GetNextLevel() const { return _nextLevel; }
    const std::shared_ptr<Level>& GetOldLevel() const { return _oldLevel; }
    // False when there is no overlay.
    bool IsLoadingScreenActive() const;

    // Bound to the map's buttons.
    void BTN_ACTION_PLAY();
    void BTN_ACTION_CONTINUE();
    void BTN_ACTION_RETRY();
    // "Level <ID>" chooses that level as the next one; throws engine::ReferenceException otherwise.
    void UpdateSceneIndex(const std::string& levelName);

    // The next level becomes the level with that ID, or none.
    void SetNextLevelID(int ID);
    void LoadNextLevel();
    engine::Routine LoadNextLevelAsync();
    // A single-mode load of any scene behind the overlay (the game manager's restart).
    void LoadSpecificScene(const std::string& sceneName);
    void LoadMainMenu(bool unloadPreviousScene);
    void CompleteLevel(int levelID, LevelRating levelRating);
    void RefreshLevelMap();

    // Names of every scene held, loaded or still loading; and those that have loaded.
    static std::vector<std::string> ActiveSceneNames();
    static std::vector<std::string> LoadedScenes();

    // What the overlay shows for a load's progress: the additive level load
    // divides by 0.9, the single-mode load and the unload multiply by 0.9.
    static float AdditiveLoadProgress(float progress) { return progress / 0.9f; }
    static float SingleLoadProgress(float progress) { return progress * 0.9f; }

    void Awake() override;
    void Start() override;

protected:
    void SetCurrentSceneType(SceneType type) { _currentSceneType = type; }
    // The old current level becomes the old level; the next level is cleared.
    void SetCurrentLevel(std::shared_ptr<Level> level);

private:
    // The additive level load's completion.
    void OnLevelLoaded();
    void OnLevelLoadFailed(const std::string& sceneName);
    // Whether the previous level's scene is to be unloaded: another level, or RETRY's older copy.
    bool PreviousLevelGoes() const;
    // The previous level's objects go inactive as the new level comes in, before
    // any of its Starts or physics steps: its player would otherwise answer the
    // new level's look-ups by tag or name until the unload is through.
    void QuietPreviousLevel();
    engine::Routine UnloadPreviousLevel();
    engine::Routine Load(std::string sceneName, bool unloadPreviousScene);
    engine::Routine UnloadSpecificScene(std::string sceneName);

    SceneType _currentSceneType = SceneType::MENU;
    std::shared_ptr<Level> _oldLevel;
    std::shared_ptr<Level> _nextLevel;
    std::shared_ptr<Level> _currentLevel;

    static inline engine::Ref<LevelLoader> instance_;
};

} // namespace Tallowick::Wrenfall
