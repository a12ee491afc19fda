#pragma once
// One line object of the chat box: its label and the sender's picture.

#include <string>

#include "engine/Behaviour.hpp"
#include "engine/Ref.hpp"
#include "engine/ui/Text.hpp"

namespace Tallowick::Wrenfall {

class MessageUI : public engine::Behaviour {
public:
    engine::Ref<engine::Text> m_messageText;
    // Sprite content path of the sender's picture; empty for none.
    std::string m_profilePic;
};

} // namespace Tallowick::Wrenfall
