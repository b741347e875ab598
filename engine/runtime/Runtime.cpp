#include "engine/runtime/Runtime.h"

#include "engine/audio/AudioDevice.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/AssetsFolder.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/DesktopDevice.h"
#include "engine/platform/MainThreadQueue.h"
#include "engine/platform/RunSettings.h"
#include "engine/video/VideoPlayer.h"

namespace Engine {

namespace {

// Settings and the data folder come first: everything the world creates may read them.
std::unique_ptr<SettingsStore> PrepareRun(const RuntimeOptions& options) {
    Time::Reset();
    Input::Reset();
    RunSettings::SetFromCommandLine(options.settings);
    Resources::SetRoot(AssetsFolder::Find(options.assetsDir).string());
    if (DataFolder::Initialize(options.dataDir)) {
        if (auto logFile = DataFolder::Path("frosting.log")) {
            Log::OpenFile(logFile->string());
        }
    }
    if (options.headless) {
        AudioDevice::UseSilentDevice();  // same timing, no sound card needed
    }
    // A window shows the frame that is ready rather than hold the game up for a late one.
    VideoPlayer::SetLockstep(options.headless);
#ifndef __ANDROID__
    Device::Set(std::make_unique<DesktopDevice>(DataFolder::Get()));
#endif
    return std::make_unique<SettingsStore>();
}

}  // namespace

Runtime::Runtime(const RuntimeOptions& opts) : options(opts), settings(PrepareRun(options)) {
    systems.AddFrameSteps(scenes);
}

Runtime::~Runtime() {
    Shutdown();
}

void Runtime::Frame(double realSeconds) {
    EngineSystems::StartFrame(options.headless ? Time::HEADLESS_FRAME : realSeconds);
    MainThreadQueue::Main().Drain();
    scenes.Tick();
    settings->FlushIfDirty();
}

void Runtime::Shutdown() {
    if (shutDown) {
        return;
    }
    shutDown = true;
    scenes.Quit();
    settings->FlushIfDirty();
    Log::CloseFile();
}

}  // namespace Engine
