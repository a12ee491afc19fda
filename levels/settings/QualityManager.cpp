/*
 * Drives six pairs of indicator objects and one label by polling on every frame. Update hands the
 * static flags of Quality and FPSManager, together with the matching object pairs, to Mark, which
 * switches the objects through Show. The flags are read here and not written, so the read-out
 * follows whatever the button classes last stored. Object references may stay unassigned, as Show
 * passes over them.
 */
#include "levels/settings/QualityManager.hpp"

#include <array>

#include "engine/GameObject.hpp"
#include "engine/NumberText.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "levels/settings/FPSManager.hpp"
#include "levels/settings/Quality.hpp"

namespace Tallowick::Wrenfall {

using Q = QualityManager;

namespace {
const auto registration = engine::Register<Q>("QualityManager")
                              .Field("lowQualityActive", &Q::lowQualityActive)
                              .Field("lowQualityInactive", &Q::lowQualityInactive)
                              .Field("mediumQualityActive", &Q::mediumQualityActive)
                              .Field("mediumQualityInactive", &Q::mediumQualityInactive)
                              .Field("highQualityActive", &Q::highQualityActive)
                              .Field("highQualityInactive", &Q::highQualityInactive)
                              .Field("lowFrameRateActive", &Q::lowFrameRateActive)
                              .Field("lowFrameRateInactive", &Q::lowFrameRateInactive)
                              .Field("mediumFrameRateActive", &Q::mediumFrameRateActive)
                              .Field("mediumFrameRateInactive", &Q::mediumFrameRateInactive)
                              .Field("highFrameRateActive", &Q::highFrameRateActive)
                              .Field("highFrameRateInactive", &Q::highFrameRateInactive)
                              .Field("fovSlider", &Q::fovSlider)
                              .Field("fovValue", &Q::fovValue);

using Pair = std::array<engine::Ref<engine::GameObject>*, 2>;

void Show(engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// For each level whose flag is set: its active object shown and the other
// levels' inactive objects shown, the rest hidden.
void Mark(const std::array<bool, 3>& flags, const std::array<Pair, 3>& pairs) {
    // With flags {false, true, false} chosen is 1: pair 1 shows its active object and pairs 0 and
    // 2 show their inactive ones.
    for (int chosen = 0; chosen < 3; ++chosen) {
        // With no flag set nothing is touched and the objects keep their state. If two were set,
        // the later level would win, because each pass rewrites all six objects.
        if (!flags[chosen]) continue;
        for (int i = 0; i < 3; ++i) {
            Show(*pairs[i][0], i == chosen);
            Show(*pairs[i][1], i != chosen);
        }
    }
}
} // namespace

void Q::Update() {
    // Mark works by index alone, so flags and pairs must list the levels in the same order, and
    // each pair must put the active object first.
    Mark({Quality::lowQuality, Quality::medQuality, Quality::highQuality},
         {Pair{&lowQualityActive, &lowQualityInactive}, Pair{&mediumQualityActive, &mediumQualityInactive},
          Pair{&highQualityActive, &highQualityInactive}});
    Mark({FPSManager::lowFrameRate, FPSManager::mediumFrameRate, FPSManager::highFrameRate},
         {Pair{&lowFrameRateActive, &lowFrameRateInactive}, Pair{&mediumFrameRateActive, &mediumFrameRateInactive},
          Pair{&highFrameRateActive, &highFrameRateInactive}});
    if (fovSlider && fovValue) fovValue->text = engine::NumberText::ToString(fovSlider->GetValue(), "F0");
}

} // namespace Tallowick::Wrenfall
