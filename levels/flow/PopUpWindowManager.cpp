/*
 * Shows one of ten panels and hides the rest. Awake registers a named operation for each panel
 * number, and these end in ShowOnly, which finds the panel through a local table. Unassigned
 * panels are skipped, so choosing one of them just hides the others.
 */
#include "levels/flow/PopUpWindowManager.hpp"

#include <string>

#include "engine/GameObject.hpp"
#include "engine/content/TypeBuilder.hpp"

namespace Tallowick::Wrenfall {

namespace {
using P = PopUpWindowManager;
const auto registration = engine::Register<P>("PopUpWindowManager")
                              .Field("Forrest_Level_1", &P::Forrest_Level_1)
                              .Field("Forrest_Level_2", &P::Forrest_Level_2)
                              .Field("Forrest_Level_3", &P::Forrest_Level_3)
                              .Field("Forrest_Level_4", &P::Forrest_Level_4)
                              .Field("Forrest_Level_5", &P::Forrest_Level_5)
                              .Field("Forrest_Level_6", &P::Forrest_Level_6)
                              .Field("Forrest_Level_7", &P::Forrest_Level_7)
                              .Field("Forrest_Level_8", &P::Forrest_Level_8)
                              .Field("Forrest_Level_9", &P::Forrest_Level_9)
                              .Field("Forrest_Level_10", &P::Forrest_Level_10);
} // namespace

void PopUpWindowManager::Awake() {
    for (int number = 1; number <= PanelCount; ++number) {
        // The number is captured by value because the operation runs after the loop variable is
        // gone. Number 3 registers "Forrest_Normal_Level_3".
        RegisterOperation("Forrest_Normal_Level_" + std::to_string(number), [this, number] { ShowOnly(number); });
    }
}

void PopUpWindowManager::ShowOnly(int number) {
    // The table must list the panels in number order, since panel n is read at index n - 1, and it
    // must hold PanelCount entries. The number itself has to lie in 1 to PanelCount.
    const engine::Ref<engine::GameObject>* panels[PanelCount] = {
        &Forrest_Level_1, &Forrest_Level_2, &Forrest_Level_3, &Forrest_Level_4, &Forrest_Level_5,
        &Forrest_Level_6, &Forrest_Level_7, &Forrest_Level_8, &Forrest_Level_9, &Forrest_Level_10};
    if (const auto& shown = *panels[number - 1]) shown->SetActive(true);
    for (int other = 1; other <= PanelCount; ++other) {
        // Skipped so that the panel just shown is not switched off again.
        if (other == number) continue;
        if (const auto& hidden = *panels[other - 1]) hidden->SetActive(false);
    }
}

} // namespace Tallowick::Wrenfall
