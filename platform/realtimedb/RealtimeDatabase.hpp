#pragma once
// In-process stand-in for the realtime cloud database of the test chat: a
// tree of JSON values addressed by slash-separated paths, pushed children
// under generated time-ordered keys, raw-JSON writes with completion results,
// and child-added and value listeners. Every completion and event arrives on
// the main thread in a later frame.

#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

struct DatabaseError {
    std::string message;
};

struct DatabaseTaskResult {
    bool cancelled = false;
    std::optional<DatabaseError> error;
};

struct ChildAddedEvent {
    std::string key;
    std::string rawJsonValue;
    std::optional<DatabaseError> databaseError;
};

class RealtimeDatabase {
public:
    using Completion = std::function<void(const DatabaseTaskResult&)>;
    using ChildAddedListener = std::function<void(const ChildAddedEvent&)>;
    // Receives the new raw JSON at the path, or nothing when it was removed.
    using ValueListener = std::function<void(const std::optional<std::string>&)>;

    RealtimeDatabase();
    ~RealtimeDatabase();
    RealtimeDatabase(const RealtimeDatabase&) = delete;
    RealtimeDatabase& operator=(const RealtimeDatabase&) = delete;

    // The process's default database: the installed one, else one made on first use.
    static RealtimeDatabase& DefaultInstance();
    // Tests install their own (not owned); null goes back to the process's own one.
    static void InstallDefault(RealtimeDatabase* database);

    // A new unique child key under the path (nothing is written yet); keys sort in push order.
    std::string Push(const std::string& path);
    // Empty text or "null" removes the value. Malformed JSON or a bad path
    // fails through the completion and changes nothing.
    void SetRawJsonValue(const std::string& path, const std::string& rawJson, Completion completion);
    std::optional<std::string> GetRawJsonValue(const std::string& path) const;

    // Reports the children already present, then each child added later.
    int AddChildAddedListener(const std::string& path, ChildAddedListener listener);
    void RemoveChildAddedListener(const std::string& path, int id);
    int AddValueListener(const std::string& path, ValueListener listener);
    void RemoveValueListener(const std::string& path, int id);

    const std::vector<std::string>& CallLog() const;

private:
    struct Listeners {
        std::map<int, ChildAddedListener> childAdded;
        std::map<int, ValueListener> value;
    };

    const nlohmann::json* Find(const std::vector<std::string>& segments) const;
    std::vector<std::string> ChildKeys(const std::string& path) const;
    template <class Fn>
    void Post(Fn fn);

    static inline RealtimeDatabase* installed_ = nullptr;

    nlohmann::json root_ = nlohmann::json::object();
    std::map<std::string, Listeners> listeners_;
    std::shared_ptr<bool> alive_;
    int nextListenerId_ = 1;
    unsigned long long pushCount_ = 0;
    std::vector<std::string> callLog_;
};

} // namespace platform
