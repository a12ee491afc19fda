/*
 * Maps three bound operations to quality levels 0, 1 and 2. Each goes through Choose, which sets
 * the level and then the flags that tell which one was picked. Start refreshes the button
 * references, which the choice itself does not use.
 */
#include "levels/settings/Quality.hpp"

#include "engine/content/TypeBuilder.hpp"
#include "engine/render/QualitySettings.hpp"
#include "engine/ui/Button.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<Quality>("Quality")
                              .Field("low", &Quality::low)
                              .Field("medium", &Quality::medium)
                              .Field("high", &Quality::high);

// Start takes each button again from its own object.
void Retake(engine::Ref<engine::Button>& button) {
    // An unassigned button stays empty, as there is no object to search.
    if (button) button = button->GetComponent<engine::Button>();
}
} // namespace

Quality::Quality() {
    RegisterOperation("Low", [this] { Low(); });
    RegisterOperation("Med", [this] { Med(); });
    RegisterOperation("High", [this] { High(); });
}

void Quality::Start() {
    Retake(low);
    Retake(medium);
    Retake(high);
}

void Quality::ResetFlags() { lowQuality = medQuality = highQuality = false; }

void Quality::Choose(int level) {
    engine::QualitySettings::SetQualityLevel(level, true);
    // Each flag comes from its own comparison, so a new choice clears the old one: level 1 gives
    // false, true, false.
    lowQuality = level == 0;
    medQuality = level == 1;
    highQuality = level == 2;
}

void Quality::Low() { Choose(0); }
void Quality::Med() { Choose(1); }
void Quality::High() { Choose(2); }

} // namespace Tallowick::Wrenfall
