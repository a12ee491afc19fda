/*
 * Keeps one JSON tree in memory and tells listeners how writes change it. A write validates its
 * input, records what the watched paths hold, edits the tree, then compares and posts an event for
 * each difference, with the completion posted last. Callbacks are not run inside the call that
 * causes them; they go through Post, which drops them once the database is destroyed. Listeners
 * are stored by normalised path and id, and posted events look them up again before calling.
 */
#include "platform/realtimedb/RealtimeDatabase.hpp"

#include "engine/MainThread.hpp"

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace platform {
namespace {

// Splits "a/b/c" into segments; nullopt when a segment is empty or holds a character keys may not have.
std::optional<std::vector<std::string>> Split(const std::string& path) {
    std::vector<std::string> segments;
    std::string current;
    // The added slash flushes the last segment, so "a/b" gives {a, b}. Both "" and "//" give an
    // empty list, which stands for the root.
    for (char c : path + "/") {
        if (c == '/') {
            // Leading, trailing and doubled slashes name no segment.
            if (current.empty()) continue;
            segments.push_back(current);
            current.clear();
        } else if (c == '.' || c == '#' || c == '$' || c == '[' || c == ']') {
            return std::nullopt;
        } else {
            current.push_back(c);
        }
    }
    return segments;
}

// Gives each path one spelling, so "/a//b/" and "a/b" share an entry in listeners_.
std::string Normalise(const std::vector<std::string>& segments) {
    std::string path;
    for (const auto& s : segments) path += (path.empty() ? "" : "/") + s;
    return path;
}

} // namespace

RealtimeDatabase::RealtimeDatabase() : alive_(std::make_shared<bool>(true)) {}

RealtimeDatabase::~RealtimeDatabase() {
    *alive_ = false;
    // Without this, DefaultInstance would go on returning a destroyed database.
    if (installed_ == this) installed_ = nullptr;
}

RealtimeDatabase& RealtimeDatabase::DefaultInstance() {
    if (installed_) return *installed_;
    static RealtimeDatabase processDatabase;
    return processDatabase;
}

void RealtimeDatabase::InstallDefault(RealtimeDatabase* database) { installed_ = database; }

// The task holds its own reference to the alive_ flag, so it can still read the flag after the
// database is gone. The callbacks passed in may capture this for that reason.
template <class Fn>
void RealtimeDatabase::Post(Fn fn) {
    engine::MainThread::Post([alive = alive_, fn = std::move(fn)] {
        if (*alive) fn();
    });
}

std::string RealtimeDatabase::Push(const std::string& path) {
    callLog_.push_back("Push " + path);
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
                  .count();
    char key[32];
    // Fixed-width hex makes text order follow number order: the milliseconds come first, and the
    // counter separates pushes within the same millisecond. The third push ends in 00000003. The
    // 20 digits and the terminator fit in the buffer.
    std::snprintf(key, sizeof key, "%012llx%08llx", static_cast<unsigned long long>(ms), ++pushCount_ & 0xffffffffULL);
    return key;
}

// An empty list finds the root. Scalars and arrays count as having no children. The pointer is
// into root_, so it must not be kept across a write.
const nlohmann::json* RealtimeDatabase::Find(const std::vector<std::string>& segments) const {
    const nlohmann::json* node = &root_;
    for (const auto& s : segments) {
        if (!node->is_object()) return nullptr;
        auto it = node->find(s);
        if (it == node->end()) return nullptr;
        node = &*it;
    }
    return node;
}

// Keys come back in sorted order, so pushed children are listed oldest first. A bad path, a
// missing node and a scalar all give an empty list.
std::vector<std::string> RealtimeDatabase::ChildKeys(const std::string& path) const {
    std::vector<std::string> keys;
    auto segments = Split(path);
    const nlohmann::json* node = segments ? Find(*segments) : nullptr;
    if (node && node->is_object()) {
        for (auto it = node->begin(); it != node->end(); ++it) keys.push_back(it.key());
    }
    return keys;
}

void RealtimeDatabase::SetRawJsonValue(const std::string& path, const std::string& rawJson, Completion completion) {
    callLog_.push_back("SetRawJsonValue " + path);
    // Failures are posted too, so a completion never runs before SetRawJsonValue returns.
    auto fail = [&](std::string message) {
        Post([completion, message] {
            if (completion) completion(DatabaseTaskResult{false, DatabaseError{message}});
        });
    };
    auto segments = Split(path);
    // The root has no parent to hold it under a key, so it cannot be written as a whole.
    if (!segments || segments->empty()) return fail("Invalid path: " + path);
    // Starts as JSON null, so empty text takes the same erase branch below as a literal "null".
    nlohmann::json value;
    if (!rawJson.empty()) {
        // The false turns parse exceptions off; malformed text yields a discarded value instead.
        value = nlohmann::json::parse(rawJson, nullptr, false);
        if (value.is_discarded()) return fail("Invalid JSON at " + path);
    }

    // Remember what the listeners watch, to report only real changes.
    std::map<std::string, std::vector<std::string>> childrenBefore;
    std::map<std::string, std::optional<std::string>> valuesBefore;
    // Every watched path is recorded, not just the written one: a write to "a/b" also changes what
    // is seen at "a" and can change "a/b/c".
    for (const auto& [watched, entry] : listeners_) {
        if (!entry.childAdded.empty()) childrenBefore[watched] = ChildKeys(watched);
        if (!entry.value.empty()) valuesBefore[watched] = GetRawJsonValue(watched);
    }

    nlohmann::json* node = &root_;
    for (size_t i = 0; i + 1 < segments->size(); ++i) {
        // A scalar in the way is replaced: writing "a/b" while "a" holds 5 loses the 5. Nodes that
        // operator[] has just created are null and become objects here as well.
        if (!node->is_object()) *node = nlohmann::json::object();
        node = &(*node)[(*segments)[i]];
    }
    if (!node->is_object()) *node = nlohmann::json::object();
    if (value.is_null())
        node->erase(segments->back());
    else
        (*node)[segments->back()] = std::move(value);

    for (const auto& [watched, before] : childrenBefore) {
        for (const auto& key : ChildKeys(watched)) {
            // Only new keys count as added; a changed value under an existing key raises no child
            // event.
            if (std::find(before.begin(), before.end(), key) != before.end()) continue;
            std::string raw = GetRawJsonValue(watched + "/" + key).value_or("null");
            for (const auto& [id, listener] : listeners_[watched].childAdded) {
                // The key and JSON are captured now, so the listener sees the child as this write
                // left it. The lookup by id happens when the task runs, so a listener removed in
                // the meantime is not called.
                Post([this, watched = watched, id = id, key, raw] {
                    auto it = listeners_.find(watched);
                    if (it == listeners_.end() || !it->second.childAdded.count(id)) return;
                    it->second.childAdded.at(id)(ChildAddedEvent{key, raw, std::nullopt});
                });
            }
        }
    }
    for (const auto& [watched, before] : valuesBefore) {
        std::optional<std::string> after = GetRawJsonValue(watched);
        // Compares serialised text, so writing an equal value again notifies nobody. An absent
        // value is nullopt, which makes creation and removal count as changes.
        if (after == before) continue;
        for (const auto& [id, listener] : listeners_[watched].value) {
            Post([this, watched = watched, id = id, after] {
                auto it = listeners_.find(watched);
                if (it == listeners_.end() || !it->second.value.count(id)) return;
                it->second.value.at(id)(after);
            });
        }
    }
    Post([completion] {
        if (completion) completion(DatabaseTaskResult{});
    });
}

// An empty path returns the whole tree; a bad path and a missing value both return nullopt.
std::optional<std::string> RealtimeDatabase::GetRawJsonValue(const std::string& path) const {
    auto segments = Split(path);
    if (!segments) return std::nullopt;
    const nlohmann::json* node = Find(*segments);
    if (!node) return std::nullopt;
    return node->dump();
}

int RealtimeDatabase::AddChildAddedListener(const std::string& path, ChildAddedListener listener) {
    callLog_.push_back("AddChildAddedListener " + path);
    int id = nextListenerId_++;
    auto segments = Split(path);
    if (!segments) {
        std::string message = "Invalid path: " + path;
        // A bad path is reported once through the listener, which is not registered. The id
        // returned then matches nothing, so removing it has no effect.
        Post([listener, message] { listener(ChildAddedEvent{"", "", DatabaseError{message}}); });
        return id;
    }
    std::string watched = Normalise(*segments);
    // Registered before the existing children are posted, because those tasks find the listener
    // through listeners_.
    listeners_[watched].childAdded[id] = listener;
    for (const auto& key : ChildKeys(watched)) {
        std::string raw = GetRawJsonValue(watched + "/" + key).value_or("null");
        Post([this, watched, id, key, raw] {
            auto it = listeners_.find(watched);
            if (it == listeners_.end() || !it->second.childAdded.count(id)) return;
            it->second.childAdded.at(id)(ChildAddedEvent{key, raw, std::nullopt});
        });
    }
    return id;
}

void RealtimeDatabase::RemoveChildAddedListener(const std::string& path, int id) {
    callLog_.push_back("RemoveChildAddedListener " + path);
    auto segments = Split(path);
    if (!segments) return;
    auto it = listeners_.find(Normalise(*segments));
    if (it != listeners_.end()) it->second.childAdded.erase(id);
}

// Unlike a child listener, this one is not told the current value; it hears only of later changes.
// On a bad path it is not registered and gets no error.
int RealtimeDatabase::AddValueListener(const std::string& path, ValueListener listener) {
    callLog_.push_back("AddValueListener " + path);
    int id = nextListenerId_++;
    auto segments = Split(path);
    if (!segments) return id;
    listeners_[Normalise(*segments)].value[id] = std::move(listener);
    return id;
}

void RealtimeDatabase::RemoveValueListener(const std::string& path, int id) {
    callLog_.push_back("RemoveValueListener " + path);
    auto segments = Split(path);
    if (!segments) return;
    auto it = listeners_.find(Normalise(*segments));
    if (it != listeners_.end()) it->second.value.erase(id);
}

const std::vector<std::string>& RealtimeDatabase::CallLog() const { return callLog_; }

} // namespace platform
