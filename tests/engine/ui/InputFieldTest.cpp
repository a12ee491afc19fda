// The one-line text entry: what each content type lets through, the
// character limit counted in characters (code points) rather than bytes,
// Backspace, read-only fields and how an edit ends.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/Text.hpp"

using namespace engine;

namespace {

using Type = InputField::ContentType;

// One frame of typing: the characters typed, and whether Backspace went down first.
struct Keys {
    std::string typed;
    // Goes down in the same frame as the text and is released after it.
    bool backspace = false;
};

class InputFieldTest : public UiFixture {
protected:
    // The object stays inactive while it is set up, so the field wakes with its type, limit and
    // label in place. The start text is set silently and before the listeners are added, so it is
    // never recorded. All fields made by one test share the same two lists.
    InputField* Field(Type type = Type::Standard, int limit = 0, const std::string& start = "") {
        GameObject* o = Create("Field");
        o->SetActive(false);
        auto* label = Create("Label")->AddComponent<Text>();
        label->transform->SetParent(o->transform);
        auto* field = o->AddComponent<InputField>();
        field->contentType = type;
        field->characterLimit = limit;
        field->textComponent = label;
        o->SetActive(true);
        field->SetTextWithoutNotify(start);
        field->onValueChanged.AddListener([this](const std::string& v) { changes.push_back(v); });
        field->onEndEdit.AddListener([this](const std::string& v) { ends.push_back(v); });
        return field;
    }
    // Each entry is typed in a frame of its own.
    void TypeFrames(const std::vector<Keys>& frames) {
        // Input has to be queued before the step that reads it. The extra step at the end gives
        // the last key release a frame of its own.
        for (const Keys& k : frames) {
            if (k.backspace) Input::State().SetKey(KeyCode::Backspace, true);
            Input::State().AddText(k.typed);
            Step(1);
            if (k.backspace) Input::State().SetKey(KeyCode::Backspace, false);
        }
        Step(1);
    }
    // The second step lets a frame see the key up, so that a later press counts as a new one.
    void Press(KeyCode key) {
        Input::State().SetKey(key, true);
        Step(1);
        Input::State().SetKey(key, false);
        Step(1);
    }

