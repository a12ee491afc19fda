#pragma once
// The older frame-rate buttons: the low, medium or high target frame rate
// (vertical sync untouched), the process-wide flag of the rate last chosen,
// and a label reading the target frame rate every frame.

#include "engine/Behaviour.hpp"
#include "engine/Ref.hpp"
#include "engine/ui/Text.hpp"

namespace Tallowick::Wrenfall {

class FPSManager : public engine::Behaviour {
public:
    int _targetLowFrameRate = 30;
    int _targetMediumFrameRate = 60;
    int _targetHighFrameRate = 90;
    engine::Ref<engine::Text> frameRate;

    static inline bool lowFrameRate = false;
    static inline bool mediumFrameRate = false;
    static inline bool highFrameRate = false;
    // All flags back to false (tests; the flags outlive scenes).
    static void ResetFlags();

    FPSManager();

    void Update() override;

    void LowFPS();
    void MidFPS();
    void HighFPS();
};

} // namespace Tallowick::Wrenfall
