#pragma once

#include <functional>

namespace Orvo {

/// The player's sound switches as the sound manager reads them. Both read on until the
/// preferences service installs its own readers.
class SoundSettings {
public:
    using Switch = std::function<bool()>;

    static bool SfxOn();
    static bool MusicOn();
    /// Installs the readers of the two switches; an empty one reads on.
    static void Install(Switch sfxOn, Switch musicOn);
    /// Back to both on.
    static void Reset();
};

}  // namespace Orvo