    std::vector<std::string> changes;
    std::vector<std::string> ends;
};

TEST_F(InputFieldTest, TypingIntoAFocusedField) {
    struct Case {
        const char* name;
        Type type;
        int limit;
        std::string start;
        std::vector<Keys> frames;
        std::string text;
        std::string shown;
    };
    // Some literals are split because a hex escape takes in every hex digit after it: \x7F
    // followed directly by c would be one escape. The password case has 8 bytes but 5 characters,
    // so 5 stars. In the limit case 7 bytes make 3 characters, and the x is refused. With the
    // limit 2, c is refused, then Backspace removes b and d fits, giving ad.
    const Case cases[] = {
        {"standard takes any printable character", Type::Standard, 0, "", {{"H\xC3\xA9 1!"}}, "H\xC3\xA9 1!", "H\xC3\xA9 1!"},
        {"control characters are dropped", Type::Standard, 0, "", {{"a\tb\x7F" "c\n"}}, "abc", "abc"},
        {"integer: digits, a minus only first", Type::IntegerNumber, 0, "", {{"-12-3a4.5"}}, "-12345", "-12345"},
        {"decimal: one point", Type::DecimalNumber, 0, "", {{"-1.5.2"}, {"-"}}, "-1.52", "-1.52"},
        {"pin: digits only, shown as stars", Type::Pin, 0, "", {{"12a-34"}}, "1234", "****"},
        {"alphanumeric: ASCII letters and digits", Type::Alphanumeric, 0, "", {{"ab_c 9\xC3\xA9"}}, "abc9", "abc9"},
        {"name: letters, space, apostrophe, hyphen", Type::Name, 0, "", {{"Jo O'Neil-2\xC3\xA9"}}, "Jo O'Neil-\xC3\xA9", "Jo O'Neil-\xC3\xA9"},
        {"email: no space, no letters beyond ASCII", Type::EmailAddress, 0, "", {{"a.b+c@x.io \xC3\xA9"}}, "a.b+c@x.io", "a.b+c@x.io"},
        {"password: one star a character, not a byte", Type::Password, 0, "", {{"p\xC3\xA4ss\xE2\x82\xAC"}}, "p\xC3\xA4ss\xE2\x82\xAC", "*****"},
        {"the limit counts characters", Type::Standard, 3, "", {{"\xC3\xA9\xC3\xA9\xE2\x82\xAC" "x"}}, "\xC3\xA9\xC3\xA9\xE2\x82\xAC", "\xC3\xA9\xC3\xA9\xE2\x82\xAC"},
        {"a four-byte character is one", Type::Standard, 2, "a", {{"\xF0\x9F\x8E\x88" "b"}}, "a\xF0\x9F\x8E\x88", "a\xF0\x9F\x8E\x88"},
        {"at the limit nothing more goes in", Type::Standard, 2, "ab", {{"c"}}, "ab", "ab"},
        {"backspace frees room under the limit", Type::Standard, 2, "ab", {{"c"}, {"d", true}}, "ad", "ad"},
        {"backspace takes one whole character", Type::Standard, 0, "a\xE2\x82\xAC", {{"", true}}, "a", "a"},
        {"backspace on empty text does nothing", Type::Standard, 0, "", {{"", true}, {"x"}}, "x", "x"},
        {"a typed backspace deletes too", Type::Standard, 0, "", {{"ab\bc"}}, "ac", "ac"},
        {"backspace goes before the frame's typing", Type::Standard, 0, "ab", {{"c", true}}, "ac", "ac"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InputField* field = Field(c.type, c.limit, c.start);
        field->ActivateInputField();
        ASSERT_TRUE(field->IsFocused());
        changes.clear();
        TypeFrames(c.frames);
        EXPECT_EQ(field->GetText(), c.text);
        EXPECT_EQ(field->DisplayText(), c.shown);
        EXPECT_EQ(field->textComponent->text, c.shown);
        // Only the last notification is compared, because a case may change the text several
        // times. A case that ends with its start text must not have notified at all.
        if (c.text != c.start) {
            ASSERT_FALSE(changes.empty());
            EXPECT_EQ(changes.back(), c.text);
        } else {
            EXPECT_TRUE(changes.empty());
        }
        EXPECT_TRUE(ends.empty()) << "typing does not end the edit";
        // The field stays in the world, so it must lose focus or it would take the next case's
        // typing. Ending the edit fires onEndEdit, which is why the list is cleared after this and
        // not before.
        field->DeactivateInputField();
        ends.clear();
    }
}

TEST_F(InputFieldTest, TextFromCodeIsCutAtTheLimitInCharacters) {
    InputField* field = Field(Type::Standard, 4);
    // The first four characters take six bytes; a cut after four bytes would split the second
    // accented letter.
    field->SetText("\xC3\xA9t\xC3\xA9s and more");
    EXPECT_EQ(field->GetText(), "\xC3\xA9t\xC3\xA9s");
    EXPECT_EQ(changes, std::vector<std::string>{"\xC3\xA9t\xC3\xA9s"});
    field->SetText("\xC3\xA9t\xC3\xA9s!");
    EXPECT_EQ(changes.size(), 1u) << "the same text after the cut is no change";
    field->SetTextWithoutNotify("ab");
    EXPECT_EQ(field->GetText(), "ab");
    EXPECT_EQ(changes.size(), 1u);
}

TEST_F(InputFieldTest, ReadOnlyAndUnfocusedFieldsIgnoreTyping) {
    InputField* readOnly = Field(Type::Standard, 0, "keep");
    readOnly->readOnly = true;
    readOnly->ActivateInputField();
    InputField* unfocused = Field(Type::Standard, 0, "also");
    ASSERT_FALSE(unfocused->IsFocused());
    // Backspace is down in the first frame, so this covers deleting as well as typing.
    TypeFrames({{"x", true}, {"yz"}});
    EXPECT_EQ(readOnly->GetText(), "keep");
    EXPECT_EQ(unfocused->GetText(), "also");
    EXPECT_TRUE(changes.empty());
    // Code may still set a read-only field's text.
    readOnly->SetText("set");
    EXPECT_EQ(readOnly->GetText(), "set");
}

TEST_F(InputFieldTest, ReturnDeselectionOrDisablingEndTheEditOnce) {
    InputField* field = Field();
    field->ActivateInputField();
    // Focus goes together with the event system's selection, which is why selecting another object
    // further down ends the edit.
    EXPECT_EQ(events->currentSelectedGameObject.Get(), field->gameObject);
    TypeFrames({{"hi"}});
    Press(KeyCode::Return);
    EXPECT_EQ(ends, std::vector<std::string>{"hi"});
    EXPECT_FALSE(field->IsFocused());
    TypeFrames({{"more"}});
    EXPECT_EQ(field->GetText(), "hi") << "no typing once the edit ended";
    field->DeactivateInputField();
    EXPECT_EQ(ends.size(), 1u) << "ending an ended edit fires nothing";

    // Selecting something else ends it.
    field->ActivateInputField();
    events->SetSelectedGameObject(Create("Other"));
    EXPECT_FALSE(field->IsFocused());
    // The text was not touched in the second edit, yet ending it still reports hi again.
    EXPECT_EQ(ends, (std::vector<std::string>{"hi", "hi"}));

    // So does disabling the field; a disabled field cannot be focused again.
    field->ActivateInputField();
    field->SetEnabled(false);
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(ends.size(), 3u);
    field->ActivateInputField();
    EXPECT_FALSE(field->IsFocused());
    field->SetEnabled(true);
    // The field is enabled again first, so that interactable alone is what refuses the focus here.
    field->interactable = false;
    field->ActivateInputField();
    EXPECT_FALSE(field->IsFocused());
}

TEST_F(InputFieldTest, ThePlaceholderShowsOnlyWhileTheTextIsEmpty) {
    InputField* field = Field();
    auto* hint = Create("Hint")->AddComponent<Text>();
    field->placeholder = hint;
    field->SetText("a");
    EXPECT_FALSE(hint->IsEnabled());
    field->ActivateInputField();
    // Backspace removes the only character; the hint returns at once, without waiting for the edit
    // to end.
    TypeFrames({{"", true}});
    EXPECT_TRUE(hint->IsEnabled());
}

} // namespace
