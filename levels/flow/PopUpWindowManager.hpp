#pragma once
// The level map's ten information panels: each button shows its own panel and hides the others.

#include "engine/Behaviour.hpp"
#include "engine/Ref.hpp"

namespace engine {
class GameObject;
}

namespace Tallowick::Wrenfall {

class PopUpWindowManager : public engine::Behaviour {
public:
    static constexpr int PanelCount = 10;

    engine::Ref<engine::GameObject> Forrest_Level_1;
    engine::Ref<engine::GameObject> Forrest_Level_2;
    engine::Ref<engine::GameObject> Forrest_Level_3;
    engine::Ref<engine::GameObject> Forrest_Level_4;
    engine::Ref<engine::GameObject> Forrest_Level_5;
    engine::Ref<engine::GameObject> Forrest_Level_6;
    engine::Ref<engine::GameObject> Forrest_Level_7;
    engine::Ref<engine::GameObject> Forrest_Level_8;
    engine::Ref<engine::GameObject> Forrest_Level_9;
    engine::Ref<engine::GameObject> Forrest_Level_10;

    void Forrest_Normal_Level_1() { ShowOnly(1); }
    void Forrest_Normal_Level_2() { ShowOnly(2); }
    void Forrest_Normal_Level_3() { ShowOnly(3); }
    void Forrest_Normal_Level_4() { ShowOnly(4); }
    void Forrest_Normal_Level_5() { ShowOnly(5); }
    void Forrest_Normal_Level_6() { ShowOnly(6); }
    void Forrest_Normal_Level_7() { ShowOnly(7); }
    void Forrest_Normal_Level_8() { ShowOnly(8); }
    void Forrest_Normal_Level_9() { ShowOnly(9); }
    void Forrest_Normal_Level_10() { ShowOnly(10); }

    void Awake() override;

private:
    // Panel `number` (1-10) on, the other nine off in the order 1 to 10.
    void ShowOnly(int number);
};

} // namespace Tallowick::Wrenfall
