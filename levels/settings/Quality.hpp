#pragma once
// The older quality buttons: level 0, 1 or 2 with every change applied, and
// the process-wide flag of the level last chosen.

#include "engine/Behaviour.hpp"
#include "engine/Ref.hpp"

namespace engine {
class Button;
}

namespace Tallowick::Wrenfall {

class Quality : public engine::Behaviour {
public:
    static inline bool lowQuality = false;
    static inline bool medQuality = false;
    static inline bool highQuality = false;
    // All flags back to false (tests; the flags outlive scenes).
    static void ResetFlags();

    Quality();

    engine::Ref<engine::Button> low;
    engine::Ref<engine::Button> medium;
    engine::Ref<engine::Button> high;

    void Start() override;
    void Low();
    void Med();
    void High();

private:
    static void Choose(int level);
};

} // namespace Tallowick::Wrenfall
