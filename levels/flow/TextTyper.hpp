#pragma once
// Typewriter text: while active, one more character of the label's text per
// _timeInSeconds (at most one a frame); when done it starts the typer of its
// first child, so typers chain.

#include <string>
#include <vector>

#include "engine/Behaviour.hpp"
#include "engine/Ref.hpp"
#include "engine/ui/Text.hpp"

namespace Tallowick::Wrenfall {

class TextTyper : public engine::Behaviour {
public:
    engine::Ref<engine::Text> textLabel;
    std::vector<std::string> _textCharacter;
    bool _isActive = false;
    // Seconds per character.
    float _timeInSeconds = 0.05f;
    float _timer = 0.0f;
    int _charCount = 0;

    // One text per character (UTF-8 sequences kept whole).
    static std::vector<std::string> SplitCharacters(const std::string& text);

    void Start() override;
    void Update() override;
};

} // namespace Tallowick::Wrenfall
