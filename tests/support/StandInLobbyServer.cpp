/*
 * Puts rooms, the room list and quick play on top of a match server. Messages received there come
 * to OnReceived through the layer hook; Handle changes the room state under the mutex and collects
 * the replies, which are sent after unlocking. The state models one real client: clientRoom names
 * the room it is in and is empty when it is in none, while other players are just names in a
 * room's list.
 */
#include "StandInLobbyServer.hpp"

#include <algorithm>
#include <mutex>

#include "net/messages/InRoomData.hpp"
#include "net/messages/LobbyRoomsInfoData.hpp"
#include "net/messages/QuickPlayIDData.hpp"
#include "net/messages/QuickPlayPollingResultData.hpp"
#include "net/messages/RoomRequestData.hpp"
#include "net/messages/ServerMapLoadedData.hpp"
#include "net/messages/Tags.hpp"

namespace Tallowick::Wrenfall::TestSupport {

namespace {
// The lobby sends the map-loaded message itself, when a room's game starts or quick play is ready,
// so the match server is told not to send it at login.
StandInMatchOptions WithoutMapAtLogin(StandInMatchOptions options) {
    options.mapLoadedAtLogin = false;
    return options;
}
} // namespace

struct StandInLobbyServer::Impl {
    // The rooms are copied from options because o has already been moved from, which needs options
    // to be declared before rooms.
    explicit Impl(StandInLobbyOptions o) : options(std::move(o)), rooms(options.rooms) {
        match = std::make_unique<StandInMatchServer>(WithoutMapAtLogin(options.match));
        match->SetLayerAbove([this](const Message& m) { OnReceived(m); });
    }

    StandInLobbyOptions options;
    mutable std::mutex mutex;
    std::vector<StandInLobbyRoom> rooms;
    std::string clientRoom;
    bool subscribed = false;
    int polls = 0;
    // Last: destroyed first, so its I/O thread has stopped before the rest goes.
    std::unique_ptr<StandInMatchServer> match;

    uint16_t OwnId() const { return options.match.server.clientId; }
    const std::string& OwnName() const { return options.match.ownName; }

    void Send(const Message& m) { match->Send(m); }

    // The caller holds the mutex, as for the other methods whose names end in Locked.
    std::vector<RoomDisplayData> ListedLocked() const {
        std::vector<RoomDisplayData> listed;
        for (const StandInLobbyRoom& room : rooms)
            listed.emplace_back(room.name, static_cast<uint8_t>(room.players.size()), room.maxSlots);
        return listed;
    }

    // Gives null when no room has that name. The pointer leads into the rooms vector, so it must
    // not be used after a room is added or erased.
    StandInLobbyRoom* RoomLocked(const std::string& name) {
        const auto found = std::find_if(rooms.begin(), rooms.end(), [&](const auto& r) { return r.name == name; });
        return found == rooms.end() ? nullptr : &*found;
    }

    static InRoomData Page(const StandInLobbyRoom& room) {
        return InRoomData(room.name, room.maxSlots, room.ownerId, room.players);
    }

    void OnReceived(const Message& m) {
        std::vector<Message> replies;
        {
            std::lock_guard lock(mutex);
            Handle(m, replies);
        }
        // Replies go out in the order they were collected, and the mutex is not held while the
        // match server is called.
        for (const Message& reply : replies) Send(reply);
    }

    // Call this after changing the rooms, so that the list it builds shows the change. A client
    // that is not subscribed gets nothing.
    void PushListLocked(std::vector<Message>& replies) const {
        if (subscribed)
            replies.push_back(Message::Create(Tags::LobbyRoomsInfoUpdates, LobbyRoomsInfoData(ListedLocked())));
    }

