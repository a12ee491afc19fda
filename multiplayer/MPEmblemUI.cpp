/*
 * Shows an emblem's title, description and picture in a banner, then hides it after the display
 * time. Activate fills the parts that are assigned and starts the timed routine HideAfter.
 */
#include "multiplayer/MPEmblemUI.hpp"

#include "engine/GameObject.hpp"
#include "engine/Transform.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<MPEmblemUI>("MPEmblemUI")
                              .Field("titleText", &MPEmblemUI::titleText)
                              .Field("descriptionText", &MPEmblemUI::descriptionText)
                              .Field("image", &MPEmblemUI::image)
                              .Field("displayTime", &MPEmblemUI::displayTime);
} // namespace

// The first child is the banner; without children the component's own object takes that role.
engine::GameObject* MPEmblemUI::Banner() const {
    // The component sits on a holder that stays active, so its routine survives the hiding.
    return transform->ChildCount() > 0 ? transform->GetChild(0)->gameObject : gameObject;
}

void MPEmblemUI::Activate(const std::string& title, const std::string& description, const std::string& picture) {
    if (titleText) titleText->SetText(title);
    if (descriptionText) descriptionText->SetText(description);
    if (image) image->sprite = picture;
    Banner()->SetActive(true);
    // The earlier timer must stop first: with a display time of 3 seconds, a second emblem shown
    // after 2 would otherwise vanish 1 second later.
    StopCoroutine(hideRoutine);
    hideRoutine = StartCoroutine(HideAfter(displayTime));
}

engine::Routine MPEmblemUI::HideAfter(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    Banner()->SetActive(false);
}

} // namespace Tallowick::Wrenfall
