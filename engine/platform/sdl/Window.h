#pragma once

#include <glm/vec2.hpp>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

struct SDL_Window;

namespace Engine {

enum class GraphicsApi { Auto, Desktop, Gles };

/// Reads "auto", "desktop" or "es"; nullopt for anything else.
std::optional<GraphicsApi> ParseGraphicsApi(std::string_view text);
/// The API the setting FROSTING_GL names; Auto, with one warning, when it names none.
GraphicsApi GraphicsApiSetting();

/// How the window is made.
struct WindowOptions {
    std::string title = "Frosting";
    glm::ivec2 size{540, 960};  // in screen points; the drawable may have more pixels
    /// No visible window: SDL's offscreen driver (EGL), else a hidden window on the
    /// current display (Xvfb will do).
    bool offscreen = false;
    /// Auto: desktop GL 3.3 core first, then OpenGL ES 3.0 (ES first on Android).
    GraphicsApi api = GraphicsApi::Auto;
    bool vsync = true;
};

/// The SDL window with its GL context. Resizable and high-DPI aware; the event pump hands
/// every SDL event to DispatchSdlEvent and notes resizes, a lost context and the quit request
/// (or the system ending the application) itself.
class Window {
public:
    /// A window with a current GL context; nullptr with one error line when none can be made.
    static std::unique_ptr<Window> Create(const WindowOptions& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// Handles pending events; false once quitting was asked for.
    bool PumpEvents();
    void SwapBuffers();
    /// A modal error box over a visible window; nothing when off-screen.
    void ShowMessage(const std::string& title, const std::string& text);
    /// Size of the drawable area in pixels.
    glm::ivec2 GetDrawableSize() const;
    /// True once after the drawable size changed.
    bool TakeResized();
    /// True once after SDL said the GL context was lost (SDL_RENDER_DEVICE_RESET): every GPU
    /// object made in it is gone.
    bool TakeContextReset();
    /// Makes a context current again after a loss: the one SDL made in its place (Android
    /// does), else a fresh one of the same API. False, with one error line, when none can be.
    bool RestoreContext();
    /// True for an OpenGL ES context.
    bool IsGles() const { return gles; }
    bool IsOffscreen() const { return offscreen; }
    /// "OpenGL ES 3.2 Mesa …, llvmpipe …" for logs.
    const std::string& Describe() const { return description; }

private:
    Window() = default;
    bool Open(const WindowOptions& options, const char* driver, std::string& error);
    bool CreateContext(GraphicsApi api, std::string& error);
    void Close();

    SDL_Window* window = nullptr;
    void* context = nullptr;
    bool videoStarted = false;
    bool gles = false;
    bool offscreen = false;
    bool resized = false;
    bool contextReset = false;
    bool quit = false;
    std::string description;
};

}  // namespace Engine
