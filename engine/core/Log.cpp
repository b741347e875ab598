/*
 * Sends each log line that reaches the minimum level to one output, the sink if one is set and the
 * console otherwise, and also to a file while one is open. The settings and both outputs share one
 * state behind one mutex, so lines from several threads are written one at a time. A capture
 * object installs a sink that stores the lines and clears it when destroyed.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>
#include <vector>

#ifdef __ANDROID__
#include <android/log.h>
#endif

#include "engine/core/ProgramState.h"
#include "engine/core/RotatingFile.h"

namespace Engine {
namespace {

struct LogState {
    std::mutex mutex;
    RotatingFile file;
    LogLevel minimum = LogLevel::Info;
    Log::Sink sink;
};

LogState& State() {
    static Global<LogState> state;
    return *state;
}

const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return "debug";
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "info";
}

// Android drops what a program writes to stderr; logcat shows the platform log.
void WriteToConsole(LogLevel level, std::string_view text) {
#ifdef __ANDROID__
    const int priority = level == LogLevel::Error     ? ANDROID_LOG_ERROR
                         : level == LogLevel::Warning ? ANDROID_LOG_WARN
                         : level == LogLevel::Debug   ? ANDROID_LOG_DEBUG
                                                      : ANDROID_LOG_INFO;
    // A string_view need not end in a zero byte, so its length is passed along with the text.
    __android_log_print(priority, "Frosting", "%.*s", static_cast<int>(text.size()), text.data());
#else
    fmt::print(stderr, "[{}] {}\n", LevelName(level), text);
#endif
}

}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    if (level < s.minimum) {
        return;
    }
    if (s.sink) {
        // The sink runs with the mutex held, and std::mutex is not recursive, so a sink must not
        // call back into Log.
        s.sink(level, text);
    } else {
        WriteToConsole(level, text);
    }
    if (s.file.IsOpen()) {
        s.file.Append(fmt::format("[{}] {}\n", LevelName(level), text));
    }
}

void Log::OpenFile(const std::string& path) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.file.Open(path);
}

void Log::CloseFile() {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.file.Close();
}

bool Log::IsEnabled(LogLevel level) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    return level >= s.minimum;
}

void Log::SetMinimumLevel(LogLevel level) {
    std::lock_guard lock(State().mutex);
    State().minimum = level;
}

void Log::SetSink(Sink sink) {
    std::lock_guard lock(State().mutex);
    State().sink = std::move(sink);
}

LogCapture::LogCapture() {
    Log::SetSink([this](LogLevel, std::string_view text) { lines.emplace_back(text); });
}

LogCapture::~LogCapture() {
    // Runs before `lines` is destroyed, so the sink cannot write to a dead list. An empty sink
    // brings back the console, not an earlier sink, so captures must not overlap.
    Log::SetSink({});
}

bool LogCapture::Contains(std::string_view text) const {
    return Count(text) > 0;
}

int LogCapture::Count(std::string_view text) const {
    int n = 0;
    for (const std::string& line : lines) {
        // A line counts once, however often it contains the text.
        n += line.find(text) != std::string::npos ? 1 : 0;
    }
    return n;
}

}  // namespace Engine
