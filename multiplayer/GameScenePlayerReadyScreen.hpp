#pragma once
// The match's ready screen: one slot per player of the match, the local
// player's reading "You" and ready from the start; the server's ready
// messages mark the others by name, and the match start marks everyone.

#include <memory>
#include <string>
#include <vector>

#include "engine/Behaviour.hpp"
#include "engine/Ref.hpp"

namespace engine {
class ObjectTemplate;
}

namespace Tallowick::Wrenfall {

class MPPlayerReadySlot;

class GameScenePlayerReadyScreen : public engine::Behaviour {
public:
    static constexpr const char* LocalPlayerLabel = "You";

    // The screen made last; null once it is destroyed.
    static GameScenePlayerReadyScreen* Instance();

    std::shared_ptr<engine::ObjectTemplate> playerReadySlotPrefab;
    std::vector<engine::Ref<MPPlayerReadySlot>> pPlayerReadySlots;
    // Each slot sits this far below the one before it (screen pixels).
    float slotSpacing = 56.0f;

    // Only the first slot of that name turns ready.
    void SetPlayerReadyStateByName(const std::string& name);
    void SetAllPlayersToReadyStateWhenGameStarts();

    void Awake() override;
    void OnDestroy() override;

private:
    MPPlayerReadySlot* AddSlot(const std::string& name);
};

} // namespace Tallowick::Wrenfall
