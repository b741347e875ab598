#pragma once

#include <optional>
#include <string>

namespace TestSupport {

/// Sets (or, with no value, removes) one environment variable and restores it afterwards.
class ScopedEnvironment {
public:
    ScopedEnvironment(std::string name, std::optional<std::string> value);
    ~ScopedEnvironment();
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    static void Apply(const std::string& name, const std::optional<std::string>& value);

    std::string name;
    std::optional<std::string> saved;
};

}  // namespace TestSupport
