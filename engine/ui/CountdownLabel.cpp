#include "engine/ui/CountdownLabel.hpp"

#include <cmath>
#include <string>

#include "engine/GameObject.hpp"
#include "engine/Mathf.hpp"
#include "engine/Time.hpp"
#include "engine/content/TypeBuilder.hpp"

namespace engine {

namespace {
const auto registration =
    Register<CountdownLabel>("CountdownLabel").Field("seconds", &CountdownLabel::seconds).Field("label", &CountdownLabel::label);
} // namespace

int CountdownLabel::WholeSecondsLeft(float remaining) {
    return remaining > 0.0f ? static_cast<int>(std::ceil(remaining)) : 0;
}

void CountdownLabel::Start() {
    remaining_ = Mathf::Max(seconds, 0.0f);
    Show();
}

void CountdownLabel::Update() {
    remaining_ -= Time::deltaTime;
    // Due within 1e-5 s, as the engine's waits are, so summed frame times of 0.02f end on time.
    if (remaining_ <= 1e-5f) remaining_ = 0.0f;
    Show();
    if (remaining_ <= 0.0f) Destroy(gameObject);
}

void CountdownLabel::Show() {
    if (label) label->text = std::to_string(WholeSecondsLeft(remaining_));
}

} // namespace engine
