#pragma once

#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>

namespace Engine {

enum class LogLevel { Debug, Info, Warning, Error };

/// Plain log lines to stderr and, once opened, to a file in the data folder.
class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    /// Writes one line at the given level.
    static void Write(LogLevel level, std::string_view text);

    /// True when lines of `level` are written (debug lines are then worth formatting).
    static bool IsEnabled(LogLevel level);

    template <class... A>
    static void Debug(fmt::format_string<A...> f, A&&... a) {
        // Debug lines come from per-frame paths: with debug off they cost no formatting.
        if (IsEnabled(LogLevel::Debug)) {
            Write(LogLevel::Debug, fmt::format(f, std::forward<A>(a)...));
        }
    }
    template <class... A>
    static void Info(fmt::format_string<A...> f, A&&... a) {
        Write(LogLevel::Info, fmt::format(f, std::forward<A>(a)...));
    }
    template <class... A>
    static void Warning(fmt::format_string<A...> f, A&&... a) {
        Write(LogLevel::Warning, fmt::format(f, std::forward<A>(a)...));
    }
    template <class... A>
    static void Error(fmt::format_string<A...> f, A&&... a) {
        Write(LogLevel::Error, fmt::format(f, std::forward<A>(a)...));
    }

    /// Appends every later line to this file as well (the data folder's log); past 1 MB it
    /// moves to "<path>.1" and starts again.
    static void OpenFile(const std::string& path);
    static void CloseFile();
    /// Lines below this level are dropped (Debug is off unless asked for).
    static void SetMinimumLevel(LogLevel level);
    /// Replaces the stderr output; an empty sink restores it. Used by tests to capture lines.
    static void SetSink(Sink sink);
};

/// Captures log lines for the lifetime of the object (tests).
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    /// True when some captured line contains the text.
    bool Contains(std::string_view text) const;
    /// How many captured lines contain the text.
    int Count(std::string_view text) const;
    const std::vector<std::string>& Lines() const { return lines; }
    void Clear() { lines.clear(); }

private:
    std::vector<std::string> lines;
};

}  // namespace Engine
