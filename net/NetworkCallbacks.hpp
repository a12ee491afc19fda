#pragma once
// The first subscriber to the server's messages: it answers the handshake,
// logs in, joins the match's room, polls the quick-play queue and calls one
// overridable hook per lobby message, which the lobby manager fills.
//
// A denied join tries the next listed room not yet tried, one at a time, so
// the client never lands in two rooms. Being destroyed while its scene stays
// loaded (and the app is not quitting) is an error the player is shown; a
// scene change or quitting only unsubscribes.

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/Behaviour.hpp"
#include "engine/Coroutine.hpp"
#include "net/messages/InRoomData.hpp"
#include "net/messages/RoomDisplayData.hpp"
#include "net/messages/RoomRequestData.hpp"
#include "platform/realtime/ReceivedMessage.hpp"

namespace Tallowick::Wrenfall {

class ClientMatchData;
class Message;

class NetworkCallbacks : public engine::Behaviour {
public:
    static constexpr float QuickPlayPollSeconds = 3.0f;

    bool isInit = false;
    int maxTimeOutHandShakeCount = 6;
    int currentHandShakeCount = 0;
    engine::Coroutine quickPlayMatchMakingQueueRoutine;
    bool isMatchFound = false;
    // Keeps the quick-play match id.
    std::shared_ptr<ClientMatchData> clientdata;

    bool IsHandShaked() const { return isHandShaked; }
    // Also starts the handshake count again.
    void SetIsHandShaked(bool value);

    void Start() override;
    void OnDestroy() override;
    void OnApplicationQuit() override;

    virtual void InRoomPlayerListChanged(const InRoomData& data);
    virtual void OnLobbyJoinRoomDenied(const std::vector<RoomDisplayData>& rooms);
    virtual void OnLobbyJoinRoomAccepted(const InRoomData& data);
    virtual void OnRoomListUpdate(const std::vector<RoomDisplayData>& rooms);
    virtual void OnCreateRoomRequestAccepted(const RoomRequestData& data);
    virtual void OnCreateRoomRequestRejected();
    virtual void OnInRoomStartGameRequestAccepted();

    void SetUpMessageListenersIfNotBeenSetUpAlready();
    // The quick-play polling routine.
    engine::Routine FindMatch();
    void OnLoginAccept(uint16_t id);
    // The player gave up quick play: the polling stops, and the queue's answers
    // (ticket, match ready, time-out) are ignored until the next request.
    void CancelQuickPlay();

protected:
    bool quickPlayCancelled = false;

private:
    void Subscribe();
    void Unsubscribe();
    void OnMessage(const platform::ReceivedMessage& received);
    void Dispatch(const Message& message);
    void OnHandShake();
    void OnMatchReady(const Message& message);
    void SendJoinRequest(const std::string& room);
    void ShowStatus(const std::string& text);
    // True, after one log line, while quick play stands cancelled.
    bool IgnoredAfterCancel(const char* answer) const;

    bool isHandShaked = false;
    int subscriptionId = 0;
    bool applicationQuitting = false;
    // Rooms asked for since the last login, so a denial moves on to the next one.
    std::set<std::string> roomsTried;
};

} // namespace Tallowick::Wrenfall
