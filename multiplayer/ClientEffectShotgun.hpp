#pragma once
// The networked shotgun: a local blast is announced to the server, which
// decides its hits; a remote blast only turns the gun to the shooter's angle.
// No client deals damage for a blast.

#include "combat/weapons/EffectShotgun.hpp"

namespace Tallowick::Wrenfall {

class ClientEffectShotgun : public EffectShotgun {
protected:
    void Start() override;

public:
    void OnShoot() override;
    void OnShootRemote(const WeaponEffectData& data) override;

private:
    // Fires the gun, which fires only on the owning client.
    void Blast();
};

} // namespace Tallowick::Wrenfall
