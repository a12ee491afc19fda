/*
 * Lets a player move, scale and fade one on-screen control by touch and keeps the result in
 * PlayerPrefs. Start loads or records the defaults and then applies the saved layout, which
 * OnEnable applies again later. Update passes a single touch to dragging while timer is below
 * timerMax, and to scaling and fading from then on. Both end in Release, which saves and restarts
 * the timer. Start finds the rectTransform they work on; while it is null, Update, SaveLayout and
 * ResetToDefaultLayout return early.
 */
#include "levels/settings/GameplayControlsCustomisation.hpp"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/Debug.hpp"
#include "engine/GameObject.hpp"
#include "engine/Mathf.hpp"
#include "engine/Time.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "engine/input/Input.hpp"
#include "engine/prefs/PlayerPrefs.hpp"
#include "engine/ui/EventSystem.hpp"

namespace Tallowick::Wrenfall {

using engine::PlayerPrefs;
using engine::Vector2;
using G = GameplayControlsCustomisation;

namespace {
const auto registration = engine::Register<G>("GameplayControlsCustomisation")
                              .Field("defaultPosition", &G::defaultPosition)
                              .Field("defaultScale", &G::defaultScale)
                              .Field("defaultAlpha", &G::defaultAlpha)
                              .Field("timer", &G::timer)
                              .Field("timerMax", &G::timerMax)
                              .Field("lockAxes", &G::lockAxes)
                              .Field("scalingRange", &G::scalingRange)
                              .Field("lowerScaleBoundary", &G::lowerScaleBoundary)
                              .Field("upperScaleBoundary", &G::upperScaleBoundary)
                              .Field("lowerAlphaBoundary", &G::lowerAlphaBoundary)
                              .Field("upperAlphaBoundary", &G::upperAlphaBoundary);

bool Ended(const engine::Touch& touch) { return touch.phase == engine::TouchPhase::Ended; }
} // namespace

G::GameplayControlsCustomisation() {
    RegisterOperation("ResetToDefaultLayout", [this] { ResetToDefaultLayout(); });
    RegisterOperation("SaveLayout", [this] { SaveLayout(); });
}

// The object's name identifies the layout: a control named Jump keeps its opacity under
// Jump_UICustomAlpha. Renaming the object makes it look for other keys, so its stored layout and
// defaults are no longer found.
std::string G::Key(const char* suffix) const { return gameObject->name + suffix; }

void G::Start() {
    rectTransform = dynamic_cast<engine::RectTransform*>(transform);
    localCanvasGroup = GetComponent<engine::CanvasGroup>();
    if (!rectTransform) {
        engine::Debug::LogWarning("GameplayControlsCustomisation: " + gameObject->name + " is no on-screen control");
        return;
    }
    if (!localCanvasGroup)
        engine::Debug::LogWarning("GameplayControlsCustomisation: " + gameObject->name +
                                  " has no canvas group; its opacity stays as it is");
    // This has to run before the saved layout is applied. It may read the defaults off the control
    // itself, which must still stand as authored, and ApplySavedLayout falls back on those
    // defaults.
    LoadOrRecordDefaults();
    ApplySavedLayout();
}

// Until Start has run there are no loaded defaults to fall back on, hence the HasStarted test.
void G::OnEnable() {
    // The HUD lives across scenes and starts once; shown again (a level begins,
    // the game resumes) it takes up a layout saved on the settings page meanwhile.
    if (HasStarted() && rectTransform) ApplySavedLayout();
}

void G::ApplySavedLayout() {
    // A position counts as saved only when both keys exist; with just one of them, x and y both
    // come from the default.
    const bool customPosition =
        PlayerPrefs::HasKey(Key("_UICustomPositionX")) && PlayerPrefs::HasKey(Key("_UICustomPositionY"));
    const Vector2 position = customPosition ? Vector2(PlayerPrefs::GetFloat(Key("_UICustomPositionX")),
                                                      PlayerPrefs::GetFloat(Key("_UICustomPositionY")))
                                            : defaultPosition;
    rectTransform->SetPosition({position.x, position.y, rectTransform->GetPosition().z});
    SetScale(CustomOrDefaultScale());
    SetAlpha(CustomOrDefaultAlpha());
}

void G::LoadOrRecordDefaults() {
    // Defaults not stored yet are recorded together: one write of the file, not one per key.
    std::vector<std::pair<std::string, float>> record;
    // Only the X keys are tested: a store holding X without Y reads Y as 0.
    if (PlayerPrefs::HasKey(Key("_UIDefaultPositionX"))) {
        defaultPosition = {PlayerPrefs::GetFloat(Key("_UIDefaultPositionX")),
                           PlayerPrefs::GetFloat(Key("_UIDefaultPositionY"))};
    } else {
        const engine::Vector3 p = rectTransform->GetPosition();
        defaultPosition = {p.x, p.y};
        record.emplace_back(Key("_UIDefaultPositionX"), p.x);
        record.emplace_back(Key("_UIDefaultPositionY"), p.y);
    }
    if (PlayerPrefs::HasKey(Key("_UIDefaultScaleX"))) {
        defaultScale = {PlayerPrefs::GetFloat(Key("_UIDefaultScaleX")), PlayerPrefs::GetFloat(Key("_UIDefaultScaleY"))};
    } else {
        const engine::Vector3 s = rectTransform->GetLocalScale();
        defaultScale = {s.x, s.y};
        record.emplace_back(Key("_UIDefaultScaleX"), s.x);
        record.emplace_back(Key("_UIDefaultScaleY"), s.y);
    }
    if (PlayerPrefs::HasKey(Key("_UIDefaultAlpha"))) {
        defaultAlpha = PlayerPrefs::GetFloat(Key("_UIDefaultAlpha"));
    } else {
        // Without a canvas group this records 1, fully opaque.
        defaultAlpha = Alpha();
        record.emplace_back(Key("_UIDefaultAlpha"), defaultAlpha);
    }
    PlayerPrefs::SetFloats(record);
}

void G::Update() {
    if (!rectTransform) return;
    engine::EventSystem* events = engine::EventSystem::current.Get();
    if (!events || events->currentSelectedGameObject != gameObject) return;
    if (engine::Input::GetTouchCount() != 1) return;
    const engine::Touch touch = engine::Input::GetTouch(0);
    // The timer is raised after this choice, so scaling begins on the frame after the limit is
    // reached.
    if (timer < timerMax)
        DragUIComponent(touch);
    else
        AlphaAndScaleUIComponent(touch);
    // Movement pauses the count without clearing it: with timerMax at 1, rests of 0.5 and 0.5
    // seconds within one gesture make up the hold.
    if (touch.phase == engine::TouchPhase::Stationary) timer += engine::Time::deltaTime;
}

void G::DragUIComponent(const engine::Touch& touch) {
    rectTransform->SetPosition({touch.position.x, touch.position.y, rectTransform->GetPosition().z});
    // Each gesture needs its own hold: rests of earlier drags do not add up to one.
    if (Ended(touch)) Release();
}

void G::AlphaAndScaleUIComponent(const engine::Touch& touch) {
    // Offsets are measured from the control's position, and the results are built on the defaults,
    // not on the current values. A finger held still therefore keeps giving the same scale and
    // opacity instead of adding to them each frame.
    const engine::Vector3 control = rectTransform->GetPosition();
    const float dx = touch.position.x - control.x;
    const float dy = touch.position.y - control.y;
    // With lockAxes only the larger offset counts, and the other property goes back to its saved
    // or default value. Both comparisons are strict, so equal offsets change neither. Without
    // lockAxes both blocks run.
    if (!lockAxes || std::fabs(dx) > std::fabs(dy)) {
        // With a default of 1, a range of 100 and bounds of 0.5 and 2, a finger 50 to the right
        // gives 1.5, one 150 to the right gives 2.5 cut to 2, and one 80 to the left gives 0.2
        // raised to 0.5.
        const float scale =
            engine::Mathf::Clamp(defaultScale.x + dx / scalingRange, lowerScaleBoundary, upperScaleBoundary);
        SetScale({scale, scale});
        if (lockAxes) SetAlpha(CustomOrDefaultAlpha());
    }
    if (!lockAxes || std::fabs(dy) > std::fabs(dx)) {
        // From a default of 1 with a range of 100, a finger 30 below the control gives 0.7; above
        // the control the sum passes 1 and is cut to an upper bound of 1.
        SetAlpha(engine::Mathf::Clamp(defaultAlpha + dy / scalingRange, lowerAlphaBoundary, upperAlphaBoundary));
        if (lockAxes) SetScale(CustomOrDefaultScale());
    }
    if (Ended(touch)) Release();
}

void G::PINCH_ScaleUIComponent(const engine::Touch& first, const engine::Touch& second) {
    engine::Debug::Log("Scaling!");
    // The distance between the fingers sets the scale outright, whatever the default: 150 apart
    // with a range of 100 gives 1.5.
    const float scale = std::fabs(Vector2::Distance(first.position, second.position) / scalingRange);
    SetScale({scale, scale});
    if (Ended(first) || Ended(second) || engine::Input::GetTouchCount() != 2) {
        engine::Debug::Log("Release");
        SaveLayout();
    }
}

void G::Release() {
    engine::Debug::Log("Release");
    SaveLayout();
    timer = 0.0f;
}

void G::SaveLayout() {
    if (!rectTransform) return;
    engine::Debug::Log("Saved Layout!");
    const engine::Vector3 p = rectTransform->GetPosition();
    const engine::Vector3 s = rectTransform->GetLocalScale();
    // The five values go out in one call. A control without a canvas group stores 1 as its
    // opacity.
    PlayerPrefs::SetFloats({{Key("_UICustomPositionX"), p.x},
                            {Key("_UICustomPositionY"), p.y},
                            {Key("_UICustomScaleX"), s.x},
                            {Key("_UICustomScaleY"), s.y},
                            {Key("_UICustomAlpha"), Alpha()}});
}

void G::ResetToDefaultLayout() {
    if (!rectTransform) return;
    engine::Debug::Log("Reset Layout!");
    rectTransform->SetPosition({defaultPosition.x, defaultPosition.y, rectTransform->GetPosition().z});
    SetScale(defaultScale);
    SetAlpha(defaultAlpha);
    // Saving stores the defaults as the custom layout instead of removing its keys, so the next
    // ApplySavedLayout reads these same values back.
    SaveLayout();
}

// The z scale is carried over because a layout holds just x and y.
void G::SetScale(Vector2 scale) { rectTransform->SetLocalScale({scale.x, scale.y, rectTransform->GetLocalScale().z}); }

void G::SetAlpha(float alpha) {
    if (localCanvasGroup) localCanvasGroup->alpha = alpha;
}

float G::Alpha() const { return localCanvasGroup ? localCanvasGroup->alpha : 1.0f; }

Vector2 G::CustomOrDefaultScale() const {
    if (PlayerPrefs::HasKey(Key("_UICustomScaleX")) && PlayerPrefs::HasKey(Key("_UICustomScaleY")))
        return {PlayerPrefs::GetFloat(Key("_UICustomScaleX")), PlayerPrefs::GetFloat(Key("_UICustomScaleY"))};
    return defaultScale;
}

float G::CustomOrDefaultAlpha() const {
    const std::string key = Key("_UICustomAlpha");
    return PlayerPrefs::HasKey(key) ? PlayerPrefs::GetFloat(key) : defaultAlpha;
}

} // namespace Tallowick::Wrenfall
