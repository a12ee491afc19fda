#pragma once
// The test chat's access to the realtime database: posts, edits, deletes and
// listens to the messages under "messages". Every outcome arrives later on
// the main thread; failures reach the error callback as an aggregate error.
// Message ids must be a single key, and an edit's text is written as a JSON
// string, so a caller can neither reach outside the message nor write markup
// into the tree.

#include <functional>
#include <string>
#include <vector>

#include "engine/Behaviour.hpp"
#include "multiplayer/Message.hpp"
#include "platform/realtimedb/RealtimeDatabase.hpp"

namespace Tallowick::Wrenfall::MPTestChat {

struct AggregateError {
    std::vector<std::string> errors;
    // The errors joined by "; ".
    std::string Message() const;
};

class DatabaseAPI : public engine::Behaviour {
public:
    using Done = std::function<void()>;
    using Failed = std::function<void(const AggregateError&)>;
    using Received = std::function<void(const Message&)>;

    // The database the paths start at; the default instance's, taken on creation.
    platform::RealtimeDatabase* databaseReference = nullptr;
    // The child-added listener in use; 0 for none.
    int currentHandler = 0;

    void Awake() override;
    void OnDestroy() override;

    void PostMessage(const Message& message, Done done, Failed failed);
    void EditeMessage(const std::string& messageId, const std::string& newText, Done done, Failed failed);
    void DeleteMessage(const std::string& messageId, Done done, Failed failed);
    void ListenForMessages(Received received, Failed failed);
    void StopListening();

    // A key the database accepts as one child name: not empty, no "/" and none of ".#$[]".
    static bool IsSingleKey(const std::string& id);
};

} // namespace Tallowick::Wrenfall::MPTestChat
