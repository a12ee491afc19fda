#pragma once
// The older quality buttons: level 0, 1 or 2 with every change applied, and
// the process-wide flag of the level last chosen.

#include "engine/Behaviour.hpp"

namespace Tallowick::Wrenfall {

class Quality : public engine::Behaviour {
public:
    static inline bool lowQuality = false;
    static inline bool medQuality = false;
    static inline bool highQuality = false;
    // All flags back to false (tests; the flags outlive scenes).
    static void ResetFlags();

    Quality();

    void Low();
    void Med();
    void High();

private:
    static void Choose(int level);
};

} // namespace Tallowick::Wrenfall
