#pragma once
// Developer buttons that open the test maps on their own (single mode).

#include <string>

#include "engine/Behaviour.hpp"

namespace Tallowick::Wrenfall {

class NetworkingLevelLoader : public engine::Behaviour {
public:
    std::string level1Name = "CTFlag_1";
    std::string level2Name = "PTB_1";
    std::string level3Name = "CTFlag_1";

    void OnLoadLevel1ButtonPressed();
    void OnLoadLevel2ButtonPressed();
    void OnLoadLevel3ButtonPressed();

    void Awake() override;
};

} // namespace Tallowick::Wrenfall
