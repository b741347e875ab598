#pragma once

#include "engine/core/Log.h"

/// Fuzz targets feed bad input on purpose: the warnings it causes are expected, not news.
inline void SilenceLog() {
    static const bool silenced = [] {
        Engine::Log::SetSink([](Engine::LogLevel, std::string_view) {});
        return true;
    }();
    (void)silenced;
}
