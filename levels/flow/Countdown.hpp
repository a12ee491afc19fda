#pragma once
// A 3-2-1 countdown: each number shrinks and fades in ten steps of 0.1 game
// seconds, then the widget hides. While m_isPaused is set it holds.

#include <string>
#include <vector>

#include "engine/Behaviour.hpp"
#include "engine/Color.hpp"
#include "engine/Ref.hpp"
#include "engine/Routine.hpp"
#include "engine/Transform.hpp"
#include "engine/Vector3.hpp"
#include "engine/ui/Text.hpp"

namespace engine {
class GameObject;
}

namespace Tallowick::Wrenfall {

class Countdown : public engine::Behaviour {
public:
    static constexpr int stepsPerNumber = 10;
    static constexpr float secondsPerStep = 0.1f;

    std::vector<std::string> m_numbers{"3", "2", "1"};
    engine::Ref<engine::GameObject> m_obj;
    engine::Ref<engine::Text> m_text;
    engine::Ref<engine::Transform> m_localTransform;
    engine::Vector3 m_scaleOriginal;
    engine::Vector3 m_scaleChange;
    engine::Color m_originalColor;
    engine::Color m_colorChange;
    // Set from outside; the countdown holds while it is true.
    bool m_isPaused = false;

    void Start() override;

    engine::Routine CountDown();
    void resetCountdown();

private:
    void Restore();
};

} // namespace Tallowick::Wrenfall
