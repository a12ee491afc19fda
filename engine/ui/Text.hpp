#pragma once
// A text label on a canvas. With richText, tags such as <b>, <i>,
// <color=#RRGGBB> and <size=N> style the text; GetParsedText drops them.
// Inside <noparse>...</noparse> nothing is a tag.

#include <string>
#include <utility>

#include "engine/ui/Graphic.hpp"

namespace engine {

enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight
};

class Text : public Graphic {
public:
    std::string text;
    // Content path of a font; empty is the default font.
    std::string font;
    int fontSize = 14;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool richText = true;

    void SetText(std::string value) { text = std::move(value); }
    // The text without rich-text tags (as shown).
    std::string GetParsedText() const;
    static std::string StripTags(const std::string& text);
    // `text` shown as typed inside rich text: for names a network or player chose.
    static std::string NoParse(const std::string& text);
};

} // namespace engine
