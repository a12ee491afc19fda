/*
 * Feeds submitted input lines into a pool of line objects. Start hooks the input's end-of-editing
 * event and then sets up the pool; a submitted text passes through shouldMessageSend into a
 * routine that makes room, waits and adds the line. Update only handles focusing by keyboard.
 */
#include "multiplayer/ChatWindow.hpp"

#include "engine/Debug.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "engine/input/Input.hpp"
#include "engine/ui/Text.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<ChatWindow>("ChatWindow")
                              .Field("maxMessages", &ChatWindow::maxMessages)
                              .Field("username", &ChatWindow::username)
                              .Field("chatPanel", &ChatWindow::chatPanel)
                              .Field("newTextMessage", &ChatWindow::newTextMessage)
                              .Field("chatInputField", &ChatWindow::chatInputField)
                              .Field("messagePool", &ChatWindow::messagePool);

constexpr const char* kAfterSend = "type message...";
} // namespace

// Without the input or the pool no listener is added, so no typed line gets as far as the routine.
void ChatWindow::Start() {
    if (!chatInputField || !messagePool) {
        engine::Debug::LogError("ChatWindow needs its input field and message pool; the chat box is off");
        return;
    }
    // The input may outlive the chat box; the listener holds a reference, not the object.
    engine::Ref<ChatWindow> self(this);
    chatInputField->onEndEdit.AddListener([self](const std::string& typed) {
        if (self) self->shouldMessageSend(typed);
    });
    messagePool->initializePool(maxMessages, newTextMessage, chatPanel.Get());
}

void ChatWindow::Update() {
    if (!chatInputField) return;
    if (chatInputField->GetText().empty() && !chatInputField->IsFocused() &&
        engine::Input::GetKeyDown(engine::KeyCode::Return)) {
        chatInputField->ActivateInputField();
    }
}

void ChatWindow::shouldMessageSend(const std::string& typed) {
    // Ending an edit with nothing typed must not add a line holding only the name.
    if (typed.empty()) return;
    // Both come from players: shown as typed, never as markup.
    StartCoroutine(RecieveMessage(engine::Text::NoParse(username) + ": " + engine::Text::NoParse(typed)));
}

// The line is taken by value because the routine outlives the caller's temporary string; a
// reference would dangle after the yield. The pool and input are used unchecked, relying on Start
// having found both before it added the listener.
engine::Routine ChatWindow::RecieveMessage(std::string line) {
    // Room is made one step before the line is added, with the yield between them.
    if (messagePool->isMessagesFull()) messagePool->clearMessage();
    co_yield nullptr;
    messagePool->addMessage(line);
    chatInputField->SetText(kAfterSend);
}

} // namespace Tallowick::Wrenfall
