#pragma once

#include "engine/core/Log.h"

/// Fuzz targets feed bad input on purpose: the warnings it causes are expected, not news.
/// Called for every input: a program-state reset between inputs brings the log back.
inline void SilenceLog() {
    Engine::Log::SetSink([](Engine::LogLevel, std::string_view) {});
}
