#pragma once

namespace engine {

struct JointMotor2D {
    // Degrees per second.
    float motorSpeed = 0.0f;
    float maxMotorTorque = 10000.0f;
};

} // namespace engine
