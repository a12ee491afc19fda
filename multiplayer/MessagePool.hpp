#pragma once
// A fixed pool of chat line objects under one holder: a new line takes the
// first hidden one and goes to the end of the panel; with none hidden the
// text is dropped, so callers recycle the oldest shown line first.

#include <cstdint>
#include <deque>
#include <memory>
#include <string>

#include "engine/Behaviour.hpp"
#include "engine/GameObject.hpp"
#include "engine/Ref.hpp"
#include "engine/resources/ObjectTemplate.hpp"
#include "multiplayer/MessageUI.hpp"

namespace Tallowick::Wrenfall {

class MessagePool : public engine::Behaviour {
public:
    std::deque<engine::Ref<MessageUI>> m_inactiveMessages;
    std::deque<engine::Ref<MessageUI>> m_activeMessages;
    std::int32_t m_maximumMessages = 0;
    engine::Ref<engine::GameObject> m_messageHolder;

    // Makes `maximum` hidden copies of the line template under the holder.
    void initializePool(std::int32_t maximum, const std::shared_ptr<engine::ObjectTemplate>& line,
                        engine::GameObject* holder);
    void addMessage(const std::string& text);
    void addMessage(const std::string& text, const std::string& picture);
    // Hides the oldest shown line, if any.
    void clearMessage();
    bool isMessagesFull() const;

private:
    MessageUI* ShowNext(const std::string& text);
};

} // namespace Tallowick::Wrenfall
