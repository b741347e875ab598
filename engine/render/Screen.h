#pragma once

#include "engine/core/ProgramState.h"

namespace Engine {

/// Size of the picture in pixels, kept up to date by the display: the drawable area, less the
/// bars beside a picture narrower than its window (a fixed size in headless runs). Cameras
/// without a target texture, the interface and touch positions measure against it.
class Screen {
public:
    static int width() { return size->w; }
    static int height() { return size->h; }
    /// Pixels per inch of the display, 0 when unknown.
    static float dpi() { return size->dotsPerInch; }

    /// Set by the display when the window is created or resized (and by tests).
    static void SetSize(int width, int height) {
        size->w = width > 0 ? width : 1;
        size->h = height > 0 ? height : 1;
    }
    static void SetDpi(float value) { size->dotsPerInch = value; }

private:
    struct Size {
        int w = 540;
        int h = 960;
        float dotsPerInch = 0;
    };
    static inline Global<Size> size;
};

}  // namespace Engine
