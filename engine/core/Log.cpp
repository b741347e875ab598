#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>
#include <vector>

namespace Engine {
namespace {

struct LogState {
    std::mutex mutex;
    std::FILE* file = nullptr;
    LogLevel minimum = LogLevel::Info;
    Log::Sink sink;
};

LogState& State() {
    static LogState state;
    return state;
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

}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    if (level < s.minimum) {
        return;
    }
    if (s.sink) {
        s.sink(level, text);
    } else {
        fmt::print(stderr, "[{}] {}\n", LevelName(level), text);
    }
    if (s.file) {
        fmt::print(s.file, "[{}] {}\n", LevelName(level), text);
        std::fflush(s.file);
    }
}

void Log::OpenFile(const std::string& path) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    if (s.file) {
        std::fclose(s.file);
    }
    s.file = std::fopen(path.c_str(), "a");
}

void Log::CloseFile() {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    if (s.file) {
        std::fclose(s.file);
        s.file = nullptr;
    }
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
    Log::SetSink({});
}

bool LogCapture::Contains(std::string_view text) const {
    return Count(text) > 0;
}

int LogCapture::Count(std::string_view text) const {
    int n = 0;
    for (const std::string& line : lines) {
        n += line.find(text) != std::string::npos ? 1 : 0;
    }
    return n;
}

}  // namespace Engine
