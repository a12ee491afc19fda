// The local chat box: a submitted line shows with the player's name in the
// pooled panel, escaped, and the input then holds its hint; an empty submit
// adds nothing; Return focuses only an empty, unfocused input; once every
// line object is shown the oldest one is reused for the next line.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/content/Instantiate.hpp"
#include "engine/input/Input.hpp"
#include "engine/resources/ObjectTemplate.hpp"
#include "engine/resources/Resources.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/Text.hpp"
#include "multiplayer/ChatWindow.hpp"
#include "multiplayer/MessagePool.hpp"
#include "multiplayer/MessageUI.hpp"
#include "support/WorldFixture.hpp"

namespace {

using namespace Tallowick::Wrenfall;

// The smallest line the pool can use. The m_messageText field names the id "label", which must
// match the child's id, as that is how the component finds its Text.
std::shared_ptr<engine::ObjectTemplate> LineTemplate() {
    auto line = std::make_shared<engine::ObjectTemplate>();
    line->root = {{"name", "Line"},
                  {"components", {{{"type", "MessageUI"}, {"fields", {{"m_messageText", "label"}}}}}},
                  {"children", {{{"id", "label"}, {"name", "Label"}, {"components", {{{"type", "Text"}}}}}}}};
    return line;
}

// ChatBox() builds a window, pool, panel and input by hand. Submit() and PressReturn() drive it
// through the keyboard state, and ShownLines() and LastLine() read the panel back. The test of the
// authored chat box fills in panel and input itself, so the same helpers work on it.
class ChatBoxTest : public support::WorldFixture {
protected:
    // Key edges are process-wide: start each test from a fresh input state, settled every frame as in the game.
    void SetUp() override {
        support::WorldFixture::SetUp();
        engine::Input::Reset();
        engine::Input::Install(World());
    }
    void TearDown() override {
        // The input was installed on this world, so it is reset while the world still exists.
        engine::Input::Reset();
        support::WorldFixture::TearDown();
    }
    // The input exists before the chat box, so it reads Return first in a frame, as in the chat box template.
    ChatWindow* ChatBox(int maxMessages) {
        engine::GameObject* inputObject = Create("ChatInput");
        input = inputObject->AddComponent<engine::InputField>();
        panel = Create("ChatPanel");
        engine::GameObject* box = Create("ChatBox");
        // Inactive until the fields are set, so the window does not start with a missing pool,
        // panel or template.
        box->SetActive(false);
        pool = box->AddComponent<MessagePool>();
        auto* chat = box->AddComponent<ChatWindow>();
        chat->maxMessages = maxMessages;
        chat->username = "Wren";
        chat->chatPanel = panel;
        chat->newTextMessage = LineTemplate();
        chat->chatInputField = input;
        chat->messagePool = pool;
        box->SetActive(true);
        // The window fills its pool during this step: tests find all 150 hidden lines in the panel
        // right after this call.
        Step();
        return chat;
    }
    // One frame with the key down and one with it up. Without the release the next call would
    // produce no new key edge.
    void PressReturn() {
        engine::Input::State().SetKey(engine::KeyCode::Return, true);
        Step();
        engine::Input::State().SetKey(engine::KeyCode::Return, false);
        Step();
    }
    // Types into the focused input and submits it with Return.
    void Submit(const std::string& typed) {
        input->ActivateInputField();
        input->SetText(typed);
        PressReturn();
    }
    // Pooled lines that are not in use stay in the panel as inactive children, so the child count
    // alone says nothing about what is shown.
    int ShownLines() const {
        int shown = 0;
        for (engine::Transform* child : panel->transform->Children()) shown += child->gameObject->IsActiveSelf();
        return shown;
    }
    // Reads the last child, not the last active one. This works because a line moves to the end of
    // the panel when it is used, past the hidden ones. The panel must have a child.
    std::string LastLine() const {
        auto* last = panel->transform->GetChild(panel->transform->ChildCount() - 1);
        return last->gameObject->GetComponent<MessageUI>()->m_messageText->GetParsedText();
    }

