#pragma once
// The co-op skull on the client. The server runs the boss: this copy only
// follows the server's positions, interpolated one tick behind, and replays
// the attacks the server starts. Its own shots and strikes deal no damage.
//
// Nothing creates one yet: no message spawns it and the enemy messages are
// not handled by the match.

#include <array>
#include <cstdint>

#include "combat/enemies/SkullEnemyScript.hpp"
#include "engine/Vector3.hpp"
#include "multiplayer/NetworkedAttackEvents.hpp"
#include "multiplayer/networkState.hpp"

namespace Tallowick::Wrenfall {

struct EnemyUpdateData;

class ClientSkullEnemyScript : public SkullEnemyScript {
public:
    static constexpr int BufferLength = 20;

    // Newest first.
    std::array<networkState, BufferLength> stateBuffer{};
    int stateCount = 0;
    // In ticks.
    std::uint32_t InterpolationBackTime = 1;
    float Health = 1000.0f;
    engine::Vector3 receivedPosition;

    // Buffers the server's state at the last server tick the match received.
    void OnServerDataUpdate(const EnemyUpdateData& data);
    // Replays an attack the server started.
    void OnServerAttackEvent(NetworkedAttackEvents attack);

protected:
    void Start() override;
    void Update() override;
    // The server's facing stands: the story skull's turn toward its goal does not run.
    void LateUpdate() override {}
    // The server decides every hit: the end of the charge and the gust push nothing here.
    void LightningStrike() override {}
    void Gust() override {}

private:
    void ChargeLightning();
};

} // namespace Tallowick::Wrenfall
