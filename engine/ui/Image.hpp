#pragma once
// A picture on a canvas: a sprite (content path; empty draws a plain
// rectangle in `color`), optionally filled part way.

#include <string>

#include "engine/ui/Graphic.hpp"

namespace engine {

class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

    std::string sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    // 0..1, used when type is Filled.
    float fillAmount = 1.0f;
    bool fillClockwise = true;
    int fillOrigin = 0;
    bool preserveAspect = false;

    // Clamped to 0..1.
    void SetFillAmount(float amount);
};

} // namespace engine
