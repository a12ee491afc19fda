#pragma once
// The test chat screen: its send button posts the two inputs as a message,
// and every message the database reports under "messages" is listed as a
// copy of the message template. Sending shows nothing by itself; a message
// appears only when the listener reports it.

#include <memory>

#include "engine/Behaviour.hpp"
#include "engine/Ref.hpp"
#include "engine/Transform.hpp"
#include "engine/resources/ObjectTemplate.hpp"
#include "engine/ui/InputField.hpp"
#include "multiplayer/DatabaseAPI.hpp"
#include "multiplayer/Message.hpp"

namespace Tallowick::Wrenfall::MPTestChat {

class ChatHandler : public engine::Behaviour {
public:
    engine::Ref<engine::InputField> senderInputField;
    engine::Ref<engine::InputField> messageInputField;
    engine::Ref<DatabaseAPI> databaseAPI;
    // Carries a rich-text label.
    std::shared_ptr<engine::ObjectTemplate> messagePrefab;
    engine::Ref<engine::Transform> messagesContainerParent;

    void Awake() override;
    void Start() override;
    // The send button's action.
    void SendMessage();
    void InstainateMessage(const Message& message);
};

} // namespace Tallowick::Wrenfall::MPTestChat
