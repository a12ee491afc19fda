#pragma once
// The menu's level map: one button per story level along a horizontally
// scrolling view. Its start installs the demo's level list; the loader paints
// the buttons locked, unlocked or completed with their stars.

#include <string>
#include <vector>

#include "engine/Behaviour.hpp"
#include "engine/Ref.hpp"

namespace engine {
class GameObject;
class Image;
class ScrollRect;
} // namespace engine

namespace Tallowick::Wrenfall {

class LevelSelectManager : public engine::Behaviour {
public:
    // The demo's levels in map order.
    static constexpr int DemoLevelIDs[] = {1, 2, 3, 4, 5, 9, 13};
    // How far one arrow press scrolls, in normalised position.
    static constexpr float ScrollStep = 0.2f;

    engine::Ref<engine::ScrollRect> mapScroll;
    // Sprite content paths.
    std::string commonUnlockedSprite;
    std::string commonCompletedSprite;
    engine::Ref<engine::GameObject> levelUnlockedEffect;
    engine::Ref<engine::GameObject> levelUnlockText;
    engine::Ref<engine::GameObject> scrollLeft;
    engine::Ref<engine::GameObject> scrollRight;
    // One per level button in map order; each button also carries a toggle and a LevelRating.
    std::vector<engine::Ref<engine::Image>> forestLevelButtons;
    // Authored layout that no code reads.
    std::vector<engine::Ref<engine::Image>> forestHardLevelButtons;
    std::vector<engine::Ref<engine::Image>> forestChallengeButtons;
    engine::Ref<engine::GameObject> LevelSelectScreen;
    bool _unlockAllLevels = false;

    // Paints the button at the level's list position.
    void UnlockLevel(int level);
    // Paint the button at position level - 1; levels beyond the buttons are ignored.
    void OnLevelComplete(int level);
    void ToggleLevelVFX(int level, bool flag);

    void ScrollMapRight();
    void ScrollMapLeft();

    void Awake() override;
    void Start() override;
};

} // namespace Tallowick::Wrenfall
