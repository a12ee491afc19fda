#pragma once
// On the root of a costume or gun piece's template: how the piece sits on its socket.

#include "engine/Behaviour.hpp"
#include "engine/Ref.hpp"
#include "engine/Transform.hpp"
#include "engine/Vector3.hpp"
#include "engine/render/ParticleSystem.hpp"

namespace Tallowick::Wrenfall {

class CostumePiece : public engine::Behaviour {
public:
    bool isRigid = true;
    bool useOffset = true;
    engine::Vector3 offsetLocalPosition = engine::Vector3::zero;
    engine::Vector3 offsetLocalRotation = engine::Vector3::zero;
    engine::Vector3 offsetLocalScale = engine::Vector3::one;
    // For a gun piece in the right hand: where bullets leave from.
    engine::Ref<engine::Transform> specialTransform;
    // The piece's muzzle or beam effect.
    engine::Ref<engine::ParticleSystem> specialParticleSystem;
    bool isSpecialPiece = false;

    ~CostumePiece() override;
};

} // namespace Tallowick::Wrenfall
