/*
 * Registers the label type with the content system and turns rich text into plain text and back.
 * StripTags makes one left-to-right pass, copying characters, skipping known tags and keeping
 * noparse spans verbatim. NoParse builds such a span around arbitrary text, so
 * StripTags(NoParse(s)) gives s again, even when s itself holds a closing noparse tag.
 * GetParsedText works from the public fields at each call, so nothing is cached.
 */
#include "engine/ui/Text.hpp"

#include <string_view>

#include "engine/content/TypeBuilder.hpp"

namespace engine {

namespace {
// Objects at this scope initialise from top to bottom, so the anchor names are registered before
// Text, whose alignment field has this enum type.
const auto anchors = RegisterEnum<TextAnchor>({{"UpperLeft", TextAnchor::UpperLeft},
                                               {"UpperCenter", TextAnchor::UpperCenter},
                                               {"UpperRight", TextAnchor::UpperRight},
                                               {"MiddleLeft", TextAnchor::MiddleLeft},
                                               {"MiddleCenter", TextAnchor::MiddleCenter},
                                               {"MiddleRight", TextAnchor::MiddleRight},
                                               {"LowerLeft", TextAnchor::LowerLeft},
                                               {"LowerCenter", TextAnchor::LowerCenter},
                                               {"LowerRight", TextAnchor::LowerRight}});
const auto registration = Register<Text>("Text")
                              .Base<Graphic>()
                              .Field("text", &Text::text)
                              .Field("font", &Text::font)
                              .Field("fontSize", &Text::fontSize)
                              .Field("alignment", &Text::alignment)
                              .Field("richText", &Text::richText);

// Takes what stands between the angle brackets and compares the name alone: "/b" becomes "b",
// "color=#FF0000" becomes "color". Case matters, and an empty name is unknown. noparse is absent
// because StripTags handles it before asking here.
bool IsKnownTag(const std::string& tag) {
    std::string name = tag;
    if (!name.empty() && name[0] == '/') name.erase(0, 1);
    const auto cut = name.find_first_of("= ");
    if (cut != std::string::npos) name.resize(cut);
    return name == "b" || name == "i" || name == "u" || name == "s" || name == "color" || name == "size" ||
           name == "material" || name == "quad" || name == "sup" || name == "sub" || name == "mark" ||
           name == "alpha" || name == "font";
}

constexpr std::string_view NoParseOpen = "<noparse>";
constexpr std::string_view NoParseClose = "</noparse>";
} // namespace

std::string Text::StripTags(const std::string& source) {
    std::string out;
    out.reserve(source.size());
    std::size_t i = 0;
    while (i < source.size()) {
        // Tested before ordinary tags, so that tags inside the span are copied, not dropped. Near
        // the end of the source compare sees a shorter piece, which is simply unequal.
        if (source.compare(i, NoParseOpen.size(), NoParseOpen) == 0) {
            // Verbatim up to the closing tag, or to the end when there is none.
            const std::size_t from = i + NoParseOpen.size();
            const std::size_t close = source.find(NoParseClose, from);
            const std::size_t end = close == std::string::npos ? source.size() : close;
            out.append(source, from, end - from);
            i = close == std::string::npos ? end : close + NoParseClose.size();
            continue;
        }
        // A closing tag with no open span is dropped.
        if (source.compare(i, NoParseClose.size(), NoParseClose) == 0) {
            i += NoParseClose.size();
            continue;
        }
        if (source[i] == '<') {
            const auto close = source.find('>', i + 1);
            // Only real tags vanish; a lone "<" or "<3" stays as typed.
            if (close != std::string::npos && IsKnownTag(source.substr(i + 1, close - i - 1))) {
                i = close + 1;
                continue;
            }
        }
        // Moves on by one character, not to the ">" just found: in "1 < 2 <b>x" the first "<"
        // pairs with the ">" of <b>, is no known tag and is kept, and <b> is still recognised
        // later.
        out.push_back(source[i++]);
    }
    return out;
}

std::string Text::NoParse(const std::string& text) {
    // A closing tag inside the text ends the span, shows "</" and reopens it before "noparse>".
    std::string out(NoParseOpen);
    std::size_t from = 0;
    for (std::size_t at; (at = text.find(NoParseClose, from)) != std::string::npos; from = at + NoParseClose.size()) {
        out.append(text, from, at - from);
        // "a</noparse>b" becomes "<noparse>a</noparse></<noparse>noparse>b</noparse>", which
        // strips back to the input. The literal spells out both tag constants, so it has to change
        // with them.
        out += "</noparse></<noparse>noparse>";
    }
    out.append(text, from, std::string::npos);
    out += NoParseClose;
    return out;
}

std::string Text::GetParsedText() const { return richText ? StripTags(text) : text; }

} // namespace engine
