#pragma once
// Capture the fly on the client. The mode waits disabled in the map and
// listens to the realtime messages from its creation; the server's start
// message enables it. It places the fly where the server says (on its carrier
// or left in the map), gives players their team and hands the scores and the
// fly's owner to the local avatar's overlay. Pickups, drops, scores and the
// winner are the server's.
//
// Each start message brings a new fly; the previous one is destroyed, so a
// server that starts once per player leaves no static flies behind. Records
// with a number that is not finite, or a time without a whole number of
// seconds, are dropped with a log line.

#include <cstdint>
#include <memory>

#include "engine/Ref.hpp"
#include "engine/Vector2.hpp"
#include "multiplayer/GameMode.hpp"
#include "platform/realtime/ReceivedMessage.hpp"

namespace engine {
class GameObject;
class ObjectTemplate;
} // namespace engine

namespace Tallowick::Wrenfall {

class ClientNetworkedFly;
struct CaptureTheFlyPositionReset;
struct CaptureTheFlyStartData;
struct CaptureTheFlyUpdateData;

class ClientCaptureTheFlyMode : public GameMode {
public:
    // Where a carried fly sits in its carrier's space.
    static inline const engine::Vector2 CarriedOffset{-1.42f, -0.25f};

    std::shared_ptr<engine::ObjectTemplate> FlyPrefab;
    engine::Ref<engine::GameObject> FlyObject;
    engine::Ref<ClientNetworkedFly> Fly;
    // The on-screen container.
    engine::Ref<engine::GameObject> Overlay;
    std::uint16_t teamAScore = 0;
    std::uint16_t teamBScore = 0;
    // Authored or reset only: the scores shown come from the messages.
    std::uint16_t currentAScore = 0;
    std::uint16_t currentBScore = 0;
    std::uint16_t MaximumScore = 0;
    float gameTimeLimit = 0.0f;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Initialise() override;

    // The message handler; public for tests that play the connection.
    void OnMessage(const platform::ReceivedMessage& received);

private:
    void StartCaptureTheFly(const CaptureTheFlyStartData& data);
    void CaptureTheFlyUpdate(const CaptureTheFlyUpdateData& data);
    void FlyPositionReset(const CaptureTheFlyPositionReset& data);
    void SpawnFly(engine::Vector2 position);

    int subscriptionId = 0;
};

} // namespace Tallowick::Wrenfall
