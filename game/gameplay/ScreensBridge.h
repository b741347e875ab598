#pragma once

#include <memory>

namespace Orvo {

/// The calls the gameplay makes into the screens (home, result, coin counter, overlays).
/// The default reaches the scene manager and the coin counter; tests install a recording one.
class ScreensBridge {
public:
    virtual ~ScreensBridge() = default;

    /// Hides the start-up splash screen.
    virtual void HideSplash();
    /// Hides the loading overlay.
    virtual void HideLoading();
    /// Hides the coin counter overlay.
    virtual void HideCoinInfo();
    /// Opens the home screen over the gameplay.
    virtual void OpenHome();
    /// Opens the result screen for a won or lost level.
    virtual void OpenResult(bool won);

    /// The bridge of this run.
    static ScreensBridge& Get();
    /// Replaces the bridge (nullptr restores the default).
    static void Set(std::unique_ptr<ScreensBridge> bridge);
};

}  // namespace Orvo
