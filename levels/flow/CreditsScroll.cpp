/*
 * Drives a ScrollRect found on the same object by setting its velocity in every Update, once Start
 * has put it at the top; without that component nothing moves.
 */
#include "levels/flow/CreditsScroll.hpp"

#include "engine/content/TypeBuilder.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration =
    engine::Register<CreditsScroll>("CreditsScroll").Field("canScroll", &CreditsScroll::canScroll);
} // namespace

CreditsScroll::CreditsScroll() {
    RegisterOperation("Reset", [this] { Reset(); });
}

void CreditsScroll::Start() {
    scrollRect = GetComponent<engine::ScrollRect>();
    Reset();
}

void CreditsScroll::Update() {
    if (scrollRect) scrollRect->velocity = engine::Vector2(0.0f, scrollSpeed);
}

void CreditsScroll::Reset() {
    // Position 1 is the top of the credits.
    if (scrollRect) scrollRect->SetVerticalNormalizedPosition(1.0f);
}

} // namespace Tallowick::Wrenfall
