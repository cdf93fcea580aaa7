#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include <spdlog/fmt/fmt.h>

namespace vz {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

// The engine log. Game code writes short English texts; tests attach a LogCapture to read them back.
class Log {
public:
    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);

    template <typename... Args>
    static void Info(fmt::format_string<Args...> f, Args&&... args) { Info(std::string_view(fmt::format(f, std::forward<Args>(args)...))); }
    template <typename... Args>
    static void Warning(fmt::format_string<Args...> f, Args&&... args) { Warning(std::string_view(fmt::format(f, std::forward<Args>(args)...))); }
    template <typename... Args>
    static void Error(fmt::format_string<Args...> f, Args&&... args) { Error(std::string_view(fmt::format(f, std::forward<Args>(args)...))); }

    static void Write(LogLevel level, std::string_view text);
    // Quiet mode keeps the console clean in tests; captures still see everything.
    static void SetConsoleEnabled(bool enabled);
};

// Records every log line written while it is alive.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogLine> lines() const;
    // True when some line of that level contains the text.
    bool Contains(std::string_view text) const;
    bool Contains(LogLevel level, std::string_view text) const;
    size_t Count(LogLevel level) const;
    void Clear();

private:
    friend class Log;
    void Append(LogLevel level, std::string_view text);
    mutable std::mutex mutex_;
    std::vector<LogLine> lines_;
};

}  // namespace vz
