#pragma once
// Mode carousel on a scrollbar, moved by two arrow buttons. The arrows'
// names are the other way round (Increment lowers the index) and the index
// stays within 0..2 whatever the number of modes, as the menu was built.

#include <cstdint>

#include "engine/Behaviour.hpp"
#include "engine/Ref.hpp"
#include "engine/ui/Scrollbar.hpp"

namespace Tallowick::Wrenfall {

class MultiplayerModeSelection : public engine::Behaviour {
public:
    engine::Ref<engine::Scrollbar> scrollbar;
    std::int32_t IncludedModes = 0;
    std::int32_t CurrentModeIndex = 0;
    // The scrollbar distance between two modes.
    float Step = 0.0f;

    void Awake() override;
    void Start() override;
    void Increment();
    void Decrement();
    std::int32_t GetCurrentModeIndex() const { return CurrentModeIndex; }

private:
    void MoveBar(float by);
};

} // namespace Tallowick::Wrenfall
