// frosting-tool skins OUTDIR: renders every catalogue skin's piping bag off-screen, tinted with
// the skin's colour as the shop's sample wears it, and writes OUTDIR/<id>.png (transparent
// around the bag): the shop's and the rewards' skin pictures are the 3D skins themselves.
#include <fmt/format.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/frosting-tool/Commands.h"
#include "app/frosting-tool/OffscreenRun.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneRuntime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Light.h"
#include "engine/render/PngFile.h"
#include "engine/render/Texture.h"
#include "engine/runtime/Runtime.h"
#include "game/tools/PastryBag.h"
#include "game/tools/ShopManager.h"

namespace {

namespace fs = std::filesystem;

// size is the side of a square picture; its range is enforced by the command-line option, not
// here. The default of assets is the resource root at the moment the request is made.
struct SkinsRequest {
    std::string out;
    int size = 256;
    std::string assets = Engine::Resources::Root();
};

/// Seconds of frames for the bag's tint to settle and its idle sway to come to rest.
constexpr float SETTLE_SECONDS = 1.0f;

// Adds the one camera and light used for all the pictures, both under root. The returned camera
// belongs to its game object, so the caller must not delete it.
Engine::Camera* MakeCamera(Engine::GameObject* root) {
    Engine::GameObject* eye = Engine::CreateGameObject("Camera", root);
    eye->GetTransform()->localPosition = {0, 1.0f, -2.8f};
    auto* camera = eye->AddComponent<Engine::Camera>();
    camera->fieldOfView = 30;
    // Alpha 0 is what leaves the picture transparent around the bag; an opaque background would
    // fill the whole square.
    camera->backgroundColor = {1, 1, 1, 0};
    Engine::GameObject* lamp = Engine::CreateGameObject("Light", root);
    lamp->GetTransform()->SetLocalEulerAngles({40, -25, 0});
    auto* light = lamp->AddComponent<Engine::Light>();
    light->intensity = 0.9f;
    light->ambientColor = {0.5f, 0.48f, 0.5f, 1};
    return camera;
}

// Takes one picture from start to end: puts a bag under a face of its own, lets it settle,
// captures it and removes it again. Returns false when the template, the capture or the file
// fails, and the caller goes on with the next skin.
bool RenderSkin(Engine::Runtime& runtime, Engine::Display& display, Engine::Camera& camera,
                Engine::GameObject* root, const Orvo::CharacterSkin& skin,
                const SkinsRequest& request) {
    // Loaded before any object is made, so leaving early has nothing to clean up.
    std::shared_ptr<Engine::Prefab> templ = Engine::Resources::LoadPrefab("PastryBag");
    if (!templ) {
        return false;  // Resources has logged it
    }
    // The bag stands on a level's top face: the holder turns the face's plane upright.
    Engine::GameObject* face = Engine::CreateGameObject("Face", root);
    face->GetTransform()->SetLocalEulerAngles({90, 0, 0});
    Engine::GameObject* copy = Engine::Instantiate(*templ->Root(), face);
    auto* bag = copy->GetComponent<Orvo::PastryBag>();
    bag->Init(skin.name);
    // The bag gets its skin by name in Init, then starts at the face's origin in the skin's
    // colour.
    bag->Begin(face->GetTransform(), {0, 0}, skin.color, 0);
    // Counts 60 frames to the second, so a settle time of 1.0 gives 60 passes.
    for (int frame = 0; frame < static_cast<int>(SETTLE_SECONDS * 60); ++frame) {
        runtime.Frame(Engine::Time::HEADLESS_FRAME);
    }
    Engine::Texture picture(request.size, request.size);
    // The file is written only if the capture worked. The result is kept and not returned at once,
    // because the bag must be removed in either case.
    const bool ok =
        display.CaptureCamera(runtime.Scenes(), camera, picture) &&
        Engine::PngFile::Write((fs::path(request.out) / (skin.id + ".png")).string(), picture);
    // The bag is a child of the face and goes with it. The frame that follows gives the engine a
    // turn to finish the removal before the next skin's bag is made, since all skins share one
    // scene and camera.
    Engine::Destroy(face);
    runtime.Frame(Engine::Time::HEADLESS_FRAME);
    return ok;
}

int RenderSkins(const SkinsRequest& request) {
    // One number fills both sides, so 256 makes a display of 256 by 256, the same size as the
    // picture texture.
    return RunOffscreen("skins", request.assets, glm::ivec2(request.size),
                        [&request](Engine::Runtime& runtime, Engine::Display& display) {
                            // The objects are made inside this function because the runtime and
                            // its active scene exist only while it runs.
                            Engine::GameObject* root = Engine::CreateGameObject("Skins");
                            Engine::Camera* camera = MakeCamera(root);
                            // Made once before the first picture; a folder that already exists is
                            // fine.
                            fs::create_directories(request.out);
                            int status = 0;
                            for (const Orvo::CharacterSkin& skin :
                                 Orvo::ShopManager::Instance()->CharacterSkins()) {
                                if (RenderSkin(runtime, display, *camera, root, skin, request)) {
                                    fmt::print("skins: {} -> {}/{}.png\n", skin.id, request.out,
                                               skin.id);
                                } else {
                                    fmt::print(stderr, "skins: {}: not rendered\n", skin.id);
                                    // A failed skin sets the exit code for the whole run but
                                    // doesn't stop it, so the other pictures are still written.
                                    status = 1;
                                }
                            }
                            return status;
                        });
}

}  // namespace

void AddSkinsCommand(CLI::App& app, int& exitCode) {
    // Both the options and the callback use this request after the function has returned, so it is
    // shared.
    auto request = std::make_shared<SkinsRequest>();
    CLI::App* command =
        app.add_subcommand("skins", "Render every catalogue skin's bag as a picture OUT/<id>.png");
    command->add_option("OUT", request->out, "Folder to write the pictures to")->required();
    // A size outside 16 to 1024 is refused during parsing, before a display is made.
    command->add_option("--size", request->size, "Picture side in pixels")
        ->check(CLI::Range(16, 1024));
    command->add_option("--assets", request->assets, "Assets folder to read the skins from");
    command->callback([request, &exitCode] { exitCode = RenderSkins(*request); });
}
