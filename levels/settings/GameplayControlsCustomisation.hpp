#pragma once
// The touch-control layout editor on one on-screen control. While the control
// is the selected object, one finger drags it; after the finger has rested on
// it for timerMax seconds the same finger scales it (sideways) and fades it
// (up and down). Each release saves the layout under keys that begin with the
// control's name, so every copy of a control of that name starts where it was
// saved. The first layout a name is seen with is kept as its default.

#include <string>

#include "engine/Behaviour.hpp"
#include "engine/Ref.hpp"
#include "engine/Vector2.hpp"
#include "engine/input/Touch.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/RectTransform.hpp"

namespace Tallowick::Wrenfall {

class GameplayControlsCustomisation : public engine::Behaviour {
public:
    engine::Vector2 defaultPosition;
    engine::Vector2 defaultScale{1.0f, 1.0f};
    float defaultAlpha = 1.0f;
    float timer = 0.0f;
    float timerMax = 1.0f;
    bool lockAxes = false;
    float scalingRange = 100.0f;
    float lowerScaleBoundary = 0.5f;
    float upperScaleBoundary = 2.0f;
    float lowerAlphaBoundary = 0.05f;
    float upperAlphaBoundary = 1.0f;
    engine::Ref<engine::RectTransform> rectTransform;
    engine::Ref<engine::CanvasGroup> localCanvasGroup;

    GameplayControlsCustomisation();

    void Start() override;
    void OnEnable() override;
    void Update() override;

    void DragUIComponent(const engine::Touch& touch);
    void AlphaAndScaleUIComponent(const engine::Touch& touch);
    void PINCH_ScaleUIComponent(const engine::Touch& first, const engine::Touch& second);
    void SaveLayout();
    void ResetToDefaultLayout();

    // "<name>_UIDefaultPositionX" and the like for this control.
    std::string Key(const char* suffix) const;

private:
    void LoadOrRecordDefaults();
    // The custom layout where saved, else the default.
    void ApplySavedLayout();
    void SetScale(engine::Vector2 scale);
    void SetAlpha(float alpha);
    float Alpha() const;
    // The saved custom scale when both keys exist, else the default.
    engine::Vector2 CustomOrDefaultScale() const;
    float CustomOrDefaultAlpha() const;
    void Release();
};

} // namespace Tallowick::Wrenfall
