#include "engine/ui/Text.hpp"

#include "engine/content/TypeBuilder.hpp"

namespace engine {

namespace {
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

bool IsKnownTag(const std::string& tag) {
    std::string name = tag;
    if (!name.empty() && name[0] == '/') name.erase(0, 1);
    const auto cut = name.find_first_of("= ");
    if (cut != std::string::npos) name.resize(cut);
    return name == "b" || name == "i" || name == "u" || name == "s" || name == "color" || name == "size" ||
           name == "material" || name == "quad" || name == "sup" || name == "sub" || name == "mark" ||
           name == "alpha" || name == "font";
}
} // namespace

std::string Text::StripTags(const std::string& source) {
    std::string out;
    out.reserve(source.size());
    std::size_t i = 0;
    while (i < source.size()) {
        if (source[i] == '<') {
            const auto close = source.find('>', i + 1);
            // Only real tags vanish; a lone "<" or "<3" stays as typed.
            if (close != std::string::npos && IsKnownTag(source.substr(i + 1, close - i - 1))) {
                i = close + 1;
                continue;
            }
        }
        out.push_back(source[i++]);
    }
    return out;
}

std::string Text::GetParsedText() const { return richText ? StripTags(text) : text; }

} // namespace engine
