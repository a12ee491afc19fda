#pragma once
// Ground that crumbles `_crumbleDelay` seconds after anything touches its 3D
// collider: the cover vanishes and the scene's hidden fragments show.

#include <string>
#include <vector>

#include "engine/Behaviour.hpp"
#include "engine/GameObject.hpp"
#include "engine/Ref.hpp"
#include "engine/Routine.hpp"

namespace Tallowick::Wrenfall {

class GroundCrumbleModule : public engine::Behaviour {
public:
    GroundCrumbleModule();

    float _crumbleDelay = 1.0f;
    std::vector<engine::Ref<engine::GameObject>> _coveringFragments;
    std::string _grassPitCoveringFragmentTagName = "GrassPitCoveringFragment";

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void CrumbleObjects();

private:
    engine::Routine CrumbleAfterDelay();
};

} // namespace Tallowick::Wrenfall
