#pragma once
// Seam until `ClientBalloonController` (the world-objects issue) exists: what
// the avatar asks of the balloon it rides. That class then takes this
// interface's place in the avatar and this goes.

#include <cstdint>

#include "engine/Vector3.hpp"

namespace Tallowick::Wrenfall {

class IClientBalloon {
public:
    enum Colour : std::int32_t { Red = 0, Green = 1, Blue = 2 };

    virtual ~IClientBalloon() = default;
    virtual std::uint16_t NetworkId() const = 0;
    virtual std::int32_t BalloonColour() const = 0;
    virtual float StartHeight() const = 0;
    virtual float BlueDistanceToRise() const = 0;
    virtual float RedDistanceToDescend() const = 0;
    virtual engine::Vector3 Position() const = 0;
    virtual void MoveBy(engine::Vector3 displacement) = 0;
    // Height of the balloon's sixth child, where the avatar hangs.
    virtual float HangHeight() const = 0;
    virtual void Swing(float direction, float speed) = 0;
    virtual void DetatchPlayer() = 0;
};

} // namespace Tallowick::Wrenfall
