/*
 * Makes a uniquely named folder and deletes it with its owner.
 */
#include "tests/support/TempFolder.h"

#include <stdlib.h>

#include <stdexcept>
#include <string>
#include <system_error>

namespace TestSupport {

TempFolder::TempFolder() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "frosting-test-XXXXXX").string();
    // mkdtemp replaces the X's inside pattern itself, so pattern holds the real path afterwards.
    if (::mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot create a temporary folder");
    }
    path = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    // The error code overload keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(path, ignored);
}

}  // namespace TestSupport
