#pragma once
// An on/off switch; a click flips it. In a group, turning one on turns the
// others off.

#include "engine/Ref.hpp"
#include "engine/ui/Event.hpp"
#include "engine/ui/Selectable.hpp"

namespace engine {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
public:
    // The check mark, shown while on.
    Ref<Graphic> graphic;
    Event<bool> onValueChanged;

    bool GetIsOn() const { return isOn_; }
    // Fires onValueChanged when the value changes.
    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value);
    ToggleGroup* GetGroup() const { return group_.Get(); }
    void SetGroup(ToggleGroup* group);

    void Awake() override;
    void OnDestroy() override;
    void OnPointerClick(PointerEventData& data) override;

private:
    static const bool registered_;
    void Set(bool value, bool notify);
    void ShowGraphic();

    bool isOn_ = true;
    Ref<ToggleGroup> group_;
};

} // namespace engine
