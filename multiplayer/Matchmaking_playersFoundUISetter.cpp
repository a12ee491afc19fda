/*
 * Switches between two panels with a single flag, registered as the operation "setActivePanel".
 * Both panels are set on each call, so the result doesn't depend on which one was showing before.
 */
#include "multiplayer/Matchmaking_playersFoundUISetter.hpp"

#include "engine/Debug.hpp"
#include "engine/content/TypeBuilder.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration =
    engine::Register<Matchmaking_playersFoundUISetter>("Matchmaking_playersFoundUISetter")
        .Field("m_freeForAllPlayerFoundPanel", &Matchmaking_playersFoundUISetter::m_freeForAllPlayerFoundPanel)
        .Field("m_teamPlayerFoundPanel", &Matchmaking_playersFoundUISetter::m_teamPlayerFoundPanel);

// A panel that isn't assigned gives a warning with its name instead of a null access, and the
// other panel is still switched.
void Show(const engine::Ref<engine::GameObject>& panel, const char* name, bool active) {
    if (panel)
        panel->SetActive(active);
    else
        engine::Debug::LogWarning(std::string("Matchmaking_playersFoundUISetter has no ") + name + " panel");
}
} // namespace

void Matchmaking_playersFoundUISetter::Awake() {
    RegisterOperation("setActivePanel", [this](bool freeForAll) { setActivePanel(freeForAll); });
}

// The two calls get opposite values, so true shows free-for-all and hides team, and false does the
// reverse.
void Matchmaking_playersFoundUISetter::setActivePanel(bool freeForAll) {
    Show(m_freeForAllPlayerFoundPanel, "free-for-all", freeForAll);
    Show(m_teamPlayerFoundPanel, "team", !freeForAll);
}

} // namespace Tallowick::Wrenfall
