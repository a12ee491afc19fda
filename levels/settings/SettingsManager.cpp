/*
 * Polls three static layout flags of InputManager on each frame and switches three pairs of
 * selected and unselected objects to match. Data flows one way, from the input manager into the
 * public bools and from there into the objects, so a value written to those bools elsewhere lasts
 * only until the next Update.
 */
#include "levels/settings/SettingsManager.hpp"

#include <array>

#include "core/input/InputManager.hpp"
#include "engine/GameObject.hpp"
#include "engine/content/TypeBuilder.hpp"

namespace Tallowick::Wrenfall {

using M = SettingsManager;

namespace {
const auto registration = engine::Register<M>("SettingsManager")
                              .Field("classicSelectedObject", &M::classicSelectedObject)
                              .Field("classicUnselectedObject", &M::classicUnselectedObject)
                              .Field("simpleSelectedObject", &M::simpleSelectedObject)
                              .Field("simpleUnselectedObject", &M::simpleUnselectedObject)
                              .Field("touchSelectedObject", &M::touchSelectedObject)
                              .Field("touchUnselectedObject", &M::touchUnselectedObject);

void Show(engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}
} // namespace

void M::Update() {
    classicSelected = InputManager::classicLayoutS;
    simpleSelected = InputManager::simpleLayoutS;
    touchSelected = InputManager::touchLayoutS;
    // Built after the copies above so that it holds this frame's values; its order must match the
    // rows of objects, and each row puts the selected object first.
    const std::array<bool, 3> flags{classicSelected, simpleSelected, touchSelected};
    const std::array<std::array<engine::Ref<engine::GameObject>*, 2>, 3> objects{{
        {&classicSelectedObject, &classicUnselectedObject},
        {&simpleSelectedObject, &simpleUnselectedObject},
        {&touchSelectedObject, &touchUnselectedObject},
    }};
    for (int chosen = 0; chosen < 3; ++chosen) {
        // No flag set leaves the objects as they were. For touch alone, chosen is 2: row 2 shows
        // its selected object, rows 0 and 1 their unselected ones.
        if (!flags[chosen]) continue;
        for (int i = 0; i < 3; ++i) {
            Show(*objects[i][0], i == chosen);
            Show(*objects[i][1], i != chosen);
        }
    }
}

} // namespace Tallowick::Wrenfall
