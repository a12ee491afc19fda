#pragma once
// The privacy-policy gate: shows the policy text from the title data when
// its revision is newer than the one the player accepted; the accept button
// appears once the text is scrolled to its end (the scroll bar at 0).
// Without a signed-in record's title data it logs and keeps its panel's text.

#include "engine/Behaviour.hpp"
#include "engine/GameObject.hpp"
#include "engine/Ref.hpp"

namespace engine {
class Scrollbar;
class Text;
} // namespace engine

namespace Tallowick::Wrenfall {

class PrivacyPolicyCheck : public engine::Behaviour {
public:
    static constexpr const char* PrivacyPolicyRevisionKey = "PrivacyPolicyRevision";

    engine::Ref<engine::GameObject> PrivacyPolicyUI;
    engine::Ref<engine::GameObject> PolicyManager;
    engine::Ref<engine::GameObject> AcceptButton;
    // The scroll bar's value last read.
    float SliderValue = 0.0f;
    engine::Ref<engine::Scrollbar> PolicySlider;
    engine::Ref<engine::Text> PolicyText;

    void Awake() override;
    void Start() override;
    void Update() override;

    // Bound to the accept button.
    void ConfirmPolicy();
};

} // namespace Tallowick::Wrenfall