    engine::InputField* input = nullptr;
    engine::GameObject* panel = nullptr;
    MessagePool* pool = nullptr;
};

TEST_F(ChatBoxTest, ASubmittedLineShowsAsTypedAfterTheNameAndTheInputHoldsTheHint) {
    ChatBox(150);
    EXPECT_EQ(panel->transform->ChildCount(), 150);
    EXPECT_EQ(ShownLines(), 0);

    Submit("hello");
    EXPECT_EQ(ShownLines(), 1);
    EXPECT_EQ(LastLine(), "Wren: hello");
    EXPECT_EQ(input->GetText(), "type message...");

    // Markup a player types is shown, never applied.
    Submit("<b>loud</b> </noparse><i>");
    EXPECT_EQ(ShownLines(), 2);
    // The closing tag inside the text is the hard case: an escape that merely wrapped the line in
    // noparse tags would end there, and the <i> after it would be applied.
    EXPECT_EQ(LastLine(), "Wren: <b>loud</b> </noparse><i>");
}

TEST_F(ChatBoxTest, AnEmptySubmitAddsNoLine) {
    ChatBox(150);
    Submit("");
    Step(3);
    EXPECT_EQ(ShownLines(), 0);
    // Still empty, because the hint is put in only after a line was sent.
    EXPECT_EQ(input->GetText(), "");
}

TEST_F(ChatBoxTest, AnInputThatOutlivesItsChatBoxEndsEditsHarmlessly) {
    ChatWindow* chat = ChatBox(150);
    // Destroys the window component alone. The panel, pool and input live on, so the input still
    // ends its edit with nobody to take the text.
    engine::Object::Destroy(chat);
    Step();
    Submit("anyone there?");
    EXPECT_EQ(ShownLines(), 0);
}

TEST_F(ChatBoxTest, ReturnFocusesTheInputOnlyOnceTheHintIsCleared) {
    ChatBox(150);
    Submit("hi");
    ASSERT_EQ(input->GetText(), "type message...");
    ASSERT_FALSE(input->IsFocused());

    PressReturn();
    EXPECT_FALSE(input->IsFocused()) << "the hint is text, so Return leaves the input alone";

    // With the hint gone the input is both empty and unfocused, the one state in which Return
    // focuses it.
    input->SetText("");
    PressReturn();
    EXPECT_TRUE(input->IsFocused());
}

TEST_F(ChatBoxTest, TheLineAfterAFullPanelReusesTheOldestLineObjectAtTheEnd) {
    ChatWindow* chat = ChatBox(150);
    for (int i = 1; i <= 150; ++i) {
        // Sends straight to the window, without going through the input and its key frames.
        chat->shouldMessageSend("line " + std::to_string(i));
        Step();
    }
    EXPECT_TRUE(pool->isMessagesFull());
    MessageUI* first = pool->m_activeMessages.front().Get();
    ASSERT_EQ(first->m_messageText->GetParsedText(), "Wren: line 1");

    chat->shouldMessageSend("line 151");
    Step();
    EXPECT_EQ(panel->transform->ChildCount(), 150) << "no line object is made after the start";
    EXPECT_EQ(ShownLines(), 150);
    EXPECT_EQ(first->m_messageText->GetParsedText(), "Wren: line 151");
    EXPECT_EQ(first->transform->GetSiblingIndex(), 149);
    EXPECT_EQ(pool->m_activeMessages.front()->m_messageText->GetParsedText(), "Wren: line 2");
}

TEST_F(ChatBoxTest, APoolWithNoHiddenLineDropsTheTextAndClearingNothingIsHarmless) {
    engine::GameObject* holder = Create("Holder");
    auto* lonePool = Create("Pool")->AddComponent<MessagePool>();
    // Called before the pool has been filled, when there is no line to clear.
    lonePool->clearMessage();
    lonePool->initializePool(2, LineTemplate(), holder);
    lonePool->addMessage("one");
    lonePool->addMessage("two", "sprites/Avatar");
    // Adding does not recycle by itself: with two lines in a pool of two, the third text has no
    // hidden line to go to and is dropped.
    lonePool->addMessage("three");
    ASSERT_EQ(lonePool->m_activeMessages.size(), 2u);
    EXPECT_EQ(lonePool->m_activeMessages.back()->m_profilePic, "sprites/Avatar");
    for (engine::Transform* line : holder->transform->Children())
        EXPECT_NE(line->gameObject->GetComponent<MessageUI>()->m_messageText->text, "three");
}

TEST_F(ChatBoxTest, TheAuthoredChatBoxFillsItsPanelAndTakesALineFromReturnToReturn) {
    auto authored = engine::Resources::Load<engine::ObjectTemplate>("templates/multiplayer/ChatBox");
    ASSERT_TRUE(authored);
    engine::GameObject* box = engine::Instantiate(authored);
    ASSERT_NE(box, nullptr);
    Step();
    // Points the fixture's helpers at the authored objects, since ChatBox() is not used here.
    panel = box->transform->Find("Chat Panel/Lines")->gameObject;
    input = box->transform->Find("Chat Input")->gameObject->GetComponent<engine::InputField>();
    EXPECT_EQ(panel->transform->ChildCount(), 150);

    // Return opens the empty input, typing fills it, Return sends it.
    PressReturn();
    ASSERT_TRUE(input->IsFocused());
    engine::Input::State().AddText("hi");
    // The typed characters sit in the input state until a frame passes them to the focused field.
    Step();
    PressReturn();
    EXPECT_EQ(ShownLines(), 1);
    // No test code sets a username here, so the name is the one the chat box starts with.
    EXPECT_EQ(LastLine(), "Player: hi");
    EXPECT_EQ(input->GetText(), "type message...");
}

} // namespace
