#include "engine/runtime/Runtime.h"

#include <utility>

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
#include "engine/platform/sdl/SdlEvents.h"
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
    } else {
        // Opened here, not by the first sound: asking the system for its output can take a
        // tenth of a second, which the first win would otherwise spend in one frame.
        AudioDevice::Open();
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
    eventHandler = AddSdlEventHandler([this](const SDL_Event& event) { OnSdlEvent(event); });
}

Runtime::~Runtime() {
    RemoveSdlEventHandler(eventHandler);
    Shutdown();
}

void Runtime::OnSdlEvent(const SDL_Event& event) {
    const bool window = event.type == SDL_WINDOWEVENT;
    if (event.type == SDL_APP_WILLENTERBACKGROUND ||
        (window && event.window.event == SDL_WINDOWEVENT_MINIMIZED)) {
        SetPaused(true);
    } else if (event.type == SDL_APP_DIDENTERFOREGROUND ||
               (window && event.window.event == SDL_WINDOWEVENT_RESTORED)) {
        SetPaused(false);
    } else if (event.type == SDL_APP_LOWMEMORY) {
        ReleaseMemory();
    } else if (event.type == SDL_APP_TERMINATING) {
        SetPaused(true);  // the process may be gone before the frame loop ends
    }
}

void Runtime::SetPaused(bool pause) {
    if (pause == paused || shutDown) {
        return;
    }
    paused = pause;
    resumed = !pause;
    scenes.ApplicationPause(pause);
    AudioDevice::SetPaused(pause);
    settings->FlushIfDirty();
    Log::Info("APP: {}", pause ? "paused in the background" : "back in the foreground");
}

void Runtime::ReleaseMemory() {
    Resources::UnloadUnusedAssets();
    Log::Info("APP: low memory: unused resources let go");
}

void Runtime::Frame(double realSeconds) {
    if (paused) {
        return;
    }
    const bool first = std::exchange(resumed, false);
    EngineSystems::StartFrame(options.headless || first ? Time::HEADLESS_FRAME : realSeconds);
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
