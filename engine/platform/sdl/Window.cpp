/*
 * Opens an SDL window with an OpenGL or OpenGL ES context, pumps its events and replaces the
 * context after a loss. Create tries Open once or twice on the same object; Open starts video,
 * makes the window and leaves the context to CreateContext, and Close undoes whatever part was
 * reached. PumpEvents passes events on and latches flags, which the caller collects with
 * TakeResized and TakeContextReset. After a reported loss, RestoreContext has to succeed before
 * GPU objects are made again.
 */
#include "engine/platform/sdl/Window.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include "engine/core/Log.h"
#include "engine/platform/RunSettings.h"
#include "engine/platform/sdl/SdlEvents.h"

namespace Engine {
namespace {

struct ContextKind {
    bool gles;
    int major, minor;
};

}  // namespace

std::optional<GraphicsApi> ParseGraphicsApi(std::string_view text) {
    if (text == "auto") {
        return GraphicsApi::Auto;
    }
    if (text == "desktop") {
        return GraphicsApi::Desktop;
    }
    if (text == "es") {
        return GraphicsApi::Gles;
    }
    return std::nullopt;
}

GraphicsApi GraphicsApiSetting() {
    const std::string value = RunSettings::Get("FROSTING_GL", "auto");
    if (auto api = ParseGraphicsApi(value)) {
        return *api;
    }
    Log::Warning("DISPLAY: FROSTING_GL={}: expected es, desktop or auto; using auto", value);
    return GraphicsApi::Auto;
}

std::unique_ptr<Window> Window::Create(const WindowOptions& options) {
    std::unique_ptr<Window> w(new Window());
    std::string error;
    if (options.offscreen) {
        // SDL's offscreen driver renders through EGL without any display server; without
        // it a hidden window on the current display does the same job.
        if (w->Open(options, "offscreen", error)) {
            return w;
        }
        Log::Info("DISPLAY: the offscreen video driver failed ({}), trying a hidden window", error);
    }
    if (w->Open(options, nullptr, error)) {
        return w;
    }
    Log::Error("DISPLAY: no window with OpenGL 3.3 or OpenGL ES 3.0: {}", error);
    return nullptr;
}

bool Window::Open(const WindowOptions& options, const char* driver, std::string& error) {
    // Create may call this twice on one object, so each attempt starts from an empty state.
    Close();
    offscreen = options.offscreen;
    // Android's back key arrives as a key (the game's Back) instead of ending the activity.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    // The hint is read when video starts; SDL_VIDEODRIVER in the environment still wins.
    if (driver) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, driver);
    }
    const int started = SDL_InitSubSystem(SDL_INIT_VIDEO);
    // Reset whether or not video started: otherwise the second attempt, which passes no driver,
    // would ask for the offscreen one again.
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (started != 0) {
        error = SDL_GetError();
        return false;
    }
    // From here on Close has a matching SDL_QuitSubSystem to call; a failed start must not be
    // balanced by one.
    videoStarted = true;
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    // The renderer draws into its own framebuffer with depth; the window only shows it.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_RESIZABLE;
    if (options.offscreen) {
        flags |= SDL_WINDOW_HIDDEN;
    }
    window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                              options.size.x, options.size.y, flags);
    if (!window) {
        // Read before Close, whose SDL calls could replace the message.
        error = SDL_GetError();
        Close();
        return false;
    }
    if (!CreateContext(options.api, error)) {
        Close();
        return false;
    }
    // An interval of 0 lets off-screen frames run without waiting for a display refresh.
    SDL_GL_SetSwapInterval(options.vsync && !options.offscreen ? 1 : 0);
    // glGetString needs a current context, which CreateContext has just provided.
    description = std::string(reinterpret_cast<const char*>(glGetString(GL_VERSION))) + ", " +
                  reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    Log::Info("DISPLAY: {} on the {} video driver", description, SDL_GetCurrentVideoDriver());
    return true;
}