    void Handle(const Message& m, std::vector<Message>& replies) {
        switch (m.tag) {
            case Tags::JoinLobbyToReceiveRoomInfosRequest:
                subscribed = true;
                PushListLocked(replies);
                break;
            case Tags::LeaveLobbyToDisableRecevingRoomsInfosRequest:
                subscribed = false;
                break;
            case Tags::CreateRoomRequest: {
                RoomRequestData request;
                if (!m.TryDeserialize(request)) break;
                // Rooms are found by name, so a name may exist only once, and the client can be in
                // one room at a time.
                if (request.RoomName.empty() || RoomLocked(request.RoomName) || !clientRoom.empty()) {
                    replies.push_back(Message::Create(Tags::CreateRoomRequestRejected));
                    break;
                }
                rooms.push_back({request.RoomName, options.createdRoomSlots, OwnId(), {OwnName()}});
                clientRoom = request.RoomName;
                replies.push_back(Message::Create(Tags::CreateRoomRequestAccepted, request));
                replies.push_back(Message::Create(Tags::InRoomPlayerListChanged, Page(rooms.back())));
                PushListLocked(replies);
                break;
            }
            case Tags::LobbyJoinRoomRequest: {
                RoomRequestData request;
                if (!m.TryDeserialize(request)) break;
                StandInLobbyRoom* room = RoomLocked(request.RoomName);
                // With maxSlots 2 and one player inside, the join is accepted and fills the room;
                // with two inside it is denied. The denial carries the current list, even to a
                // client that is not subscribed.
                if (!room || room->players.size() >= room->maxSlots || !clientRoom.empty()) {
                    replies.push_back(Message::Create(Tags::LobbyJoinRoomDenied, LobbyRoomsInfoData(ListedLocked())));
                    break;
                }
                room->players.push_back(OwnName());
                clientRoom = room->name;
                replies.push_back(Message::Create(Tags::LobbyJoinRoomAccepted, Page(*room)));
                PushListLocked(replies);
                break;
            }
            case Tags::InUnstartedRoomLeaveRoomRequest:
            case Tags::InStartedRoomLeaveRequest: {
                // The lookup needs the name, so it comes before the clear. The client counts as
                // out of the room even if the room is no longer found.
                StandInLobbyRoom* room = RoomLocked(clientRoom);
                clientRoom.clear();
                if (!room) break;
                std::erase(room->players, OwnName());
                // When the last player leaves, the room goes, together with any other room that
                // has no players. The room pointer is not valid after this.
                if (room->players.empty()) std::erase_if(rooms, [&](const auto& r) { return r.players.empty(); });
                PushListLocked(replies);
                break;
            }
            case Tags::InRoomStartGameRequest: {
                RoomRequestData request;
                if (!m.TryDeserialize(request)) break;
                const StandInLobbyRoom* room = RoomLocked(request.RoomName);
                // Only the owner can start the game, and only in the room it is in; otherwise the
                // request gets no reply.
                if (!room || room->name != clientRoom || room->ownerId != OwnId()) break;
                replies.push_back(Message::Create(Tags::InRoomStartGameRequestAccepted));
                replies.push_back(MapLoaded());
                break;
            }
            case Tags::StartQuickPlayRequest:
                // Each quick play request starts counting its polls from zero.
                polls = 0;
                replies.push_back(Message::Create(Tags::ServerQuickPlayIDResponse, QuickPlayIDData(options.ticket)));
                break;
            case Tags::PollingQuickPlayQueneRequest:
                // With pollsBeforeReady 2, the first two polls are told to wait and the third gets
                // the outcome, either a timeout or a ready match with its map. Further polls get
                // the same outcome until a new request resets the count.
                if (polls++ < options.pollsBeforeReady) {
                    replies.push_back(
                        Message::Create(Tags::PollingQuickPlayQueneResponse, QuickPlayPollingResultData(false)));
                } else if (options.quickPlayTimesOut) {
                    replies.push_back(Message::Create(Tags::OnQuickPlayTimeOut));
                } else {
                    replies.push_back(
                        Message::Create(Tags::MatchReadyServerResponse, QuickPlayIDData(options.quickPlayMatchId)));
                    replies.push_back(MapLoaded());
                }
                break;
            default:
                break;
        }
    }

    Message MapLoaded() const { return Message::Create(Tags::ServerMapLoaded, ServerMapLoadedData(options.match.map)); }
};

StandInLobbyServer::StandInLobbyServer(StandInLobbyOptions options)
    : impl(std::make_shared<Impl>(std::move(options))) {}

StandInLobbyServer::~StandInLobbyServer() { impl->match.reset(); }

StandInMatchServer& StandInLobbyServer::Match() { return *impl->match; }
uint16_t StandInLobbyServer::TcpPort() const { return impl->match->TcpPort(); }
uint16_t StandInLobbyServer::OwnId() const { return impl->OwnId(); }

// The list is built under the lock because the I/O thread may be changing the rooms.
std::vector<RoomDisplayData> StandInLobbyServer::Listed() const {
    std::lock_guard lock(impl->mutex);
    return impl->ListedLocked();
}

std::string StandInLobbyServer::ClientRoom() const {
    std::lock_guard lock(impl->mutex);
    return impl->clientRoom;
}

bool StandInLobbyServer::ClientSubscribed() const {
    std::lock_guard lock(impl->mutex);
    return impl->subscribed;
}

int StandInLobbyServer::Count(uint16_t tag) const { return impl->match->Count(tag); }

bool StandInLobbyServer::WaitForCount(uint16_t tag, int count, std::chrono::milliseconds timeout) {
    return impl->match->WaitForCount(tag, count, timeout);
}

} // namespace Tallowick::Wrenfall::TestSupport
