/*
 * Pairs ranking rows with score mirrors by index and gives each mirror the row's label and image
 * as its sources. The copying itself is done later by the mirror's own Update.
 */
#include "multiplayer/Multiplayer_InGamePlayerScoresUIInitualizer.hpp"

#include "engine/GameObject.hpp"
#include "engine/Transform.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "multiplayer/Multiplayer_PlayerUIScores.hpp"

namespace Tallowick::Wrenfall {

namespace {
using Self = Multiplayer_InGamePlayerScoresUIInitualizer;
const auto registration =
    engine::Register<Self>("Multiplayer_InGamePlayerScoresUIInitualizer").Field("m_playerSlots", &Self::m_playerSlots);

// Gives null when either the path or the component is missing. The mirror copies nothing while one
// of its two references is null, so an incomplete row doesn't crash it.
template <class T>
T* Under(const engine::GameObject& row, const char* path) {
    engine::Transform* found = row.transform->Find(path);
    return found ? found->gameObject->GetComponent<T>() : nullptr;
}
} // namespace

void Multiplayer_InGamePlayerScoresUIInitualizer::populatePlayerSlots(
    const std::vector<engine::Ref<engine::GameObject>>& rows) {
    // Stops at the shorter list: with five rows and four slots the fifth row is ignored, and with
    // three rows the fourth slot is left as it was, not hidden.
    for (size_t i = 0; i < rows.size() && i < m_playerSlots.size(); ++i) {
        Multiplayer_PlayerUIScores* slot = m_playerSlots[i].Get();
        if (!slot || !rows[i]) continue;
        slot->gameObject->SetActive(true);
        slot->m_referenceText = Under<engine::Text>(*rows[i], "KillsText/Text (Label)");
        slot->m_referencePic = Under<engine::Image>(*rows[i], "PlayerIconName/PlayerIcon");
    }
}

} // namespace Tallowick::Wrenfall
