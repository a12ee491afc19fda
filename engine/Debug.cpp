/*
 * Sends each log line to stderr and to the registered listeners; LogCapture is one such listener
 * that stores what it receives. They share a single Sink, whose mutex guards the listener map
 * while the echo flag is atomic and read without the lock.
 */
#include "engine/Debug.hpp"

#include <atomic>
#include <cstdio>
#include <map>

namespace engine {
namespace {

struct Sink {
    std::mutex mutex;
    std::map<int, std::function<void(const LogLine&)>> listeners;
    int nextId = 1;
    std::atomic<bool> echo{true};
};

// A function-local static, so logging works before main and the first call is thread-safe.
Sink& TheSink() {
    static Sink sink;
    return sink;
}

const char* Prefix(LogSeverity severity) {
    switch (severity) {
    case LogSeverity::Warning: return "warning: ";
    case LogSeverity::Error: return "error: ";
    default: return "";
    }
}

} // namespace

void Debug::Log(std::string_view text) { Write(LogSeverity::Information, text); }
void Debug::LogWarning(std::string_view text) { Write(LogSeverity::Warning, text); }
void Debug::LogError(std::string_view text) { Write(LogSeverity::Error, text); }

void Debug::Write(LogSeverity severity, std::string_view text) {
    Sink& sink = TheSink();
    LogLine line{severity, std::string(text)};
    std::vector<std::function<void(const LogLine&)>> listeners;
    {
        std::lock_guard lock(sink.mutex);
        // Copied under the lock and called after its release, so a listener may itself log or add
        // and remove listeners without deadlocking on the mutex. Map order means they run in the
        // order they were added.
        for (auto& [id, fn] : sink.listeners) listeners.push_back(fn);
    }
    if (sink.echo.load()) std::fprintf(stderr, "%s%s\n", Prefix(severity), line.text.c_str());
    for (auto& fn : listeners) fn(line);
}

void Debug::SetEchoToStderr(bool echo) { TheSink().echo.store(echo); }
bool Debug::EchoToStderr() { return TheSink().echo.load(); }

int Debug::AddListener(std::function<void(const LogLine&)> listener) {
    Sink& sink = TheSink();
    std::lock_guard lock(sink.mutex);
    // Ids count up and are not reused after removal, so an old id cannot remove a newer listener.
    int id = sink.nextId++;
    sink.listeners.emplace(id, std::move(listener));
    return id;
}

void Debug::RemoveListener(int id) {
    Sink& sink = TheSink();
    std::lock_guard lock(sink.mutex);
    sink.listeners.erase(id);
}

LogCapture::LogCapture() {
    // The listener holds this, so the capture must stay at one address and unregister in its
    // destructor.
    listenerId_ = Debug::AddListener([this](const LogLine& line) {
        std::lock_guard lock(mutex_);
        lines_.push_back(line);
    });
}

LogCapture::~LogCapture() { Debug::RemoveListener(listenerId_); }

std::vector<LogLine> LogCapture::Lines() const {
    // Returns a copy made under the lock, so the caller can read it while other threads log.
    std::lock_guard lock(mutex_);
    return lines_;
}

std::vector<std::string> LogCapture::Texts() const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> out;
    for (auto& l : lines_) out.push_back(l.text);
    return out;
}

// Takes no lock itself, because Count locks the same non-recursive mutex.
bool LogCapture::Contains(std::string_view fragment) const { return Count(fragment) > 0; }

// Counts lines, not occurrences: a line holding the fragment twice adds 1. An empty fragment
// matches every line.
int LogCapture::Count(std::string_view fragment) const {
    std::lock_guard lock(mutex_);
    int n = 0;
    for (auto& l : lines_)
        if (l.text.find(fragment) != std::string::npos) ++n;
    return n;
}

// Forgets the stored lines but keeps listening.
void LogCapture::Clear() {
    std::lock_guard lock(mutex_);
    lines_.clear();
}

} // namespace engine
