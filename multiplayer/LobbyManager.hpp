#pragma once
// The lobby's message handler: the connection's first subscriber with its
// lobby hooks filled in, driving the lobby screen, and the sender of the
// lobby's requests, each with the fixed loadout text "11000" (the real
// loadout code goes with the map-loaded message). Every hook but the
// join-accepted one runs the base operation first. A request that cannot go
// (no connection owner, not connected) is logged and dropped.

#include <string>
#include <vector>

#include "net/NetworkCallbacks.hpp"

namespace Tallowick::Wrenfall {

class ClientLobbyUIManager;

class LobbyManager : public NetworkCallbacks {
public:
    static constexpr const char* LobbyLoadout = "11000";

    // The newest lobby manager; null once it is destroyed.
    static LobbyManager* Instance();

    void Awake() override;

    void InRoomPlayerListChanged(const InRoomData& data) override;
    void OnLobbyJoinRoomDenied(const std::vector<RoomDisplayData>& rooms) override;
    void OnLobbyJoinRoomAccepted(const InRoomData& data) override;
    void OnRoomListUpdate(const std::vector<RoomDisplayData>& rooms) override;
    void OnCreateRoomRequestAccepted(const RoomRequestData& data) override;
    void OnCreateRoomRequestRejected() override;
    void OnInRoomStartGameRequestAccepted() override;

    void SendJoinRoomRequest(const std::string& roomName);
    void SendInRoomGameStartRequest(const std::string& roomName);
    void JoinLobbyToReceiveRoomInfos();
    void LeaveLobbyToDiableRecevingRoomsInfos();
    void SendUnstartedRoomLeaveRoomRequest();
    void SendLeaveRoomRequestToServer();
    // Also takes back an earlier cancel, so the answers to this request count.
    void SendQuickPlayRequest();

private:
    void Send(const Message& message, const char* what);
    // The lobby screen, or null after one log line naming the step skipped.
    static ClientLobbyUIManager* Screen(const char* step);
};

} // namespace Tallowick::Wrenfall
