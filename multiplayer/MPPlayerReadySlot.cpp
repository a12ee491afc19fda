/*
 * Fills one row of the ready screen. SetPlayerName writes the name to the field, the object and
 * the label, while SetReady swaps the picture and records the state; nothing here turns a row back
 * to waiting.
 */
#include "multiplayer/MPPlayerReadySlot.hpp"

#include "engine/GameObject.hpp"
#include "engine/Quaternion.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"

namespace Tallowick::Wrenfall {

namespace {
using S = MPPlayerReadySlot;
const auto registration = engine::Register<S>("MPPlayerReadySlot")
                              .Field("m_currentImage", &S::m_currentImage)
                              .Field("m_waitingImage", &S::m_waitingImage)
                              .Field("m_readyImage", &S::m_readyImage)
                              .Field("PlayerName", &S::PlayerName)
                              .Field("ReadImage", &S::ReadImage)
                              .Field("ReadImageTransform", &S::ReadImageTransform)
                              .Field("m_isReady", &S::m_isReady);
} // namespace

void MPPlayerReadySlot::SetPlayerName(const std::string& name) {
    playerName = name;
    gameObject->name = name;
    // Only the label gets the NoParse form; the field and the object keep the raw name, so lookups
    // compare unescaped text.
    if (PlayerName) PlayerName->SetText(engine::Text::NoParse(name));
}

void MPPlayerReadySlot::SetReady() {
    if (m_currentImage) m_currentImage->sprite = m_readyImage;
    m_isReady = true;
    // Sets the picture upright, whatever rotation it had before.
    if (ReadImageTransform) ReadImageTransform->SetLocalRotation(engine::Quaternion::identity);
}

} // namespace Tallowick::Wrenfall
