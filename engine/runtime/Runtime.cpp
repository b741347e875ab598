#include "engine/runtime/Runtime.h"

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"

namespace Engine {

Runtime::Runtime(const RuntimeOptions& opts) : options(opts) {
    Time::Reset();
    Input::Reset();
    if (!options.assetsDir.empty()) {
        Resources::SetRoot(options.assetsDir);
    }
}

Runtime::~Runtime() {
    Shutdown();
}

void Runtime::Frame(double realSeconds) {
    Input::BeginFrame();
    Time::Advance(options.headless ? Time::HEADLESS_FRAME : realSeconds);
    scenes.Tick();
}

void Runtime::Shutdown() {
    if (shutDown) {
        return;
    }
    shutDown = true;
    scenes.Quit();
}

}  // namespace Engine
