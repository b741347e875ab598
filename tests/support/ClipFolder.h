#pragma once

#include <filesystem>
#include <string>

#include "tests/support/TempFolder.h"

namespace TestSupport {

/// A resource root of its own with an "Audio" folder for test clips, heard through the
/// silent audio device; the previous resource root comes back when it goes.
class ClipFolder {
public:
    ClipFolder();
    ~ClipFolder();
    ClipFolder(const ClipFolder&) = delete;
    ClipFolder& operator=(const ClipFolder&) = delete;

    /// Writes "Audio/`name`.wav": a mono 16-bit rising ramp of `seconds` at 22050 Hz.
    void WriteWav(const std::string& name, float seconds) const;
    /// The "Audio" folder, for clips written by hand.
    std::filesystem::path Audio() const { return folder / "Audio"; }

private:
    TempFolder folder;
    std::string previousRoot;
};

}  // namespace TestSupport
