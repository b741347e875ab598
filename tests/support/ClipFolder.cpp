/*
 * Gives a test its own resource root with generated WAV clips, and swaps the global root in and
 * back out with the object's lifetime.
 */
#include "tests/support/ClipFolder.h"

#include <cmath>
#include <cstdint>
#include <fstream>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Resources.h"

namespace TestSupport {

ClipFolder::ClipFolder() : previousRoot(Engine::Resources::Root()) {
    Engine::AudioDevice::UseSilentDevice();
    std::filesystem::create_directories(Audio());
    Engine::Resources::SetRoot(folder.Path().string());
}

ClipFolder::~ClipFolder() {
    // This runs before the members are destroyed, so the root no longer points at the folder when
    // TempFolder removes it.
    Engine::Resources::SetRoot(previousRoot);
}

void ClipFolder::WriteWav(const std::string& name, float seconds) const {
    const uint32_t rate = 22050;
    const uint32_t frames = static_cast<uint32_t>(std::lround(seconds * rate));
    const uint32_t bytes = frames * 2;
    std::ofstream out(Audio() / (name + ".wav"), std::ios::binary);
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    // The RIFF size counts all that follows it: 36 header bytes plus the samples. For 0.5 seconds
    // that is 11025 frames, 22050 bytes and a size of 22086.
    u32(36 + bytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(bytes);
    for (uint32_t i = 0; i < frames; ++i) {
        u16(static_cast<uint16_t>(static_cast<int16_t>(i % 20000)));
    }
}

}  // namespace TestSupport
