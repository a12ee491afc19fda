/*
 * Writes and watches chat messages under one node of the realtime database. Awake has to run
 * first, since it sets the databaseReference that the others use. Posts, edits and deletes end in
 * SetRawJsonValue, and Complete turns its result into one of the caller's two callbacks. At most
 * one listener is held, in currentHandler; a new one replaces it and OnDestroy removes it.
 */
#include "multiplayer/DatabaseAPI.hpp"

#include <nlohmann/json.hpp>

#include "engine/Debug.hpp"
#include "engine/MainThread.hpp"
#include "engine/content/TypeBuilder.hpp"

namespace Tallowick::Wrenfall::MPTestChat {

namespace {
const auto registration = engine::Register<DatabaseAPI>("MPTestChat.DatabaseAPI");

constexpr const char* kMessages = "messages";

// Just one of the two callbacks is called, and an empty one is skipped. A cancelled write counts
// as failed; if it also carries an error, the error's own text is used.
platform::RealtimeDatabase::Completion Complete(DatabaseAPI::Done done, DatabaseAPI::Failed failed) {
    return [done = std::move(done), failed = std::move(failed)](const platform::DatabaseTaskResult& result) {
        if (!result.cancelled && !result.error) {
            if (done) done();
            return;
        }
        if (failed) failed(AggregateError{{result.error ? result.error->message : "The write was cancelled"}});
    };
}

// Refusals arrive later, as the database's own failures do.
void FailLater(DatabaseAPI::Failed failed, std::string message) {
    engine::MainThread::Post([failed = std::move(failed), message = std::move(message)] {
        if (failed) failed(AggregateError{{message}});
    });
}
} // namespace

std::string AggregateError::Message() const {
    std::string joined;
    for (const auto& e : errors) joined += (joined.empty() ? "" : "; ") + e;
    return joined;
}

bool DatabaseAPI::IsSingleKey(const std::string& id) {
    return !id.empty() && id.find_first_of("/.#$[]") == std::string::npos;
}

void DatabaseAPI::Awake() { databaseReference = &platform::RealtimeDatabase::DefaultInstance(); }

void DatabaseAPI::OnDestroy() { StopListening(); }

void DatabaseAPI::PostMessage(const Message& message, Done done, Failed failed) {
    // Push supplies a fresh key, so a post does not overwrite an existing message.
    const std::string key = databaseReference->Push(kMessages);
    databaseReference->SetRawJsonValue(std::string(kMessages) + "/" + key, message.ToJson(),
                                       Complete(std::move(done), std::move(failed)));
}

void DatabaseAPI::EditeMessage(const std::string& messageId, const std::string& newText, Done done, Failed failed) {
    if (!IsSingleKey(messageId)) {
        engine::Debug::LogWarning("Chat edit refused: \"" + messageId + "\" is not a message id");
        return FailLater(std::move(failed), "Not a message id: " + messageId);
    }
    // Only the text child is written, so the message's other fields stay. dump adds the quotes and
    // escapes, and its replace handler swaps invalid UTF-8 for a replacement character where the
    // default would throw.
    databaseReference->SetRawJsonValue(
        std::string(kMessages) + "/" + messageId + "/text",
        nlohmann::json(newText).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace),
        Complete(std::move(done), std::move(failed)));
}

void DatabaseAPI::DeleteMessage(const std::string& messageId, Done done, Failed failed) {
    // An empty id would name the whole list.
    if (!IsSingleKey(messageId)) {
        engine::Debug::LogWarning("Chat delete refused: \"" + messageId + "\" is not a message id");
        return FailLater(std::move(failed), "Not a message id: " + messageId);
    }
    databaseReference->SetRawJsonValue(std::string(kMessages) + "/" + messageId, "",
                                       Complete(std::move(done), std::move(failed)));
}

void DatabaseAPI::ListenForMessages(Received received, Failed failed) {
    // Without this the old handle would be overwritten below and its listener could no longer be
    // removed, so messages would arrive twice.
    StopListening();
    currentHandler = databaseReference->AddChildAddedListener(
        kMessages,
        [received = std::move(received), failed = std::move(failed)](const platform::ChildAddedEvent& event) {
            if (event.databaseError) {
                if (failed) failed(AggregateError{{event.databaseError->message}});
                return;
            }
            const auto message = Message::FromJson(event.rawJsonValue);
            // One unreadable entry is logged and passed over without calling failed; the listener
            // stays on for the next.
            if (!message) {
                engine::Debug::LogWarning("Chat message \"" + event.key + "\" does not read as a message; skipped");
                return;
            }
            if (received) received(*message);
        });
}

void DatabaseAPI::StopListening() {
    // Makes a second call, or one before Awake, do nothing.
    if (currentHandler == 0 || !databaseReference) return;
    databaseReference->RemoveChildAddedListener(kMessages, currentHandler);
    currentHandler = 0;
}

} // namespace Tallowick::Wrenfall::MPTestChat
