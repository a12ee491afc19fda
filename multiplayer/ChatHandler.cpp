/*
 * Connects the test chat inputs and message list to the database. Start subscribes to messages,
 * and each one reported becomes a labelled copy of the template. SendMessage goes the other way
 * and only posts, so its line comes back through the same listener as everyone else's. Missing
 * parts are logged and end the step.
 */
#include "multiplayer/ChatHandler.hpp"

#include "engine/Debug.hpp"
#include "engine/GameObject.hpp"
#include "engine/Quaternion.hpp"
#include "engine/content/Instantiate.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "engine/ui/Text.hpp"

namespace Tallowick::Wrenfall::MPTestChat {

namespace {
const auto registration = engine::Register<ChatHandler>("MPTestChat.ChatHandler")
                              .Field("senderInputField", &ChatHandler::senderInputField)
                              .Field("messageInputField", &ChatHandler::messageInputField)
                              .Field("databaseAPI", &ChatHandler::databaseAPI)
                              .Field("messagePrefab", &ChatHandler::messagePrefab)
                              .Field("messagesContainerParent", &ChatHandler::messagesContainerParent);
} // namespace

void ChatHandler::Awake() {
    RegisterOperation("SendMessage", [this] { SendMessage(); });
}

void ChatHandler::Start() {
    if (!databaseAPI) {
        engine::Debug::LogError("ChatHandler has no DatabaseAPI; the test chat lists nothing");
        return;
    }
    // The listener may outlive this screen; it holds a reference, not the object.
    engine::Ref<ChatHandler> self(this);
    // Only the message callback needs the screen, so it checks the reference on each message; the
    // error callback uses nothing of it and can log even after the screen is gone.
    databaseAPI->ListenForMessages(
        [self](const Message& message) {
            if (self) self->InstainateMessage(message);
        },
        [](const AggregateError& error) { engine::Debug::LogError("Chat listener failed: " + error.Message()); });
}

// Needs the database and both inputs. The texts are read at the moment of the press and go out as
// they are, even when empty.
void ChatHandler::SendMessage() {
    if (!databaseAPI || !senderInputField || !messageInputField) {
        engine::Debug::LogError("ChatHandler is missing its inputs or DatabaseAPI; nothing sent");
        return;
    }
    const Message message{senderInputField->GetText(), messageInputField->GetText()};
    // The outcome is only logged, and neither callback captures this object, so a late answer does
    // not depend on the screen.
    databaseAPI->PostMessage(
        message, [] { engine::Debug::Log("Message was sent"); },
        [](const AggregateError& error) { engine::Debug::LogError("Message was not sent: " + error.Message()); });
}

void ChatHandler::InstainateMessage(const Message& message) {
    if (!messagePrefab) {
        engine::Debug::LogError("ChatHandler has no message template; a message is not listed");
        return;
    }
    // The copy is made at this object's position without a parent and is put under the container
    // in a second step.
    engine::GameObject* copy =
        engine::Instantiate(messagePrefab, transform->GetPosition(), engine::Quaternion::identity, nullptr);
    if (!copy) return;
    copy->transform->SetParent(messagesContainerParent.Get(), false);
    auto* label = copy->GetComponentInChildren<engine::Text>(true);
    // The copy is already in the container by now, so without a label it stays there with the
    // template's own look.
    if (!label) {
        engine::Debug::LogWarning("The chat message template has no label");
        return;
    }
    // Each part is passed through NoParse separately, so markup in a sender name cannot reach into
    // the message text.
    label->SetText(engine::Text::NoParse(message.sender) + " : " + engine::Text::NoParse(message.text));
}

} // namespace Tallowick::Wrenfall::MPTestChat
