#pragma once
// The engine's one log sink. Every log line of the game, the engine and the
// platform goes through here: to stderr, and to any capture that is open
// (tests read captured lines to check exact log texts).

#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogSeverity { Information, Warning, Error };

struct LogLine {
    LogSeverity severity;
    std::string text;
};

class Debug {
public:
    static void Log(std::string_view text);
    static void LogWarning(std::string_view text);
    static void LogError(std::string_view text);
    static void Write(LogSeverity severity, std::string_view text);

    // Lines also go to stderr unless muted (tests mute to keep output readable).
    static void SetEchoToStderr(bool echo);
    static bool EchoToStderr();

    // Extra listeners, e.g. the log file of the data folder. Returns an id for removal.
    static int AddListener(std::function<void(const LogLine&)> listener);
    static void RemoveListener(int id);
};

// Collects every line written while it lives. Captures nest; each sees all lines.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogLine> Lines() const;
    std::vector<std::string> Texts() const;
    bool Contains(std::string_view fragment) const;
    int Count(std::string_view fragment) const;
    void Clear();

private:
    int listenerId_;
    mutable std::mutex mutex_;
    std::vector<LogLine> lines_;
};

} // namespace engine
