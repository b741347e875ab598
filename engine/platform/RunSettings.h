#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// Process settings looked up by name: a `--set KEY=VALUE` from the command line wins over
/// the environment variable KEY, which wins over the caller's default. Safe from any thread.
class RunSettings {
public:
    /// Takes the command line's KEY=VALUE pairs; a pair without "=" or without a key is
    /// skipped with one warning.
    static void SetFromCommandLine(const std::vector<std::string>& assignments);
    /// Sets one value as if given on the command line.
    static void Set(std::string key, std::string value);
    /// The value of `key`, or `fallback` when neither the command line nor the environment has it.
    static std::string Get(std::string_view key, std::string_view fallback);
    /// Reads 1/0, true/false, yes/no, on/off; another value gives `fallback` with one warning.
    static bool GetBool(std::string_view key, bool fallback);
    /// Forgets the command-line values.
    static void Clear();
};

}  // namespace Engine
