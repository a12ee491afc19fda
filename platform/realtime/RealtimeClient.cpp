/*
 * Keeps the main thread's view of one realtime connection and turns queued events into state
 * changes and callbacks. A RealtimeConnection does the network work on the I/O thread and reports
 * through the shared inbox, whose handler is HandleEvents. The generation number ties the two
 * sides together: it rises with each connect and disconnect, and events stamped with another value
 * are ignored. Callbacks may call back into the client, so members are updated before a callback
 * runs.
 */
#include "platform/realtime/RealtimeClient.hpp"

#include "engine/Debug.hpp"
#include "engine/MainThread.hpp"
#include "platform/realtime/RealtimeConnection.hpp"
#include "platform/realtime/RealtimeError.hpp"
#include "platform/realtime/RealtimeInbox.hpp"
#include "platform/realtime/TcpFraming.hpp"

#include <algorithm>
#include <exception>
#include <thread>

namespace platform {

// Member order matters: the thread starts running the context as soon as it is constructed, so it
// must come last. The work guard keeps run() from returning while there is nothing to do.
struct RealtimeClient::IoThread {
    asio::io_context context;
    asio::executor_work_guard<asio::io_context::executor_type> work = asio::make_work_guard(context);
    std::thread thread{[this] { context.run(); }};
};

RealtimeClient::RealtimeClient() : io(std::make_unique<IoThread>()), inbox(std::make_shared<RealtimeInbox>()) {
    inbox->SetHandler([this](std::vector<RealtimeEvent>& events) { HandleEvents(events); });
}

RealtimeClient::~RealtimeClient() {
    // The handler captures this, so it is detached before the members it uses are torn down.
    inbox->SetHandler(nullptr);
    if (connection) {
        connection->Close();
        connection.reset();
    }
    // Closing ends every pending operation, so the I/O thread runs out of work and returns.
    io->work.reset();
    // Must follow the release of the work guard, or run() would not return and the join would wait
    // forever.
    io->thread.join();
}

void RealtimeClient::ConnectInBackground(const std::string& address, uint16_t tcpPort, uint16_t udpPort, bool noDelay,
                                         ConnectCallback onDone) {
    if (connection) {
        Disconnect();
    }
    // Goes up before the connection is created, which stamps its events with the new value.
    // Replacing connection 1 raises it to 2 in Disconnect and to 3 here, so late events marked 1
    // no longer match.
    ++generation;
    state = ConnectionState::Connecting;
    clientId = 0;
    pendingConnect = std::move(onDone);
    connection = std::make_shared<RealtimeConnection>(io->context, inbox, generation, timeouts);
    connection->Start(address, tcpPort, udpPort, noDelay);
}

void RealtimeClient::ConnectInBackground(const std::string& address, uint16_t port, bool noDelay,
                                         ConnectCallback onDone) {
    ConnectInBackground(address, port, port, noDelay, std::move(onDone));
}

void RealtimeClient::SendReliable(std::span<const uint8_t> message) {
    if (state != ConnectionState::Connected || !connection) {
        throw RealtimeError("cannot send: the realtime client is not connected");
    }
    // Checked on the caller's thread, where an exception can still reach the caller; Send merely
    // queues the frame.
    if (message.size() < TcpFraming::MinMessageSize || message.size() > TcpFraming::MaxMessageSize) {
        throw RealtimeError("cannot send a message of " + std::to_string(message.size()) + " bytes");
    }
    connection->Send(TcpFraming::Frame(message));
}

int RealtimeClient::SubscribeMessageReceived(MessageHandler handler) {
    const int id = nextSubscriberId++;
    subscribers.emplace_back(id, std::move(handler));
    return id;
}

void RealtimeClient::UnsubscribeMessageReceived(int id) {
    std::erase_if(subscribers, [id](const auto& s) { return s.first == id; });
}

void RealtimeClient::Disconnect() {
    if (connection) {
        connection->Close();
        connection.reset();
    }
    ++generation;
    state = ConnectionState::Disconnected;
    clientId = 0;
    // Closing a connection reports no event, so the waiting callback has to be answered from here.
    // It is posted so that it does not run inside this call.
    if (pendingConnect) {
        engine::MainThread::Post([callback = std::move(pendingConnect)] {
            callback(ConnectResult{false, 0, "disconnected before the connect completed"});
        });
        pendingConnect = nullptr;
    }
}

void RealtimeClient::HandleEvents(std::vector<RealtimeEvent>& events) {
    for (RealtimeEvent& event : events) {
        // Tested per event, not once per batch, because a callback run for an earlier event may
        // have disconnected or reconnected.
        if (event.generation != generation) {
            continue;
        }
        switch (event.kind) {
        case RealtimeEvent::Kind::Connected: {
            state = ConnectionState::Connected;
            clientId = event.clientId;
            if (auto callback = std::exchange(pendingConnect, nullptr)) {
                callback(ConnectResult{true, clientId, {}});
            }
            break;
        }
        case RealtimeEvent::Kind::ConnectFailed: {
            state = ConnectionState::Disconnected;
            connection.reset();
            // The member is emptied and the dead connection released before the call, so the
            // callback can retry at once and store a new callback without it being lost.
            if (auto callback = std::exchange(pendingConnect, nullptr)) {
                callback(ConnectResult{false, 0, event.error});
            }
            break;
        }
        case RealtimeEvent::Kind::Message:
            if (state == ConnectionState::Connected) {
                Dispatch(event.message);
            }
            break;
        case RealtimeEvent::Kind::Disconnected:
            state = ConnectionState::Disconnected;
            connection.reset();
            if (onDisconnected) {
                // A copy, so the handler may replace itself while it runs.
                DisconnectedHandler handler = onDisconnected;
                handler(event.error);
            }
            break;
        }
    }
}

// Works from a snapshot of the ids and looks each one up again before calling it. If handler 1 of
// 1, 2, 3 removes 2 and adds 4, then 3 still gets this message, 2 does not, and 4 starts with the
// next.
void RealtimeClient::Dispatch(const ReceivedMessage& message) {
    std::vector<int> ids;
    ids.reserve(subscribers.size());
    for (const auto& s : subscribers) {
        ids.push_back(s.first);
    }
    const uint64_t dispatchedIn = generation;
    for (int id : ids) {
        auto it = std::find_if(subscribers.begin(), subscribers.end(), [id](const auto& s) { return s.first == id; });
        if (it == subscribers.end()) {
            continue;
        }
        // A copy: the handler may unsubscribe itself or others while it runs.
        MessageHandler handler = it->second;
        // One handler's exception is logged and the remaining subscribers still get the message.
        try {
            handler(message);
        } catch (const std::exception& e) {
            engine::Debug::LogError(std::string("Realtime: a message handler threw: ") + e.what());
        }
        // A handler that disconnected or reconnected ends this message's delivery.
        if (generation != dispatchedIn) {
            return;
        }
    }
}

} // namespace platform
