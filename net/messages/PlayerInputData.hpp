/*
 * Carries one physics step of input as a value: default construction gives zeros, false flags and
 * empty lists, while the long constructor sets the whole step at once. Serialize and Deserialize
 * move it through a MessageWriter or MessageReader. The bool lists have no fixed length in the
 * type, so the encoded size varies and MinWireSize is only a floor.
 */
#pragma once
// The local player's input of one physics step (tag 27); a shot follows only when DidShoot is set.

#include "net/messages/AnimationData.hpp"
#include "net/messages/BulletSpawnData.hpp"
#include "net/messages/MessageReader.hpp"
#include "net/messages/MessageWriter.hpp"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Tallowick::Wrenfall {

struct PlayerInputData {
    std::vector<bool> Keyinputs;
    uint16_t Id = 0;
    uint32_t SimulationFrame = 0;
    WireVector2 Velocity;
    std::vector<bool> Jumps;
    bool Melee = false;
    std::vector<bool> Swings;
    int8_t Swap = 0;
    uint16_t OwnedBallonId = 0;
    bool StartFromBallonLandingRejection = false;
    std::vector<bool> PlayerStates;
    ::Tallowick::Wrenfall::AnimationData Animationdata;
    // Tells whether BulletSpawnData is meaningful. The member below shares its type's name, which
    // is why the type is spelled with its full namespace path.
    bool DidShoot = false;
    ::Tallowick::Wrenfall::BulletSpawnData BulletSpawnData;

    // The fewest bytes one PlayerInputData takes on the wire.
    static constexpr size_t MinWireSize = 52;

    PlayerInputData() = default;
    PlayerInputData(std::vector<bool> keyinputs,
                    uint16_t id,
                    uint32_t simulationFrame,
                    WireVector2 velocity,
                    std::vector<bool> jumps,
                    bool melee,
                    std::vector<bool> swings,
                    int8_t swap,
                    uint16_t ownedBallonId,
                    bool startFromBallonLandingRejection,
                    std::vector<bool> playerStates,
                    ::Tallowick::Wrenfall::AnimationData animationdata,
                    bool didShoot,
                    ::Tallowick::Wrenfall::BulletSpawnData bulletSpawnData);

    void Serialize(MessageWriter& writer) const;
    void Deserialize(MessageReader& reader);

    // Compares BulletSpawnData even when DidShoot is false, so two steps without a shot still
    // differ if their unused shot records differ.
    bool operator==(const PlayerInputData&) const = default;
};

} // namespace Tallowick::Wrenfall
