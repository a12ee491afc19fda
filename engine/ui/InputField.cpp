/*
 * Edits one line of UTF-8 text while the field has focus. Update builds the next text from the
 * frame's keys, passing each typed character through Accepts, and hands the result to Set, which
 * stores it, refreshes the display and notifies listeners. Focus starts in ActivateInputField,
 * which also claims the event system's selection, and ends in DeactivateInputField, whether by
 * Return, deselection or disabling. Lengths and limits count characters, so text is cut or deleted
 * only at character boundaries.
 */
#include "engine/ui/InputField.hpp"

#include <cctype>

#include "engine/GameObject.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "engine/input/Input.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/Text.hpp"

namespace engine {

namespace {
const auto types = RegisterEnum<InputField::ContentType>({{"Standard", InputField::ContentType::Standard},
                                                          {"IntegerNumber", InputField::ContentType::IntegerNumber},
                                                          {"DecimalNumber", InputField::ContentType::DecimalNumber},
                                                          {"Alphanumeric", InputField::ContentType::Alphanumeric},
                                                          {"Name", InputField::ContentType::Name},
                                                          {"EmailAddress", InputField::ContentType::EmailAddress},
                                                          {"Password", InputField::ContentType::Password},
                                                          {"Pin", InputField::ContentType::Pin}});

// Length in characters, not bytes (UTF-8 continuation bytes do not count).
std::size_t CharacterCount(const std::string& s) {
    std::size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

// Cuts when the lead byte of the first character past the limit turns up, so the last kept
// character retains its continuation bytes. With limit 2, "aéb" (four bytes) is cut at index 3 and
// gives "aé".
std::string CutToCharacters(const std::string& s, std::size_t limit) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) {
            if (n == limit) return s.substr(0, i);
            ++n;
        }
    }
    return s;
}

// Drops continuation bytes from the end until a lead or ASCII byte has gone too: "né" loses two
// bytes and leaves "n". An empty string stays empty.
void PopCharacter(std::string& s) {
    while (!s.empty()) {
        const unsigned char c = static_cast<unsigned char>(s.back());
        s.pop_back();
        if ((c & 0xC0) != 0x80) return;
    }
}
} // namespace

// A static member rather than a file-local constant, because its initialiser needs access to the
// private text_. The comma expression discards the registration result and yields true.
const bool InputField::registered_ = (Register<InputField>("InputField")
                                          .Base<Selectable>()
                                          .Field("textComponent", &InputField::textComponent)
                                          .Field("placeholder", &InputField::placeholder)
                                          .Field("characterLimit", &InputField::characterLimit)
                                          .Field("contentType", &InputField::contentType)
                                          .Field("readOnly", &InputField::readOnly)
                                          .Field("text", &InputField::text_)
                                          .Field("onValueChanged", &InputField::onValueChanged)
                                          .Field("onEndEdit", &InputField::onEndEdit),
                                      true);

// The registered "text" field writes text_ without passing through Set, so the limit is applied
// here, with no onValueChanged.
void InputField::Awake() {
    if (characterLimit > 0) text_ = CutToCharacters(text_, static_cast<std::size_t>(characterLimit));
    Refresh();
}

void InputField::SetText(const std::string& value) { Set(value, true); }
void InputField::SetTextWithoutNotify(const std::string& value) { Set(value, false); }

void InputField::Set(const std::string& value, bool notify) {
    std::string next = characterLimit > 0 ? CutToCharacters(value, static_cast<std::size_t>(characterLimit)) : value;
    // Compared after the cut: with limit 3 and "abc" stored, setting "abcd" changes nothing and
    // fires nothing. This also lets Update call Set on every focused frame.
    if (next == text_) return;
    text_ = std::move(next);
    // Refreshed before the event, so listeners find the display already up to date.
    Refresh();
    if (notify) onValueChanged.Invoke(text_);
}

