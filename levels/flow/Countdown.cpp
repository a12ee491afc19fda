/*
 * Runs a text label through a list of strings in a coroutine, shrinking and fading it for each
 * one. Start finds the label, records its scale and colour and derives the change per step;
 * CountDown applies those changes and Restore undoes them. Without a label no coroutine is
 * started.
 */
#include "levels/flow/Countdown.hpp"

#include "engine/Debug.hpp"
#include "engine/GameObject.hpp"
#include "engine/content/TypeBuilder.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<Countdown>("Countdown")
                              .Field("m_numbers", &Countdown::m_numbers)
                              .Field("m_isPaused", &Countdown::m_isPaused);
} // namespace

void Countdown::Start() {
    m_obj = gameObject;
    m_text = GetComponentInChildren<engine::Text>();
    if (!m_text) {
        engine::Debug::Log("Countdown: no text label under " + gameObject->name + "; nothing to count");
        return;
    }
    m_localTransform = m_text->transform;
    m_scaleOriginal = m_localTransform->GetLocalScale();
    m_originalColor = m_text->color;
    // Ten equal parts: a scale of 1 loses 0.1 per step and ends near 0.
    m_scaleChange = m_scaleOriginal / static_cast<float>(stepsPerNumber);
    // Only alpha changes. The 0.1 matches ten steps, so it has to follow stepsPerNumber if that
    // changes.
    m_colorChange = engine::Color(0.0f, 0.0f, 0.0f, 0.1f);
    StartCoroutine(CountDown());
}

void Countdown::Restore() {
    if (!m_text) return;
    m_localTransform->SetLocalScale(m_scaleOriginal);
    m_text->color = m_originalColor;
}

engine::Routine Countdown::CountDown() {
    for (const std::string& number : m_numbers) {
        if (!m_text) co_return;
        m_text->text = number;
        for (int step = 0; step < stepsPerNumber; ++step) {
            while (m_isPaused) co_yield nullptr;
            // Checked again because the label may have gone during a wait.
            if (!m_text) co_return;
            m_localTransform->SetLocalScale(m_localTransform->GetLocalScale() - m_scaleChange);
            m_text->color = m_text->color - m_colorChange;
            co_await engine::WaitForSeconds(secondsPerStep);
        }
        Restore();
    }
    m_obj->SetActive(false);
    co_yield nullptr;
}

void Countdown::resetCountdown() {
    // Stopped first, or two coroutines would shrink the same label.
    StopAllCoroutines();
    Restore();
    if (m_text) StartCoroutine(CountDown());
}

} // namespace Tallowick::Wrenfall
