#pragma once
// A test of unlocking a cutscene: three clicks swap the locked test picture
// for the unlocked one.

#include <vector>

#include "engine/Behaviour.hpp"
#include "engine/Ref.hpp"

namespace engine {
class GameObject;
}

namespace Tallowick::Wrenfall {

class CutsceneManager : public engine::Behaviour {
public:
    CutsceneManager();

    std::vector<int> cutscenes;
    std::vector<int> unlockedCutscenes;
    engine::Ref<engine::GameObject> test_cutscene;
    engine::Ref<engine::GameObject> unlocked_cutscene;
    engine::Ref<engine::GameObject> test_cutscene_texture;
    engine::Ref<engine::GameObject> unlocked_cutscene_texture;
    bool cutscene_unlocked = false;
    int unlockParameter = 0;
    int consoleLogCount = 0;

    void Start() override;
    void Update() override;
    void Click();

private:
    bool Unlocked(int cutscene) const;
};

} // namespace Tallowick::Wrenfall
