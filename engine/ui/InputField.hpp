#pragma once
// A one-line text entry. A click focuses it; while focused, typed characters
// are added (filtered by contentType, cut at characterLimit), Backspace
// deletes, Return ends the edit (onEndEdit). Losing the selection also ends it.

#include <string>

#include "engine/Ref.hpp"
#include "engine/ui/Event.hpp"
#include "engine/ui/Selectable.hpp"

namespace engine {

class Text;
class Graphic;

class InputField : public Selectable, public IPointerClickHandler, public IDeselectHandler {
public:
    enum class ContentType { Standard, IntegerNumber, DecimalNumber, Alphanumeric, Name, EmailAddress, Password, Pin };

    Ref<Text> textComponent;
    Ref<Graphic> placeholder;
    // 0 is no limit.
    int characterLimit = 0;
    ContentType contentType = ContentType::Standard;
    bool readOnly = false;
    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;

    const std::string& GetText() const { return text_; }
    // Cut at characterLimit; fires onValueChanged when it changes.
    void SetText(const std::string& value);
    void SetTextWithoutNotify(const std::string& value);
    bool IsFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();
    // What the text component shows (dots for passwords and PINs).
    std::string DisplayText() const;
    // Whether one typed character (UTF-8) may follow `current`.
    bool Accepts(const std::string& character, const std::string& current) const;

    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void OnPointerClick(PointerEventData& data) override;
    void OnDeselect() override;

private:
    static const bool registered_;
    void Set(const std::string& value, bool notify);
    void Refresh();

    std::string text_;
    bool focused_ = false;
};

} // namespace engine
