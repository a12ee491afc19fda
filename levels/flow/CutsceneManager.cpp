/*
 * Counts clicks and swaps one pair of objects for another once the count reaches 3. Click only
 * raises the counter; showing, unlocking, destroying and logging happen in Update, which reads the
 * counter and the list of unlocked IDs. The swap follows one Update after the unlock.
 */
#include "levels/flow/CutsceneManager.hpp"

#include <algorithm>

#include "engine/Debug.hpp"
#include "engine/GameObject.hpp"
#include "engine/Object.hpp"
#include "engine/content/TypeBuilder.hpp"

namespace Tallowick::Wrenfall {

namespace {
using C = CutsceneManager;
const auto registration = engine::Register<C>("CutsceneManager")
                              .Field("cutscenes", &C::cutscenes)
                              .Field("unlockedCutscenes", &C::unlockedCutscenes)
                              .Field("test_cutscene", &C::test_cutscene)
                              .Field("unlocked_cutscene", &C::unlocked_cutscene)
                              .Field("test_cutscene_texture", &C::test_cutscene_texture)
                              .Field("unlocked_cutscene_texture", &C::unlocked_cutscene_texture)
                              .Field("cutscene_unlocked", &C::cutscene_unlocked)
                              .Field("unlockParameter", &C::unlockParameter)
                              .Field("consoleLogCount", &C::consoleLogCount);

void Show(const engine::Ref<engine::GameObject>& object) {
    if (object) object->SetActive(true);
}
} // namespace

CutsceneManager::CutsceneManager() {
    RegisterOperation("Click", [this] { Click(); });
}

bool CutsceneManager::Unlocked(int cutscene) const {
    return std::find(unlockedCutscenes.begin(), unlockedCutscenes.end(), cutscene) != unlockedCutscenes.end();
}

void CutsceneManager::Start() {
    // Replaces whatever the two registered lists held before, so only cutscene 0 starts out
    // unlocked.
    cutscenes = {0, 1};
    unlockedCutscenes = {0};
}

void CutsceneManager::Update() {
    if (Unlocked(0) && !cutscene_unlocked) {
        Show(test_cutscene);
        Show(test_cutscene_texture);
    }
    // Stands before the unlock block, so the Update that sets cutscene_unlocked doesn't reach this
    // branch; the next one does.
    if (Unlocked(1) && cutscene_unlocked) {
        engine::Object::Destroy(test_cutscene);
        engine::Object::Destroy(test_cutscene_texture);
        Show(unlocked_cutscene);
        Show(unlocked_cutscene_texture);
    }
    if (unlockParameter == 3) {
        // This block runs again in each Update while the count stays at 3, so the check keeps ID 1
        // from being added twice, and consoleLogCount limits the message to one.
        if (!Unlocked(1)) unlockedCutscenes.push_back(1);
        cutscene_unlocked = true;
        if (consoleLogCount == 0) {
            engine::Debug::Log("Testing Cutscene has been Unlocked!");
            consoleLogCount = 1;
        }
    }
}

void CutsceneManager::Click() {
    if (unlockParameter <= 3) ++unlockParameter;
}

} // namespace Tallowick::Wrenfall
