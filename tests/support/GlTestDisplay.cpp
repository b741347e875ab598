#include "tests/support/GlTestDisplay.h"

#include <SDL.h>
#include <dlfcn.h>
#include <link.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <thread>

#include "engine/core/Log.h"
#include "engine/render/RenderRegistration.h"
#include "game/gameplay/GameplayScene.h"

extern char** environ;

// The GL driver stack keeps a few allocations past its own teardown; they are the driver's,
// reported as leaks once SDL unloads it. The drivers stay loaded (see PinGraphicsDrivers) so
// that these frames have names to match.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libEGL.so\nleak:libEGL_mesa.so\nleak:libGLX_mesa.so\nleak:libGLdispatch.so\n"
           "leak:swrast_dri.so\nleak:libLLVM\nleak:libX11.so\n";
}

namespace TestSupport {
namespace {

struct State {
    std::unique_ptr<Engine::Display> display;
    Engine::GraphicsApi api = Engine::GraphicsApi::Auto;
    bool failed = false;
    std::string reason;
    pid_t xvfb = 0;
};

State& GetState() {
    static State state;
    return state;
}

// StartXvfb calls GetState before it registers this with atexit, so the State is destroyed only
// after this has run. The display goes first because it may still be connected to the server;
// waitpid then reaps the child.
void StopXvfb() {
    State& s = GetState();
    s.display.reset();
    if (s.xvfb > 0) {
        kill(s.xvfb, SIGTERM);
        waitpid(s.xvfb, nullptr, 0);
        s.xvfb = 0;
    }
}

// Starts a private X server for this process; true once its socket is up.
bool StartXvfb() {
    State& s = GetState();
    // The process id picks a display number from 200 to 899, so parallel test processes seldom
    // collide: pid 12345 gives 200 + 445, display ":645".
    const std::string number = std::to_string(200 + getpid() % 700);
    const std::string name = ":" + number;
    char* argv[] = {const_cast<char*>("Xvfb"),         const_cast<char*>(name.c_str()),
                    const_cast<char*>("-screen"),      const_cast<char*>("0"),
                    const_cast<char*>("1280x1400x24"), const_cast<char*>("-nolisten"),
                    const_cast<char*>("tcp"),          nullptr};
    if (posix_spawnp(&s.xvfb, "Xvfb", nullptr, nullptr, argv, environ) != 0) {
        s.xvfb = 0;
        return false;
    }
    std::atexit(StopXvfb);
    const std::string socket = "/tmp/.X11-unix/X" + number;
    // Polls for about 5 seconds at most, 100 times 50 ms, and sets DISPLAY only once the server's
    // socket exists.
    for (int i = 0; i < 100; ++i) {
        struct stat st {};
        if (stat(socket.c_str(), &st) == 0) {
            setenv("DISPLAY", name.c_str(), 1);
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
}

// Keeps every loaded GL, EGL and DRI library in memory for the rest of the run.
void PinGraphicsDrivers() {
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void*) {
            const std::string_view path = info->dlpi_name ? info->dlpi_name : "";
            for (const char* part : {"libEGL", "libGL", "_dri.so", "libLLVM", "libX11"}) {
                if (path.find(part) != std::string_view::npos) {
                    // RTLD_NOLOAD loads nothing new and RTLD_NODELETE marks the library already in
                    // memory to stay there, even after SDL closes its own handle.
                    dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
                }
            }
            return 0;
        },
        nullptr);
}

std::unique_ptr<Engine::Display> Open(glm::ivec2 size, Engine::GraphicsApi api) {
    Engine::DisplayOptions options;
    options.mode = Engine::DisplayMode::Offscreen;
    options.size = size;
    options.api = api;
    auto display = Engine::Display::Create(options);
    if (display) {
        PinGraphicsDrivers();
    }
    return display;
}

}  // namespace

Engine::Display* GlTestDisplay(glm::ivec2 size, Engine::GraphicsApi api) {
    State& s = GetState();
    if (api == Engine::GraphicsApi::Auto) {
        api = Engine::GraphicsApiSetting();
    }
    Engine::RegisterRenderTypes();
    if (s.display && s.api != api) {
        s.display.reset();
    }
    if (!s.display && !s.failed) {
        // Software rendering keeps pixels the same from machine to machine.
        setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
        s.api = api;
        s.display = Open(size, api);
        if (!s.display && !getenv("DISPLAY") && StartXvfb()) {
            s.display = Open(size, api);
        }
        if (!s.display) {
            s.failed = true;
            s.reason =
                "neither SDL's offscreen driver, a hidden window nor Xvfb gave OpenGL 3.3 / ES 3.0";
        }
    }
    if (s.display) {
        // Events left by earlier tests (the quit SDL sends when a reopened display's window
        // closes) are not this test's to pump.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        // The gameplay scene's F9 preview renders through whichever display is open; a fresh
        // start forgets the hook, so each test that asks for the display installs it again.
        Orvo::GameplayScene::SetCameraCapture([](Engine::Camera& camera, Engine::Texture& out) {
            Engine::Display* open = GetState().display.get();
            return open && Engine::SceneRuntime::HasCurrent() &&
                   open->CaptureCamera(Engine::SceneRuntime::Current(), camera, out);
        });
        s.display->GetRenderer().SetSize(size);
        // The gameplay scene's F9 preview renders through it; on every call, as each test's
        // boot installs no capture.
        Orvo::GameplayScene::SetCameraCapture([](Engine::Camera& camera, Engine::Texture& out) {
            Engine::Display* open = GetState().display.get();
            return open && Engine::SceneRuntime::HasCurrent() &&
                   open->CaptureCamera(Engine::SceneRuntime::Current(), camera, out);
        });
    }
    return s.display.get();
}

const std::string& GlUnavailableReason() {
    return GetState().reason;
}

Engine::Texture RenderAndRead(Engine::Display& display, const Engine::SceneRuntime& runtime,
                              const Engine::UIDrawList* ui) {
    display.Render(runtime, ui);
    Engine::Texture frame;
    display.GetRenderer().ReadPixels(frame);
    return frame;
}

glm::vec4 PixelAt(const Engine::Texture& image, int x, int y) {
    // Pixels take 4 bytes each, row after row: at width 256, pixel (3, 2) starts at byte (2 * 256
    // + 3) * 4 = 2060. The coordinates must lie inside the image.
    const uint8_t* p = &image.pixels[static_cast<size_t>((y * image.width + x) * 4)];
    return glm::vec4(p[0], p[1], p[2], p[3]) / 255.0f;
}

float Brightness(const Engine::Texture& image, int x, int y) {
    const glm::vec4 c = PixelAt(image, x, y);
    // The Rec. 709 weights add up to 1, so white gives 1 and pure green about 0.72.
    return 0.2126f * c.x + 0.7152f * c.y + 0.0722f * c.z;
}

}  // namespace TestSupport
