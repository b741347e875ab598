#pragma once

namespace Orvo {

/// Sort orders of the screens' root canvases, back to front: the scenes, the overlay that
/// stays over them, the popup shield, the popups, the loading overlay, the splash image, a running
/// ad, the device's short messages.
struct ScreenLayers {
    static constexpr int SCENES = 0;
    static constexpr int OVERLAY = 5;
    static constexpr int POPUP_SHIELD = 10;
    static constexpr int POPUPS = 20;
    static constexpr int LOADING = 30;
    static constexpr int SPLASH = 40;
    /// A full-screen ad, above everything while it runs.
    static constexpr int AD = 50;
    /// The device's short messages, above every other canvas (the developer panels' too).
    static constexpr int TOAST = 200;
};

}  // namespace Orvo
