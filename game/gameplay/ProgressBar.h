#pragma once

#include "engine/core/Component.h"

namespace Orvo {

/// The decoration progress bar of the gameplay screen: a fill from 0 to 1 that can be hidden.
class ProgressBar : public Engine::Component {
public:
    /// Sets the fill (0 to 1; values outside are clamped).
    virtual void SetProgress(float value);
    /// Hides the bar.
    virtual void Hide();

    float Progress() const { return progress; }
    bool IsShown() const { return shown; }

private:
    float progress = 0;
    bool shown = true;
};

}  // namespace Orvo
