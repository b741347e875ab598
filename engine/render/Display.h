#pragma once

#include <glm/vec2.hpp>

#include <chrono>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/Pillarbox.h"
#include "engine/platform/sdl/Window.h"
#include "engine/render/AdaptiveRenderScale.h"
#include "engine/render/Renderer.h"

namespace Engine {

class GlRenderer;

enum class DisplayMode {
    Window,     // a visible, resizable window
    Offscreen,  // GL without a visible window (tests, screenshots, machines without display)
    Headless,   // no GL at all: the null renderer
};

struct DisplayOptions {
    DisplayMode mode = DisplayMode::Window;
    glm::ivec2 size{540, 960};
    std::string title = "Frosting";
    GraphicsApi api = GraphicsApi::Auto;
    /// The widest picture, width over height (0: as wide as the window); a wider window shows
    /// it centred between black bars.
    float maxAspect = 0;
    /// The scale at which cameras draw to the screen (see Renderer::SetRenderScale); 0 picks
    /// AutoRenderScale's for the picture's size, and follows resizes; a visible window then
    /// lowers it while frames run over their budget (AdaptiveRenderScale).
    float renderScale = 0;
};

/// The window (if any) and the renderer that draws into it, set up together; the one
/// object the frame loop needs for pictures:
///     PumpEvents → game frame → Render(runtime, ui) → Present (→ SaveScreenshot).
class Display {
public:
    /// Opens the display; nullptr with one error line when the mode needs GL and there is
    /// none (the caller may fall back to Offscreen or Headless). A visible window also
    /// feeds its touches, mouse and keys to Input.
    static std::unique_ptr<Display> Create(const DisplayOptions& options);
    ~Display();
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    /// Hands pending window events on, follows resizes (the picture is fitted again) and
    /// rebuilds after a lost GL context; false once quitting was asked or no context is left.
    bool PumpEvents();
    /// Renders one frame of every loaded scene's cameras, then `ui` (may be null).
    void Render(const SceneRuntime& runtime, const UIDrawList* ui);
    /// Shows the last frame in the window (and times it for the adaptive render scale).
    void Present();
    /// Tells the player `text` in a message box where there is a window; nothing headless.
    void ShowMessage(const std::string& text);
    /// Writes the last rendered frame, at the drawable's pixel size, as a PNG file.
    bool SaveScreenshot(const std::string& path);
    /// Renders `camera` alone off-screen at `out`'s size into `out` (see Renderer).
    bool CaptureCamera(const SceneRuntime& runtime, Camera& camera, Texture& out) {
        return renderer->CaptureCamera(runtime, camera, out);
    }

    Renderer& GetRenderer() { return *renderer; }
    DisplayMode GetMode() const { return mode; }
    /// The picture's size in pixels: the drawable, less the bars of a too wide window.
    glm::ivec2 GetPixelSize() const { return renderer->GetSize(); }
    /// Where the picture sits in the window's drawable.
    const Pillarbox& GetPicture() const { return picture; }

    /// The render scale at which a picture of `size` draws its scene in at most
    /// AUTO_SCENE_PIXELS: software and phone GPUs pay per shaded pixel, and beyond that the
    /// scene's detail does not show while the interface stays sharp at full size.
    static float AutoRenderScale(glm::ivec2 size);
    static constexpr float AUTO_SCENE_PIXELS = 720.0f * 1280.0f;

    /// Reads "WxH" (e.g. "540x960"); nullopt for anything else or a size outside 1..16384.
    static std::optional<glm::ivec2> ParseSize(std::string_view text);

    /// Fits the picture into a drawable of `pixels` and sizes the renderer to it (what a
    /// resize does; an off-screen display may be given any size).
    void FitPicture(glm::ivec2 pixels);
    /// Sets the render scale as DisplayOptions::renderScale does.
    void SetRenderScale(float scale);
    /// The scale the scene draws at now.
    float RenderScale() const;

private:
    Display() = default;
    bool RestoreContext();
    void AdaptRenderScale();

    DisplayMode mode = DisplayMode::Headless;
    std::string title;
    float maxAspect = 0;
    float renderScale = 0;
    AdaptiveRenderScale adaptive;
    std::chrono::steady_clock::time_point lastPresent;
    glm::ivec2 drawable{0, 0};
    Pillarbox picture;
    std::unique_ptr<Window> window;
    std::unique_ptr<Renderer> renderer;  // destroyed before the window and its context
    GlRenderer* gl = nullptr;
};

}  // namespace Engine
