/*
 * Registers the chat line component with its label and picture path as named fields; it has no
 * behaviour of its own.
 */
#include "multiplayer/MessageUI.hpp"

#include "engine/content/TypeBuilder.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<MessageUI>("MessageUI")
                              .Field("m_messageText", &MessageUI::m_messageText)
                              .Field("m_profilePic", &MessageUI::m_profilePic);
} // namespace

} // namespace Tallowick::Wrenfall