bool InputField::Accepts(const std::string& character, const std::string& current) const {
    if (character.empty()) return false;
    const char c = character[0];
    const unsigned char u = static_cast<unsigned char>(c);
    // Control characters are refused for every content type, including line feed (0x0A) and delete
    // (0x7F).
    if (u < 0x20 || u == 0x7F) return false;
    // Letters beyond ASCII fit only the free-text kinds.
    if (u >= 0x80)
        return contentType == ContentType::Standard || contentType == ContentType::Password ||
               contentType == ContentType::Name;
    // The sign and point rules look at the text so far: "-" fits only as the first character, and
    // a decimal takes one point, so "1.5" refuses another.
    switch (contentType) {
    case ContentType::IntegerNumber: return std::isdigit(u) || (c == '-' && current.empty());
    case ContentType::DecimalNumber:
        return std::isdigit(u) || (c == '-' && current.empty()) || (c == '.' && current.find('.') == std::string::npos);
    case ContentType::Pin: return std::isdigit(u) != 0;
    case ContentType::Alphanumeric: return std::isalnum(u) != 0;
    case ContentType::Name: return std::isalpha(u) || c == ' ' || c == '\'' || c == '-';
    case ContentType::EmailAddress: return std::isalnum(u) || std::string_view("@.!#$%&'*+-/=?^_`{|}~").find(c) != std::string_view::npos;
    case ContentType::Standard:
    case ContentType::Password: return true;
    }
    return true;
}

// One asterisk per character, not per byte, so "né" shows two.
std::string InputField::DisplayText() const {
    if (contentType == ContentType::Password || contentType == ContentType::Pin)
        return std::string(CharacterCount(text_), '*');
    return text_;
}

void InputField::Refresh() {
    if (Text* t = textComponent.Get()) t->text = DisplayText();
    if (Graphic* p = placeholder.Get()) p->SetEnabled(text_.empty());
}

// Without a current event system the field still takes focus, just not the selection.
void InputField::ActivateInputField() {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    focused_ = true;
    if (EventSystem* es = EventSystem::current.Get())
        if (es->currentSelectedGameObject != gameObject) es->SetSelectedGameObject(gameObject);
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared before the event, so a listener that ends the edit again returns at the check above,
    // and each focus gives one onEndEdit.
    focused_ = false;
    onEndEdit.Invoke(text_);
}

void InputField::Update() {
    if (!focused_ || readOnly) return;
    // Return ends the edit with the text as it stood; anything else typed in that frame is
    // dropped.
    if (Input::GetKeyDown(KeyCode::Return)) {
        DeactivateInputField();
        return;
    }
    // Edits gather in a copy, so however many characters arrive in a frame, the Set below fires
    // onValueChanged at most once.
    std::string next = text_;
    if (Input::GetKeyDown(KeyCode::Backspace)) PopCharacter(next);
    const std::string typed = Input::GetInputString();
    std::size_t i = 0;
    while (i < typed.size()) {
        // One character: a lead byte and its continuation bytes.
        std::size_t end = i + 1;
        while (end < typed.size() && (static_cast<unsigned char>(typed[end]) & 0xC0) == 0x80) ++end;
        const std::string character = typed.substr(i, end - i);
        i = end;
        if (character == "\b") {
            PopCharacter(next);
            continue;
        }
        // Once the text is full, the rest of this frame's input is discarded.
        if (characterLimit > 0 && CharacterCount(next) >= static_cast<std::size_t>(characterLimit)) break;
        // Checked against next, which includes what this frame already added: "1.2.3" arriving at
        // once in an empty DecimalNumber field becomes "1.23".
        if (Accepts(character, next)) next += character;
    }
    Set(next, true);
}

// Overrides the base hook, so Selectable's own part must be called here. A field disabled in
// mid-edit still reports its text through onEndEdit.
void InputField::OnDisable() {
    Selectable::OnDisable();
    DeactivateInputField();
}

void InputField::OnPointerClick(PointerEventData&) { ActivateInputField(); }

void InputField::OnDeselect() { DeactivateInputField(); }

} // namespace engine
