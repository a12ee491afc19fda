#pragma once
// Base of a game mode's on-screen overlay on an avatar; the capture-the-fly
// overlay fills in the scores it is given.

#include "engine/Behaviour.hpp"
#include "net/messages/CaptureTheFlyUpdateData.hpp"

namespace Tallowick::Wrenfall {

class GameModeOverlay : public engine::Behaviour {
public:
    virtual void UpdateUI(const CaptureTheFlyUpdateData& data);
};

} // namespace Tallowick::Wrenfall
