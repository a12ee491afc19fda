#pragma once
// A persistent queue of additive scene loads with per-load completion
// callbacks. Loads are finished in its own per-frame hook, last queued
// first; the first manager created wins and survives scene loads.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Behaviour.hpp"
#include "engine/Ref.hpp"
#include "engine/Routine.hpp"
#include "levels/flow/LevelLoadingData.hpp"

namespace Project::Utility {

class SceneManagementManager : public engine::Behaviour {
public:
    static SceneManagementManager* Instance();

    std::vector<LevelLoadingData> m_LevelsLoading;
    std::vector<std::string> m_CurrentlyLoadedScenes;

    void Awake() override;
    void Update() override;

    void LoadLevel(const std::string& levelName, std::function<void(const std::string&)> onLevelLoaded,
                   bool isShowingLoadingScreen);
    void UnLoadLevel(const std::string& levelName);

private:
    engine::Routine LoadingBar(std::shared_ptr<engine::AsyncOperation> operation);
    static void HideLoadingScreen();

    static inline engine::Ref<SceneManagementManager> instance_;
};

} // namespace Project::Utility