// Tries the kinds in the platform's order, skipping those `api` rules out. With Gles on a desktop
// system, the 3.3 entry is skipped and only ES 3.0 is tried. If all attempts fail, `error` holds
// the reason of the last one.
bool Window::CreateContext(GraphicsApi api, std::string& error) {
    constexpr ContextKind DESKTOP{false, 3, 3};
    constexpr ContextKind ES{true, 3, 0};
#ifdef __ANDROID__
    const ContextKind autoOrder[] = {ES, DESKTOP};
#else
    const ContextKind autoOrder[] = {DESKTOP, ES};
#endif
    for (const ContextKind& kind : autoOrder) {
        if ((api == GraphicsApi::Desktop && kind.gles) ||
            (api == GraphicsApi::Gles && !kind.gles)) {
            continue;
        }
        // SDL reads these attributes when it creates the context, so they are set anew for each
        // attempt.
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK,
                            kind.gles ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, kind.major);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, kind.minor);
        context = SDL_GL_CreateContext(window);
        if (context) {
            SDL_GL_MakeCurrent(window, context);
            // Remembered so that RestoreContext asks for the same API; the shaders and objects of
            // the other might not work.
            gles = kind.gles;
            return true;
        }
        error = SDL_GetError();
    }
    return false;
}

// Releases in reverse order of creation: context, window, then video. Each handle is cleared
// afterwards, so a repeated call, as from Open and later the destructor, does nothing.
void Window::Close() {
    if (context) {
        SDL_GL_DeleteContext(context);
        context = nullptr;
    }
    if (window) {
        SDL_DestroyWindow(window);
        window = nullptr;
    }
    if (videoStarted) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        videoStarted = false;
    }
}

Window::~Window() {
    Close();
}

bool Window::PumpEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        // Handlers see the event before the window notes it, quit events included.
        DispatchSdlEvent(event);
        if (event.type == SDL_QUIT || event.type == SDL_APP_TERMINATING) {
            // Nothing clears this flag, so every later call returns false too.
            quit = true;
        } else if (event.type == SDL_WINDOWEVENT &&
                   event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            // A flag, not a count: several size changes in one pump are reported once, and the
            // caller reads the final size from GetDrawableSize.
            resized = true;
        } else if (event.type == SDL_RENDER_DEVICE_RESET) {
            contextReset = true;
        }
    }
    return !quit;
}

void Window::ShowMessage(const std::string& title, const std::string& text) {
    if (!offscreen &&
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), window) != 0) {
        Log::Warning("DISPLAY: cannot show a message box ({})", SDL_GetError());
    }
}

void Window::SwapBuffers() {
    SDL_GL_SwapWindow(window);
}

// Pixels may outnumber screen points: a 540 × 960 window on a display with scale 2 gives 1080 ×
// 1920.
glm::ivec2 Window::GetDrawableSize() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window, &w, &h);
    return {w, h};
}

bool Window::TakeResized() {
    const bool was = resized;
    resized = false;
    return was;
}

bool Window::TakeContextReset() {
    const bool was = contextReset;
    contextReset = false;
    return was;
}

bool Window::RestoreContext() {
    // A different current context means a replacement already exists, so it is adopted without
    // creating another.
    if (SDL_GLContext current = SDL_GL_GetCurrentContext(); current && current != context) {
        context = current;  // SDL replaced the lost context and owns the old one
        return true;
    }
    // Deleting the old context also frees whatever it still held.
    if (context) {
        SDL_GL_DeleteContext(context);
        context = nullptr;
    }
    std::string error;
    // The stored API is asked for rather than Auto, which could fall through to the other kind.
    if (!CreateContext(gles ? GraphicsApi::Gles : GraphicsApi::Desktop, error)) {
        Log::Error("DISPLAY: the GL context was lost and no new one can be made: {}", error);
        return false;
    }
    Log::Info("DISPLAY: the GL context was lost; made a new one");
    return true;
}

}  // namespace Engine
