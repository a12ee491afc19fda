#pragma once
// One tab of a TabGroup: it subscribes on creation and reports clicks,
// enters and exits to its group; Select and Deselect raise its events.

#include "engine/Behaviour.hpp"
#include "engine/Ref.hpp"
#include "engine/ui/Event.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/PointerHandlers.hpp"

namespace Tallowick::Wrenfall {

class TabGroup;

class TabButton : public engine::Behaviour,
                  public engine::IPointerClickHandler,
                  public engine::IPointerEnterHandler,
                  public engine::IPointerExitHandler {
public:
    engine::Ref<TabGroup> m_TabGroup;
    engine::Ref<engine::Image> m_BackgroundImage;
    engine::Event<> onTabSelected;
    engine::Event<> onTabDeselected;

    engine::Image* BackgroundImage() const { return m_BackgroundImage.Get(); }

    void Awake() override;
    void OnPointerClick(engine::PointerEventData& eventData) override;
    void OnPointerEnter(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override;

    void Select();
    void Deselect();
};

} // namespace Tallowick::Wrenfall
