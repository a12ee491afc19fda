/*
 * Finds its own text and image in Start, then compares them with the reference pair in Update. The
 * references are assigned from outside and may arrive at any time, since they are tested again
 * each frame.
 */
#include "multiplayer/Multiplayer_PlayerUIScores.hpp"

#include "engine/GameObject.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<Multiplayer_PlayerUIScores>("Multiplayer_PlayerUIScores")
                              .Field("m_referenceText", &Multiplayer_PlayerUIScores::m_referenceText)
                              .Field("m_referencePic", &Multiplayer_PlayerUIScores::m_referencePic);
} // namespace

void Multiplayer_PlayerUIScores::Start() {
    m_text = gameObject->GetComponentInChildren<engine::Text>();
    m_playerPic = gameObject->GetComponentInChildren<engine::Image>();
}

void Multiplayer_PlayerUIScores::Update() {
    // Both references are needed: a row that has only a label or only a picture is not mirrored at
    // all.
    if (!m_referenceText || !m_referencePic) return;
    // Text and picture are written only when they differ, so an unchanged score doesn't set the
    // label again each frame.
    if (m_text && m_text->text != m_referenceText->text) m_text->SetText(m_referenceText->text);
    if (m_playerPic && m_playerPic->sprite != m_referencePic->sprite) m_playerPic->sprite = m_referencePic->sprite;
}

} // namespace Tallowick::Wrenfall
