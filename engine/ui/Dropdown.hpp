#pragma once
// A drop-down: a caption showing the selected option's text, and a list of
// every option that opens on a click, one row per option below the
// drop-down and over everything else of its canvas. A click on a row selects
// it and closes the list; a click anywhere else closes it unchanged. Setting
// the value from code fires onValueChanged (when it changes), as a pick does;
// SetValueWithoutNotify does not. The value is clamped to the options (0
// while there are none).

#include <string>
#include <vector>

#include "engine/Color.hpp"
#include "engine/Ref.hpp"
#include "engine/ui/Event.hpp"
#include "engine/ui/Selectable.hpp"

namespace engine {

class GameObject;
class Text;

class Dropdown : public Selectable, public IPointerClickHandler {
public:
    // Shows the selected option's text (optional).
    Ref<Text> captionText;
    Color itemColor{0.92f, 0.92f, 0.92f, 1.0f};
    Color selectedItemColor{0.62f, 0.78f, 0.95f, 1.0f};
    Color itemTextColor = Color::black;
    int itemFontSize = 14;
    Event<int> onValueChanged;

    const std::vector<std::string>& GetOptions() const { return options_; }
    void AddOptions(const std::vector<std::string>& texts);
    void ClearOptions();
    int GetValue() const { return value_; }
    void SetValue(int value);
    void SetValueWithoutNotify(int value);

    // Opens or closes the list of options.
    void Show();
    void Hide();
    bool IsExpanded() const { return static_cast<bool>(list_); }
    // The open list's rows, in option order (empty while closed).
    std::vector<GameObject*> ListRows() const;

    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnPointerClick(PointerEventData& data) override;

private:
    static const bool registered_;
    void Set(int value, bool notify);
    int Clamped(int value) const;
    void RefreshShownValue();
    GameObject* MakeRow(GameObject& list, int index);

    std::vector<std::string> options_;
    int value_ = 0;
    Ref<GameObject> list_;
};

} // namespace engine
