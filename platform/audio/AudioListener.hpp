#pragma once
// The ears of the scene: positional sounds are panned and faded relative to
// the object carrying the enabled listener.

#include "engine/Behaviour.hpp"

namespace platform {

class AudioListener : public engine::Behaviour {
public:
    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;
};

} // namespace platform
