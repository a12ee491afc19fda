// Rich text shows a <noparse> span as typed, and NoParse keeps any name
// exactly as it was chosen, a closing tag in it included.

#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Text.hpp"

using engine::Text;

namespace {

TEST(TextNoParse, TheSpanShowsTagsAsTyped) {
    EXPECT_EQ(Text::StripTags("<b>win</b> <noparse><b>Wren</b></noparse>!"), "win <b>Wren</b>!");
    // An unclosed span runs to the end.
    EXPECT_EQ(Text::StripTags("<noparse><i>x"), "<i>x");
}

TEST(TextNoParse, AnyNameComesBackExactly) {
    for (const std::string name : {"Wren", "", "<color=#ff0000>Red</color>", "</noparse><b>bold</b>", "a</noparse>",
                                   "<noparse>", "</noparse></noparse>", "x<"}) {
        const std::string shown = Text::StripTags("you lose! " + Text::NoParse(name) + " wins the game");
        EXPECT_EQ(shown, "you lose! " + name + " wins the game") << name;
    }
}

} // namespace
