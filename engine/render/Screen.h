#pragma once

namespace Engine {

/// Size of the picture in pixels, kept up to date by the display: the drawable area, less the
/// bars beside a picture narrower than its window (a fixed size in headless runs). Cameras
/// without a target texture, the interface and touch positions measure against it.
class Screen {
public:
    static int width() { return w; }
    static int height() { return h; }
    /// Pixels per inch of the display, 0 when unknown.
    static float dpi() { return dotsPerInch; }

    /// Set by the display when the window is created or resized (and by tests).
    static void SetSize(int width, int height) {
        w = width > 0 ? width : 1;
        h = height > 0 ? height : 1;
    }
    static void SetDpi(float value) { dotsPerInch = value; }

private:
    static inline int w = 540;
    static inline int h = 960;
    static inline float dotsPerInch = 0;
};

}  // namespace Engine
