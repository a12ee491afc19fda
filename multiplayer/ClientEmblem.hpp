#pragma once
// A power-up the server spawned. The avatar controlled here reports its touch
// (42) and nothing changes until the server says who took it (43): then the
// emblem hides and acts on that avatar until it expires (44) and goes. An
// avatar that already has the kind keeps the one it has; the second emblem is
// destroyed without effect.

#include <cstdint>
#include <string>

#include "engine/Behaviour.hpp"
#include "engine/Ref.hpp"
#include "multiplayer/MPEmblemType.hpp"

namespace Tallowick::Wrenfall {

class ClientPlayerController;

class ClientEmblem : public engine::Behaviour {
public:
    // ---- virtual operations, in slot order
    // After the kind joined the owner's list.
    virtual void OnEffectStarted() = 0;
    // After the kind left the owner's list, before the emblem goes.
    virtual void OnEffectFinished() = 0;

    void OnTriggerEnter2D(engine::Collider2D& other) override;

    void ApplyEffectToPlayer(ClientPlayerController& avatar);
    void RemoveEffectFromPlayer();

    // "SHIELD" or "HEALTH", the banner's title.
    static const char* KindName(MPEmblemType type);

    // ---- fields, in declaration order
    std::uint16_t networkID = 0;
    MPEmblemType type = MPEmblemType::SHIELD;
    std::string pickupDescription;
    // Sprite content path the banner shows.
    std::string pickupImage;
    engine::Ref<ClientPlayerController> ownerController;

protected:
    // The registered type name, for the effect log lines.
    std::string ClassName() const;
};

} // namespace Tallowick::Wrenfall
