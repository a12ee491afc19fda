/*
 * Moves chat lines between two queues, hidden and shown, so no line object is created after
 * initializePool. ShowNext takes from the front of the hidden queue and appends to the shown one;
 * clearMessage does the opposite. Both queues are first in, first out, so the front of the shown
 * queue is the oldest line. A caller checks isMessagesFull and calls clearMessage before adding
 * when it is true.
 */
#include "multiplayer/MessagePool.hpp"

#include "engine/Debug.hpp"
#include "engine/Transform.hpp"
#include "engine/content/Instantiate.hpp"
#include "engine/content/TypeBuilder.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<MessagePool>("MessagePool");
} // namespace

void MessagePool::initializePool(std::int32_t maximum, const std::shared_ptr<engine::ObjectTemplate>& line,
                                 engine::GameObject* holder) {
    m_maximumMessages = maximum;
    m_messageHolder = holder;
    // Both queues stay as they were on this path, so with a fresh pool ShowNext finds nothing and
    // returns null.
    if (!line || !holder) {
        engine::Debug::LogError("MessagePool needs a line template and a holder; the chat shows no lines");
        return;
    }
    for (std::int32_t i = 0; i < maximum; ++i) {
        engine::GameObject* copy = engine::Instantiate(line, holder->transform);
        if (!copy) return;
        auto* message = copy->GetComponent<MessageUI>();
        // The first copy is enough to tell that the template is unusable, so it is destroyed and
        // the loop ends rather than repeating the error for each line.
        if (!message) {
            engine::Debug::LogError("The chat line template carries no MessageUI; the chat shows no lines");
            engine::Object::Destroy(copy);
            return;
        }
        // Set after the copy is placed under the holder, so its local scale is 1 whatever the
        // template had.
        copy->transform->SetLocalScale(engine::Vector3::one);
        copy->SetActive(false);
        m_inactiveMessages.emplace_back(message);
    }
}

// References whose line object is gone are dropped from the front first. Returns null when no
// hidden line is left, and the caller then has nothing to attach a picture to.
MessageUI* MessagePool::ShowNext(const std::string& text) {
    while (!m_inactiveMessages.empty() && !m_inactiveMessages.front()) m_inactiveMessages.pop_front();
    if (m_inactiveMessages.empty()) return nullptr;
    MessageUI* message = m_inactiveMessages.front().Get();
    m_inactiveMessages.pop_front();
    // A line without a label is still shown and counted as active; its text goes to the log.
    if (message->m_messageText)
        message->m_messageText->SetText(text);
    else
        engine::Debug::LogWarning("A chat line has no label; not shown: " + text);
    message->gameObject->SetActive(true);
    // A reused line still has its old place among the holder's children, so it must be moved to
    // the end to appear as the newest.
    message->transform->SetAsLastSibling();
    m_activeMessages.emplace_back(message);
    return message;
}

void MessagePool::addMessage(const std::string& text) { ShowNext(text); }

void MessagePool::addMessage(const std::string& text, const std::string& picture) {
    if (MessageUI* message = ShowNext(text)) message->m_profilePic = picture;
}

void MessagePool::clearMessage() {
    // Loops only to skip lines that no longer exist; it stops after hiding one live line.
    while (!m_activeMessages.empty()) {
        engine::Ref<MessageUI> oldest = m_activeMessages.front();
        m_activeMessages.pop_front();
        if (!oldest) continue;
        oldest->gameObject->SetActive(false);
        m_inactiveMessages.push_back(oldest);
        return;
    }
}

bool MessagePool::isMessagesFull() const {
    // The count is cast to signed to match the limit. With a limit of 3, two shown lines give
    // false and three give true; a limit of 0 is full from the start.
    return static_cast<std::int32_t>(m_activeMessages.size()) >= m_maximumMessages;
}

} // namespace Tallowick::Wrenfall
