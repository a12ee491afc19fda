#pragma once
// A prototype of an enemy driven by remote input: it turns a realtime input
// record into a step of its body and answers with its new placement record.

#include "engine/Behaviour.hpp"
#include "engine/Ref.hpp"
#include "engine/Vector3.hpp"
#include "engine/physics2d/Rigidbody2D.hpp"
#include "net/messages/EnemyCorsUpdateData.hpp"
#include "net/messages/EnemyInputData.hpp"

namespace Tallowick::Wrenfall {

class EnemyLogic : public engine::Behaviour {
public:
    // Not read by any operation.
    float WalkSpeed = 1.0f;
    float GravityConstant = 0.0f;
    float JumpStrength = 0.0f;

    // Needs four key flags (up, down, right, left); with fewer the current record comes back unchanged.
    EnemyCorsUpdateData GetNextFrameData(const EnemyInputData& input, const EnemyCorsUpdateData& current);
    EnemyCorsUpdateData GetNextFrameDataByDirection(engine::Vector3 direction, const EnemyCorsUpdateData& current);

protected:
    void Awake() override;

private:
    engine::Vector3 gravity;
    engine::Ref<engine::Rigidbody2D> rb2D;
};

} // namespace Tallowick::Wrenfall
