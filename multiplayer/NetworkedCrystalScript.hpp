#pragma once
// A crystal spike on a match client: it falls as the story spike does but
// hurts and slows no one; the server decides the hits. Its damage and slow
// are its own authored values, not the summoner's.

#include "combat/enemies/CrystalSpikeScript.hpp"

namespace Tallowick::Wrenfall {

class NetworkedCrystalScript : public CrystalSpikeScript {
public:
    // Damage, slow time and slow amount.
    float _d = 0.0f;
    float _sT = 0.0f;
    float _sA = 0.0f;

    void Awake() override;
    // The authored values stay.
    void Init(float /*damage*/, float /*slowTime*/, float /*slowAmount*/) override {}

protected:
    void OnCollisionEnter2D(engine::Collision2D& /*collision*/) override {}
};

} // namespace Tallowick::Wrenfall
