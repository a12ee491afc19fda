#pragma once
// The base of the ambience critters: one voice at a time on the critter's own
// object, silent while the level loader shows its loading screen and when
// there is no level loader.

#include <string>

#include "engine/Behaviour.hpp"
#include "engine/Ref.hpp"
#include "engine/Transform.hpp"
#include "engine/physics2d/Rigidbody2D.hpp"
#include "platform/audio/EventInstance.hpp"

namespace Tallowick::Wrenfall {

class LevelLoader;

class BaseAMBCritterScript : public engine::Behaviour {
public:
    // ---- fields, in declared order
    engine::Ref<engine::Transform> _transform;
    engine::Ref<engine::Rigidbody2D> _rigidbody2D;
    std::string _eventPath;
    platform::EventInstance _instance;
    platform::EventInstance _currentInstance;
    engine::Ref<LevelLoader> _levelLoader;

    // ---- virtual operations, in slot order (the start-up step is Start)
    virtual void PlayEvent();
    virtual void StopEvent();

    bool IsPlaying(const platform::EventInstance& instance) const;

protected:
    void Awake() override;
    void Start() override;
};

} // namespace Tallowick::Wrenfall
