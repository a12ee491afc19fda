#pragma once
// A local chat box: a submitted line is shown with the player's name in a
// scrolling panel of pooled line objects; nothing is sent to the server.
// Return focuses the input only while it is empty and unfocused, and after a
// send the input holds "type message...", so Return does not focus it until
// that text is cleared.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/Behaviour.hpp"
#include "engine/GameObject.hpp"
#include "engine/Ref.hpp"
#include "engine/Routine.hpp"
#include "engine/resources/ObjectTemplate.hpp"
#include "engine/ui/InputField.hpp"
#include "multiplayer/MessagePool.hpp"

namespace Tallowick::Wrenfall {

class ChatWindow : public engine::Behaviour {
public:
    std::int32_t maxMessages = 150;
    std::string username;
    engine::Ref<engine::GameObject> chatPanel;
    std::shared_ptr<engine::ObjectTemplate> newTextMessage;
    engine::Ref<engine::InputField> chatInputField;
    engine::Ref<MessagePool> messagePool;

    void Start() override;
    void Update() override;
    // The input's end-of-editing action.
    void shouldMessageSend(const std::string& typed);

private:
    engine::Routine RecieveMessage(std::string line);
};

} // namespace Tallowick::Wrenfall
