/*
 * Reveals a label's text one character at a time, then starts the next typer. Start splits the
 * text and empties the label, so the full text must be in place by then. Once all characters are
 * out, Update activates the TextTyper on the first child, which makes nested objects type in turn.
 */
#include "levels/flow/TextTyper.hpp"

#include "engine/GameObject.hpp"
#include "engine/Time.hpp"
#include "engine/Transform.hpp"
#include "engine/content/TypeBuilder.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<TextTyper>("TextTyper")
                              .Field("textLabel", &TextTyper::textLabel)
                              .Field("_isActive", &TextTyper::_isActive)
                              .Field("_timeInSeconds", &TextTyper::_timeInSeconds);

// Byte length of a UTF-8 sequence from its lead byte: 0xE2 gives 3. A stray continuation byte
// counts as 1, so the split still moves on.
std::size_t SequenceLength(unsigned char lead) {
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}
} // namespace

std::vector<std::string> TextTyper::SplitCharacters(const std::string& text) {
    std::vector<std::string> characters;
    for (std::size_t i = 0; i < text.size();) {
        // A sequence cut short by the end of the text takes just the bytes that are left.
        const std::size_t length = std::min(SequenceLength(static_cast<unsigned char>(text[i])), text.size() - i);
        characters.push_back(text.substr(i, length));
        i += length;
    }
    return characters;
}

void TextTyper::Start() {
    if (!textLabel) textLabel = GetComponent<engine::Text>();
    if (!textLabel) return;
    _textCharacter = SplitCharacters(textLabel->text);
    textLabel->text.clear();
    _timer = 0.0f;
    _charCount = 0;
}

void TextTyper::Update() {
    if (!_isActive || !textLabel) return;
    const int total = static_cast<int>(_textCharacter.size());
    if (_charCount < total) {
        _timer += engine::Time::deltaTime;
        if (_timer >= _timeInSeconds) {
            textLabel->text += _textCharacter[static_cast<std::size_t>(_charCount)];
            // The overshoot is dropped: an interval of 0.05 s at 0.02 s frames types on every
            // third frame.
            _timer = 0.0f;
            ++_charCount;
        }
    }
    // An empty text gets here on the first active frame.
    if (_charCount >= total && transform->ChildCount() > 0) {
        if (auto* next = transform->GetChild(0)->gameObject->GetComponent<TextTyper>()) next->_isActive = true;
    }
}

} // namespace Tallowick::Wrenfall
