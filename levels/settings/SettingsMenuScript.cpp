/*
 * Turns a chosen option into a stored preference, an effect and a matching display. Values reach
 * the handlers through the operations registered in the constructor, through Awake's walk over
 * Options and, for the control style, on scene loads. On/off options go through SetSwitch and then
 * ShowSwitch, the graphics and frame-rate groups through SelectRadio and then ShowRing, and
 * volumes through SetSlider, while ControlStyle does its own matching. The switch and radio
 * handlers dereference their widgets only after the helper reports success.
 */
#include "levels/settings/SettingsMenuScript.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/input/InputManager.hpp"
#include "core/player/PlayerController.hpp"
#include "engine/Debug.hpp"
#include "engine/GameObject.hpp"
#include "engine/NumberText.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "engine/prefs/PlayerPrefs.hpp"
#include "engine/render/QualitySettings.hpp"
#include "engine/scene/SceneManager.hpp"
#include "levels/flow/GameManager.hpp"
#include "levels/settings/SettingsMenuSlider.hpp"
#include "levels/settings/SettingsMenuSwitchManager.hpp"

namespace Tallowick::Wrenfall {

using engine::PlayerPrefs;
using S = SettingsMenuScript;

namespace {
const auto registration = engine::Register<S>("SettingsMenuScript")
                              .Field("inputManager", &S::inputManager)
                              .Field("gameManager", &S::gameManager)
                              .Field("audioManager", &S::audioManager)
                              .Field("controlStyleSelection1", &S::controlStyleSelection1)
                              .Field("controlStyleSelection2", &S::controlStyleSelection2)
                              .Field("controlStyleSelection3", &S::controlStyleSelection3)
                              .Field("swingingButtonOn", &S::swingingButtonOn)
                              .Field("swingingButtonOff", &S::swingingButtonOff)
                              .Field("swingingButtonSwitch", &S::swingingButtonSwitch)
                              .Field("shootingButtonOn", &S::shootingButtonOn)
                              .Field("shootingButtonOff", &S::shootingButtonOff)
                              .Field("shootingButtonSwitch", &S::shootingButtonSwitch)
                              .Field("soundButtonOn", &S::soundButtonOn)
                              .Field("soundButtonOff", &S::soundButtonOff)
                              .Field("soundButtonSwitch", &S::soundButtonSwitch)
                              .Field("friendRequestOn", &S::friendRequestOn)
                              .Field("friendRequestOff", &S::friendRequestOff)
                              .Field("friendRequestSwitch", &S::friendRequestSwitch)
                              .Field("tradeRequestOn", &S::tradeRequestOn)
                              .Field("tradeRequestOff", &S::tradeRequestOff)
                              .Field("tradeRequestSwitch", &S::tradeRequestSwitch)
                              .Field("subtitlesOn", &S::subtitlesOn)
                              .Field("subtitlesOff", &S::subtitlesOff)
                              .Field("subtitlesSwitch", &S::subtitlesSwitch)
                              .Field("graphicsHigh", &S::graphicsHigh)
                              .Field("graphicsMid", &S::graphicsMid)
                              .Field("graphicsLow", &S::graphicsLow)
                              .Field("graphicRing1", &S::graphicRing1)
                              .Field("graphicRing2", &S::graphicRing2)
                              .Field("graphicRing3", &S::graphicRing3)
                              .Field("framerateHigh", &S::framerateHigh)
                              .Field("framerateMid", &S::framerateMid)
                              .Field("framerateLow", &S::framerateLow)
                              .Field("fpsRing1", &S::fpsRing1)
                              .Field("fpsRing2", &S::fpsRing2)
                              .Field("fpsRing3", &S::fpsRing3)
                              .Field("highDetailGraphics", &S::highDetailGraphics)
                              .Field("standardGraphics", &S::standardGraphics)
                              .Field("colourBlindGraphics", &S::colourBlindGraphics)
                              .Field("graphicsModeRing1", &S::graphicsModeRing1)
                              .Field("graphicsModeRing2", &S::graphicsModeRing2)
                              .Field("graphicsModeRing3", &S::graphicsModeRing3)
                              .Field("musicSliderManager", &S::musicSliderManager)
                              .Field("SFXSliderManager", &S::SFXSliderManager)
                              .Field("ambientSliderManager", &S::ambientSliderManager)
                              .Field("controlStyleString", &S::controlStyleString);

// Flushes on each call, so a text option does not depend on a later Save to be written out.
void StoreText(const char* key, const std::string& text) {
    PlayerPrefs::SetString(key, text);
    PlayerPrefs::Save();
}

// An unassigned object is skipped, which makes the rings and the control-style markers optional,
// unlike the toggles that SelectRadio insists on.
void Show(engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// Truncated toward zero; a stored value beyond the 32-bit range (a hand-edited
// file) is held at its end instead of overflowing.
std::int32_t WholePart(float value) {
    // NaN has to be caught first: clamp compares with less-than, which is false for NaN, so it
    // would pass through, and converting NaN to an integer is undefined.
    if (std::isnan(value)) return 0;
    // The limits are doubles because a float cannot hold 2147483647; it would round up to
    // 2147483648, which no longer fits the result type.
    constexpr double lowest = std::numeric_limits<std::int32_t>::min();
    constexpr double highest = std::numeric_limits<std::int32_t>::max();
    // 72.9 gives 72, -3.7 gives -3, and 3000000000 is held at 2147483647.
    return static_cast<std::int32_t>(std::clamp<double>(std::trunc(value), lowest, highest));
}
} // namespace

// Each row fills exactly one of the two handler pointers, and Awake uses that to pick between text
// and float storage. The key must equal the one the handler itself stores under, or Awake would
// look for a value that the handler never writes. Keys and handler names can differ: "SwingAssist"
// belongs to AutomaticSwinging and "GraphicsSetting" to GraphicsQuality.
const std::array<S::Option, 13>& S::Options() {
    static const std::array<Option, 13> options{{
        {"SwingAssist", "Off", 0.0f, &S::AutomaticSwinging, nullptr},
        {"AutomaticShooting", "Off", 0.0f, &S::AutomaticShooting, nullptr},
        {"ControlStyle", "Joystick", 0.0f, &S::ControlStyle, nullptr},
        {"SoundToggle", "On", 0.0f, &S::SoundToggle, nullptr},
        {"GraphicsSetting", "Mid", 0.0f, &S::GraphicsQuality, nullptr},
        {"FramerateSetting", "Mid", 0.0f, &S::Framerate, nullptr},
        {"FriendRequest", "Off", 0.0f, &S::FriendRequests, nullptr},
        {"TradeRequest", "Off", 0.0f, &S::TradeRequests, nullptr},
        {"Subtitles", "Off", 0.0f, &S::SubtitlesToggle, nullptr},
        {"GraphicsMode", "Standard", 0.0f, &S::GraphicsMode, nullptr},
        {"MusicSlider", "", 100.0f, nullptr, &S::MusicSlider},
        {"SFXSlider", "", 100.0f, nullptr, &S::SFXSlider},
        {"AmbientSlider", "", 100.0f, nullptr, &S::AmbientSlider},
    }};
    return options;
}

// Operations carry the method names, not the preference keys, so the value set through "Framerate"
// is found under "FramerateSetting". The ten text handlers are registered with a string parameter
// and the three sliders with a float.
S::SettingsMenuScript() {
    RegisterOperation("AutomaticSwinging", [this](const std::string& o) { AutomaticSwinging(o); });
    RegisterOperation("AutomaticShooting", [this](const std::string& o) { AutomaticShooting(o); });
    RegisterOperation("ControlStyle", [this](const std::string& o) { ControlStyle(o); });
    RegisterOperation("SoundToggle", [this](const std::string& o) { SoundToggle(o); });
    RegisterOperation("GraphicsQuality", [this](const std::string& o) { GraphicsQuality(o); });
    RegisterOperation("Framerate", [this](const std::string& o) { Framerate(o); });
    RegisterOperation("FriendRequests", [this](const std::string& o) { FriendRequests(o); });
    RegisterOperation("TradeRequests", [this](const std::string& o) { TradeRequests(o); });
    RegisterOperation("SubtitlesToggle", [this](const std::string& o) { SubtitlesToggle(o); });
    RegisterOperation("GraphicsMode", [this](const std::string& o) { GraphicsMode(o); });
    RegisterOperation("MusicSlider", [this](float v) { MusicSlider(v); });
    RegisterOperation("SFXSlider", [this](float v) { SFXSlider(v); });
    RegisterOperation("AmbientSlider", [this](float v) { AmbientSlider(v); });
}

void S::Awake() {
    for (const Option& option : Options()) {
        const bool stored = PlayerPrefs::HasKey(option.key);
        // A row with a float handler is a slider; the remaining rows are read as text. The stored
        // value is passed to the handler, which writes the same value back before acting on it.
        if (option.onValue) {
            if (stored)
                (this->*option.onValue)(PlayerPrefs::GetFloat(option.key, option.defaultValue));
            else
                PlayerPrefs::SetFloat(option.key, option.defaultValue);
        } else {
            // A missing key gets its default without a handler call, so on a first run the widgets
            // keep the state the scene gave them. On the next creation the key exists and the same
            // default does go through the handler.
            if (stored)
                (this->*option.onText)(PlayerPrefs::GetString(option.key, option.defaultText));
            else
                PlayerPrefs::SetString(option.key, option.defaultText);
        }
    }
    // Needed for the defaults: handlers flush their own writes, but the plain SetFloat and
    // SetString calls above do not.
    PlayerPrefs::Save();
}

void S::OnEnable() {
    // Zero means not listening. The guard keeps a repeated enable from adding a second listener,
    // whose id would overwrite the first and leave that one impossible to remove.
    if (sceneListener_) return;
    // The listener holds a Ref and tests it before the call, rather than relying on a raw pointer
    // to the menu.
    sceneListener_ =
        engine::SceneManager::sceneLoaded.Add([menu = engine::Ref<S>(this)](engine::Scene*, engine::LoadSceneMode) {
            if (menu) menu->OnSceneLoaded();
        });
}

void S::OnDisable() {
    engine::SceneManager::sceneLoaded.Remove(sceneListener_);
    // Clearing the id lets the next OnEnable subscribe again; otherwise its guard would return
    // early and the menu would miss later scene loads.
    sceneListener_ = 0;
}

void S::OnSceneLoaded() {
    // The input manager is looked up before the style is applied, because ControlStyle sets a
    // layout only when one is assigned. A reference that still tests true is kept.
    if (!inputManager) inputManager = InputManager::instance.Get();
    // The key test matters because ControlStyle stores whatever it is given, so a missing key must
    // not be turned into a stored value here.
    if (inputManager && PlayerPrefs::HasKey("ControlStyle")) ControlStyle(PlayerPrefs::GetString("ControlStyle"));
    if (!audioManager) {
        const std::vector<UIAudioManager*> managers = FindObjectsOfType<UIAudioManager>();
        // Runs only when no sound manager is assigned; the last entry found is taken, and an empty
        // result leaves the reference unset until another scene load. The stored volumes are not
        // reapplied to it here.
        if (!managers.empty()) audioManager = managers.back();
    }
}

// ---------------------------------------------------------------- switches

bool S::SetSwitch(const char* key, const std::string& option, Switch widgets, bool extraAssigned) {
    // Storing comes before the checks, so a choice made while widgets are missing is still kept
    // for the next creation. The same holds for text that is neither "On" nor "Off".
    StoreText(key, option);
    // A true result promises that the option is exactly "On" or "Off" and that all three widgets
    // are assigned, which is what allows callers to dereference them and to treat not "Off" as
    // "On". The extra condition lets a caller demand one more object.
    return (option == "On" || option == "Off") && widgets.widget && widgets.on && widgets.off && extraAssigned;
}

namespace {
// Steps 4 to 6 of a switch: status, animator trigger, the shown button.
void ShowSwitch(engine::GameObject& widget, engine::GameObject& on, engine::GameObject& off, bool isOn) {
    // The status is kept on the switch as well, because SettingsMenuSwitchManager replays it when
    // the widget is enabled; without this line it would replay the earlier position.
    if (auto* manager = widget.GetComponent<SettingsMenuSwitchManager>()) manager->switchStatus = isOn;
    if (auto* animator = widget.GetComponent<engine::Animator>()) {
        // The opposite trigger is cleared after the new one is set, so that one still pending from
        // a quick change back and forth cannot pull the animator the other way.
        animator->SetTrigger(isOn ? "On" : "Off");
        animator->ResetTrigger(isOn ? "Off" : "On");
    }
    off.SetActive(!isOn);
    on.SetActive(isOn);
}
} // namespace

// The sound manager is passed as the extra condition, so it can be used below without another
// test. Without one, "Off" is stored but neither the sound nor the switch changes.
void S::SoundToggle(const std::string& option) {
    if (!SetSwitch("SoundToggle", option, {soundButtonOn, soundButtonOff, soundButtonSwitch},
                   static_cast<bool>(audioManager)))
        return;
    if (option == "Off")
        audioManager->SoundOff();
    else
        audioManager->SoundOn();
    ShowSwitch(*soundButtonSwitch, *soundButtonOn, *soundButtonOff, option == "On");
}

void S::AutomaticSwinging(const std::string& option) {
    if (!SetSwitch("SwingAssist", option, {swingingButtonOn, swingingButtonOff, swingingButtonSwitch}, true)) return;
    ShowSwitch(*swingingButtonSwitch, *swingingButtonOn, *swingingButtonOff, option == "On");
    // The value is copied into the player found at this moment. With no player present only the
    // preference and the switch change, and a player created later is not reached by this call.
    if (auto* player = FindObjectOfType<PlayerController>()) player->automaticSwinging = option == "On";
}

// Stores the choice and shows it on the switch; unlike AutomaticSwinging, it hands the value to no
// other object.
void S::AutomaticShooting(const std::string& option) {
    if (!SetSwitch("AutomaticShooting", option, {shootingButtonOn, shootingButtonOff, shootingButtonSwitch}, true))
        return;
    ShowSwitch(*shootingButtonSwitch, *shootingButtonOn, *shootingButtonOff, option == "On");
}

void S::FriendRequests(const std::string& option) {
    if (!SetSwitch("FriendRequest", option, {friendRequestOn, friendRequestOff, friendRequestSwitch}, true)) return;
    ShowSwitch(*friendRequestSwitch, *friendRequestOn, *friendRequestOff, option == "On");
}

void S::TradeRequests(const std::string& option) {
    if (!SetSwitch("TradeRequest", option, {tradeRequestOn, tradeRequestOff, tradeRequestSwitch}, true)) return;
    ShowSwitch(*tradeRequestSwitch, *tradeRequestOn, *tradeRequestOff, option == "On");
}

void S::SubtitlesToggle(const std::string& option) {
    if (!SetSwitch("Subtitles", option, {subtitlesOn, subtitlesOff, subtitlesSwitch}, true)) return;
    ShowSwitch(*subtitlesSwitch, *subtitlesOn, *subtitlesOff, option == "On");
}

// ---------------------------------------------------------------- radio groups

int S::SelectRadio(const char* key, const std::string& option, RadioGroup& group, bool extraAssigned) {
    StoreText(key, option);
    // -1 stands for text that matches none of the three options. Matching is exact, so "mid" is
    // not taken for "Mid".
    int chosen = -1;
    for (int i = 0; i < 3; ++i)
        if (option == group.options[i]) chosen = i;
    if (chosen < 0 || !extraAssigned) return -1;
    // All three toggles are tested before the first is changed, so a missing one leaves the whole
    // group as it was instead of half updated.
    for (auto* toggle : group.toggles)
        if (!*toggle) return -1;
    // The chosen toggle is made non-interactable so that it cannot be picked again, and the others
    // are opened. For "Mid" chosen is 1, so toggles 0 and 2 respond and toggle 1 does not.
    for (int i = 0; i < 3; ++i) (*group.toggles[i])->interactable = i != chosen;
    return chosen;
}

namespace {
void ShowRing(const std::array<engine::Ref<engine::GameObject>*, 3>& rings, int chosen) {
    // Rewrites all three rings, so the ring of the previous choice is hidden without having to
    // remember which one it was.
    for (int i = 0; i < 3; ++i) Show(*rings[i], i == chosen);
}
} // namespace

void S::GraphicsQuality(const std::string& option) {
    // Options, toggles and rings are parallel arrays: index 0 is High in all three, and a change
    // of order in one needs the same change in the others.
    RadioGroup group{{"High", "Mid", "Low"},
                     {&graphicsHigh, &graphicsMid, &graphicsLow},
                     {&graphicRing1, &graphicRing2, &graphicRing3}};
    // The index runs from high to low while the quality level runs from low to high, hence 2 -
    // chosen below: High is index 0 and level 2, Mid is 1 and 1, Low is 2 and level 0.
    const int chosen = SelectRadio("GraphicsSetting", option, group, true);
    if (chosen < 0) return;
    // The menu leaves the costly changes for later; the older Quality panel applies them.
    engine::QualitySettings::SetQualityLevel(2 - chosen, false);
    ShowRing(group.rings, chosen);
}

void S::Framerate(const std::string& option) {
    RadioGroup group{
        {"High", "Mid", "Low"}, {&framerateHigh, &framerateMid, &framerateLow}, {&fpsRing1, &fpsRing2, &fpsRing3}};
    // Requires the game manager, since the branches below call it untested. Without it the text is
    // stored, but toggles, rings and frame rate stay as they are.
    const int chosen = SelectRadio("FramerateSetting", option, group, static_cast<bool>(gameManager));
    if (chosen < 0) return;
    if (chosen == 0)
        gameManager->HighFPS();
    else if (chosen == 1)
        gameManager->MidFPS();
    else
        gameManager->LowFPS();
    ShowRing(group.rings, chosen);
}

// Stores the mode and updates its toggles and rings; no rendering setting is changed here.
void S::GraphicsMode(const std::string& option) {
    RadioGroup group{{"HighDetail", "Standard", "ColourBlind"},
                     {&highDetailGraphics, &standardGraphics, &colourBlindGraphics},
                     {&graphicsModeRing1, &graphicsModeRing2, &graphicsModeRing3}};
    const int chosen = SelectRadio("GraphicsMode", option, group, true);
    if (chosen < 0) return;
    ShowRing(group.rings, chosen);
}

// ---------------------------------------------------------------- control style

void S::ControlStyle(const std::string& option) {
    // Stored before matching, so unknown text also reaches the preferences; it then leaves the
    // layout and the markers untouched.
    StoreText("ControlStyle", option);
    int chosen = -1;
    if (option == "Joystick")
        chosen = 0;
    else if (option == "Buttons")
        chosen = 1;
    else if (option == "Slider")
        chosen = 2;
    if (chosen < 0) return;
    // A layout is set only with the input manager and all three markers assigned. The markers
    // below are updated even without the manager, so a style applied in Awake can already be
    // visible before OnSceneLoaded finds a manager and applies the style again.
    if (inputManager && controlStyleSelection1 && controlStyleSelection2 && controlStyleSelection3) {
        // The stored names differ from the layout names: "Joystick" sets the classic layout,
        // "Buttons" the simple one and "Slider" the touch one.
        if (chosen == 0)
            inputManager->SetClassicLayout();
        else if (chosen == 1)
            inputManager->SetSimpleLayout();
        else
            inputManager->SetTouchLayout();
    }
    Show(controlStyleSelection1, chosen == 0);
    Show(controlStyleSelection2, chosen == 1);
    Show(controlStyleSelection3, chosen == 2);
}

// ---------------------------------------------------------------- sliders

void S::SetSlider(SliderRow& row, float value) {
    // Showing the value moves the slider, whose listeners include this handler:
    // that call would store the shown whole number over the real value.
    if (row.running) return;
    // The preference keeps the full value: 72.6 is stored and sent to the sound manager as 72.6,
    // although the slider will show 72.
    PlayerPrefs::SetFloat(row.key, value);
    PlayerPrefs::Save();
    // The volume is set before the slider is looked at, so it takes effect even when no slider is
    // assigned. The row's member pointer selects which level of the sound manager is changed.
    if (audioManager) (audioManager.Get()->*row.level)(value);
    if (!row.slider) return;
    // Raised only around the display update. A nested call with 72 returns at the guard above,
    // which keeps the stored 72.6; without the reset afterwards, later changes to this slider
    // would be ignored.
    row.running = true;
    // Must be set before UpdateSlider, which reads this field.
    row.slider->sliderValue = WholePart(value);
    row.slider->UpdateSlider();
    row.running = false;
    engine::Debug::Log(row.message + engine::NumberText::ToString(value));
}

// Each handler has its own row and therefore its own running flag, so updating one slider does not
// block the handlers of the other two.
void S::MusicSlider(float value) { SetSlider(music_, value); }
void S::SFXSlider(float value) { SetSlider(sfx_, value); }
void S::AmbientSlider(float value) { SetSlider(ambient_, value); }

} // namespace Tallowick::Wrenfall
