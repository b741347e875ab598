#pragma once

#include <glm/vec2.hpp>

#include <memory>
#include <string>

struct SDL_Window;
union SDL_Event;

namespace Engine {

enum class GraphicsApi { Auto, Desktop, Gles };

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
/// every SDL event to DispatchSdlEvent and notes resizes and the quit request itself.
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
    /// True for an OpenGL ES context.
    bool IsGles() const { return gles; }
    bool IsOffscreen() const { return offscreen; }
    /// "OpenGL ES 3.2 Mesa …, llvmpipe …" for logs.
    const std::string& Describe() const { return description; }

private:
    Window() = default;
    static void ReportPause(const SDL_Event& event);
    bool Open(const WindowOptions& options, const char* driver, std::string& error);
    bool CreateContext(GraphicsApi api, std::string& error);
    void Close();

    SDL_Window* window = nullptr;
    void* context = nullptr;
    bool videoStarted = false;
    bool gles = false;
    bool offscreen = false;
    bool resized = false;
    bool quit = false;
    std::string description;
};

}  // namespace Engine
