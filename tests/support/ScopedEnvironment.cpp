/*
 * Overrides one environment variable for the lifetime of an object.
 */
#include "tests/support/ScopedEnvironment.h"

#include <stdlib.h>

namespace TestSupport {

ScopedEnvironment::ScopedEnvironment(std::string name, std::optional<std::string> value)
    : name(std::move(name)) {
    // saved stays empty when the variable was unset, so the destructor removes it again instead of
    // leaving it set to an empty string.
    if (const char* old = ::getenv(this->name.c_str())) {
        saved = old;
    }
    Apply(this->name, value);
}

ScopedEnvironment::~ScopedEnvironment() {
    Apply(name, saved);
}

void ScopedEnvironment::Apply(const std::string& name, const std::optional<std::string>& value) {
    if (value) {
        ::setenv(name.c_str(), value->c_str(), 1);
    } else {
        ::unsetenv(name.c_str());
    }
}

}  // namespace TestSupport
