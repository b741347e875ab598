/*
 * Builds the window and renderer as a pair and keeps the picture's size and render scale in step
 * with the drawable. Startup, resizes and scale changes all go through FitPicture, which needs the
 * renderer to exist. PumpEvents comes before drawing so that the frame uses the new size. Present
 * ends the frame and may lower or raise the scale of later ones from the time between calls.
 * Headless mode has no window and no GL pointer, so window work is skipped there.
 */
#include "engine/render/Display.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

#include "engine/core/Log.h"
#include "engine/input/sdl/SdlInput.h"
#include "engine/render/PngFile.h"
#include "engine/render/gl/GlRenderer.h"
#include "engine/render/null/NullRenderer.h"

namespace Engine {

std::unique_ptr<Display> Display::Create(const DisplayOptions& options) {
    // The constructor is private, which rules out std::make_unique.
    std::unique_ptr<Display> d(new Display());
    d->mode = options.mode;
    d->title = options.title;
    d->maxAspect = options.maxAspect;
    d->renderScale = options.renderScale;
    if (options.mode == DisplayMode::Headless) {
        d->renderer = std::make_unique<NullRenderer>(options.size);
        d->FitPicture(options.size);
        return d;
    }
    WindowOptions w;
    w.title = options.title;
    w.size = options.size;
    w.offscreen = options.mode == DisplayMode::Offscreen;
    w.api = options.api;
    d->window = Window::Create(w);
    if (!d->window) {
        return nullptr;
    }
    if (options.mode == DisplayMode::Window) {
        // A visible window is where touches, the mouse and keys come from.
        SdlInput::Install(d->maxAspect);
    }
    auto gl = std::make_unique<GlRenderer>(d->window->GetDrawableSize(), d->window->IsGles());
    // A plain pointer for the calls that only GlRenderer takes; the renderer member owns the
    // object. It must be read before the move empties the local.
    d->gl = gl.get();
    d->renderer = std::move(gl);
    d->FitPicture(d->window->GetDrawableSize());
    return d;
}

Display::~Display() = default;

bool Display::PumpEvents() {
    if (!window) {
        return true;
    }
    bool running = window->PumpEvents();
    if (window->TakeContextReset()) {
        // RestoreContext stands left of the && so that it runs even when quitting was already
        // asked.
        running = RestoreContext() && running;
    }
    if (window->TakeResized()) {
        FitPicture(window->GetDrawableSize());
    }
    return running;
}

bool Display::RestoreContext() {
    if (!window->RestoreContext()) {
        return false;  // nothing can be drawn: the game stops as if asked to quit
    }
    // The window must have its new context before the renderer is told to switch to it.
    gl->ReplaceContext(window->IsGles());
    return true;
}

void Display::FitPicture(glm::ivec2 pixels) {
    drawable = pixels;
    picture = Pillarbox::Fit(drawable, maxAspect);
    renderer->SetSize(picture.size);
    // The ceiling is set before RenderScale() reads the adaptive scale, so the renderer gets a
    // value that takes the new size into account. It is set under a fixed scale too, ready for a
    // return to automatic.
    adaptive.SetCeiling(AutoRenderScale(picture.size));
    renderer->SetRenderScale(RenderScale());
}

float Display::RenderScale() const {
    return renderScale > 0 ? renderScale : adaptive.Scale();
}

void Display::SetRenderScale(float scale) {
    renderScale = scale;
    FitPicture(drawable);
}

float Display::AutoRenderScale(glm::ivec2 size) {
    const float pixels = static_cast<float>(size.x) * static_cast<float>(size.y);
    // The scale applies to both sides, hence the root: 1440 by 2560 has four times the allowed
    // pixels, so the ratio 0.25 gives 0.5, a scene of 720 by 1280. Smaller pictures stay at 1.
    return pixels > AUTO_SCENE_PIXELS ? std::sqrt(AUTO_SCENE_PIXELS / pixels) : 1.0f;
}

void Display::Render(const SceneRuntime& runtime, const UIDrawList* ui) {
    renderer->RenderFrame(runtime, ui);
}

void Display::ShowMessage(const std::string& text) {
    if (window) {
        window->ShowMessage(title, text);
    }
}

void Display::Present() {
    if (gl && window) {
        gl->Present(picture);
        window->SwapBuffers();
        // A fixed scale is never adapted, and neither is an off-screen display.
        if (mode == DisplayMode::Window && renderScale <= 0) {
            AdaptRenderScale();
        }
    }
}

void Display::AdaptRenderScale() {
    const auto now = std::chrono::steady_clock::now();
    const auto last = std::exchange(lastPresent, now);
    // The first call has no earlier present to measure from, so it only records the time.
    if (last.time_since_epoch().count() == 0) {
        return;
    }
    const double seconds = std::chrono::duration<double>(now - last).count();
    if (adaptive.AddFrame(seconds)) {
        renderer->SetRenderScale(adaptive.Scale());
        Log::Info("RENDER: the scene draws at {:.2f} of the picture's size", adaptive.Scale());
    }
}

bool Display::SaveScreenshot(const std::string& path) {
    Texture frame;
    if (!renderer->ReadPixels(frame)) {
        Log::Error("RENDER: {}: no screenshot written", path);
        return false;
    }
    return PngFile::Write(path, frame);
}

std::optional<glm::ivec2> Display::ParseSize(std::string_view text) {
    const size_t x = text.find_first_of("xX");
    if (x == std::string_view::npos) {
        return std::nullopt;
    }
    glm::ivec2 size{0, 0};
    const std::string_view w = text.substr(0, x), h = text.substr(x + 1);
    const auto rw = std::from_chars(w.data(), w.data() + w.size(), size.x);
    const auto rh = std::from_chars(h.data(), h.data() + h.size(), size.y);
    // Both numbers must use up their text: "540x960px" and "1x2x3" stop early and are refused,
    // "540x" has no second number, and a value too large for an int sets an error code. A minus
    // sign parses but fails the range check.
    const bool whole = rw.ec == std::errc() && rw.ptr == w.data() + w.size() &&
                       rh.ec == std::errc() && rh.ptr == h.data() + h.size();
    if (!whole || size.x < 1 || size.y < 1 || size.x > 16384 || size.y > 16384) {
        return std::nullopt;
    }
    return size;
}

}  // namespace Engine
