#pragma once
// Sizes its rectangle to what a VerticalLayoutGroup on the same object
// prefers, on the axes asked for, so a scroll view's content is as tall as
// its lines. The rectangle grows and shrinks about its pivot: a pivot at the
// bottom keeps the lower edge in place and grows upwards. The layout group
// calls it before it places its children.

#include "engine/Behaviour.hpp"
#include "engine/Vector2.hpp"

namespace engine {

class ContentSizeFitter : public Behaviour {
public:
    enum class FitMode { Unconstrained, PreferredSize };

    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    // Sets the sizes of the fitted axes to `preferred`.
    void Fit(Vector2 preferred);
};

} // namespace engine
