#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace Orvo {

/// Development frame-rate label: once a second shows frames per second over that second,
/// ignoring frames longer than 0.2 s.
class FPS : public Engine::Component {
public:
    /// Frames longer than this (seconds) are neither counted nor timed.
    static constexpr float LONG_FRAME = 0.2f;

    /// The label that shows the rate; may be empty.
    Engine::Ref<Engine::Text> fpsText;

    void VisitFields(Engine::FieldVisitor& v) override;
    void Update() override;

private:
    float time = 0;     // real time at the previous frame
    float seconds = 0;  // accumulated time
    int frames = 0;     // accumulated frames
};

}  // namespace Orvo
