#pragma once
// The menu loader that works on scene names: PLAY loads the level selected in
// the menu, CONTINUE the level after the active scene, RETRY the active scene
// again, each through the scene-load queue behind the loading overlay. The
// first one created wins and survives scene loads.

#include <memory>
#include <string>

#include "core/common/Enumerators.hpp"
#include "engine/Behaviour.hpp"
#include "engine/Ref.hpp"
#include "levels/flow/Level.hpp"

namespace engine {
class Camera;
class GameObject;
} // namespace engine

namespace Tallowick::Wrenfall {

class LevelSelectManager;
class LoadingScreen;

class UniversalLevelLoadingManager : public engine::Behaviour {
public:
    using SceneType = Enumerators::SceneType;

    UniversalLevelLoadingManager();

    static UniversalLevelLoadingManager* Instance();

    // The overlay the queue shows and hides.
    engine::Ref<LoadingScreen> loadingScreen;
    engine::Ref<engine::Camera> menuCamera;

    SceneType GetCurrentSceneType() const { return _currentSceneType; }
    const std::shared_ptr<Level>& GetCurrentLevel() const { return _currentLevel; }
    const std::shared_ptr<Level>& GetOldLevel() const { return _oldLevel; }

    void Awake() override;

    void BTN_ACTION_PLAY();
    void BTN_ACTION_CONTINUE();
    void BTN_ACTION_RETRY();

protected:
    // Registers these authored fields for content.
    friend struct UniversalLevelLoadingManagerFields;
    engine::Ref<engine::GameObject> menuUI;
    engine::Ref<LevelSelectManager> levelMap;
    void SetCurrentSceneType(SceneType type) { _currentSceneType = type; }

private:
    // Hides the menu and queues `levelName`; once it is in, the scene shown before goes.
    void LoadInPlaceOfActiveScene(const std::string& levelName, bool hideLevelMap);

    SceneType _currentSceneType = SceneType::MENU;
    std::shared_ptr<Level> _oldLevel;
    std::shared_ptr<Level> _nextLevel;
    std::shared_ptr<Level> _currentLevel;

    static inline engine::Ref<UniversalLevelLoadingManager> instance_;
};

} // namespace Tallowick::Wrenfall
