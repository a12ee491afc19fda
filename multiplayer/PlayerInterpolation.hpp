#pragma once
// Moves a remote avatar from its previous to its latest server position
// within one physics step of the snapshot, then holds it there until the next.

#include "engine/Behaviour.hpp"
#include "engine/Ref.hpp"
#include "net/messages/PlayerUpdateData.hpp"

namespace Tallowick::Wrenfall {

class NetworkIdentity;

class PlayerInterpolation : public engine::Behaviour {
public:
    PlayerUpdateData currentData;
    PlayerUpdateData previousData;
    // Fixed-step clock seconds of the step the latest entry came in.
    float lastInputTime = 0.0f;
    engine::Ref<NetworkIdentity> networkIdentity;

    void Start() override;
    void Update() override;

    void SetFramePosition(const PlayerUpdateData& data);
    void RefreshToPosition(const PlayerUpdateData& data, const PlayerUpdateData& previous);
};

} // namespace Tallowick::Wrenfall
