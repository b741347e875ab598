// frosting-tool render LEVEL OUT.png: plays a level headless with the autoplay bot and writes
// a picture of one moment of it (a flat face in progress, a round face in progress, or the
// finished cake) rendered off-screen.
#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "app/frosting-tool/Commands.h"
#include "app/frosting-tool/OffscreenRun.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneRuntime.h"
#include "engine/core/Time.h"
#include "engine/render/Display.h"
#include "engine/runtime/Runtime.h"
#include "game/data/Profile.h"
#include "game/decoration/AssetManager.h"
#include "game/decoration/CakeSurface.h"
#include "game/decoration/Level.h"
#include "game/decoration/Path.h"
#include "game/devtools/AutoPlayer.h"
#include "game/gameplay/Gameplay.h"
#include "game/gameplay/GameplaySceneBuilder.h"

namespace {

namespace fs = std::filesystem;

struct RenderRequest {
    std::string level;
    std::string out;
    std::string moment = "finished";
    std::string size = "720x1280";
    /// Assets folder to play from: the one the tool found, unless --assets names another.
    std::string assets = Engine::Resources::Root();
    /// How far along the path being decorated a moment in progress is taken.
    float progress = 0.7f;
    /// The pastry bag's skin (its icing with it); empty: the player's first.
    std::string skin;
};

/// True once the current path of a surface of `type` is decorated past `progress`.
bool InProgressOn(Orvo::CakeSurface::Type type, float progress) {
    const Orvo::Gameplay* game = Orvo::Gameplay::Instance();
    const Orvo::Level* level = game ? game->GetLevel() : nullptr;
    const Orvo::CakeSurface* surface = level ? level->CurrentSurface() : nullptr;
    if (!surface || surface->GetType() != type || !surface->CurrentPath()) {
        return false;
    }
    const Orvo::Path& path = *surface->CurrentPath();
    const bool lastPath = surface->PathIndex() + 1 == static_cast<int>(surface->Paths().size());
    return lastPath && path.GetTraveledDistance() >= path.GetLength() * progress;
}

int Render(const RenderRequest& request) {
    const auto size = Engine::Display::ParseSize(request.size);
    if (!size) {
        fmt::print(stderr, "render: --size {}: expected WxH\n", request.size);
        return 1;
    }
    return RunOffscreen(
        "render", request.assets, *size,
        [&request](Engine::Runtime& runtime, Engine::Display& display) {
            const std::vector<std::string>& list = Orvo::AssetManager::LevelList();
            const auto found = std::find(list.begin(), list.end(), request.level);
            if (found == list.end()) {
                fmt::print(stderr, "render: {}: not in the level list\n", request.level);
                return 1;
            }
            Orvo::Profile::Instance()->SetLevel(static_cast<int>(found - list.begin()) + 1);
            if (!request.skin.empty()) {
                Orvo::Profile::Instance()->SetCharacterSkinName(request.skin);
            }
            runtime.Scenes().LoadSceneAsync(Orvo::GameplaySceneBuilder::SCENE_NAME,
                                            Engine::LoadSceneMode::Additive);
            Engine::GameObject* botObject = runtime.Scenes().CreateObject("AutoPlayer");
            auto* bot = botObject->AddComponent<Orvo::AutoPlayer>();
            bot->levels = 1;
            bool lost = false;
            bot->onLevel = [&lost](const Orvo::AutoPlayResult& r) { lost = !r.won; };

            float wonAt = -1;
            std::function<bool()> reached;
            if (request.moment == "flat") {
                reached = [&] {
                    return InProgressOn(Orvo::CakeSurface::Type::Flat, request.progress);
                };
            } else if (request.moment == "round") {
                reached = [&] {
                    return InProgressOn(Orvo::CakeSurface::Type::Round, request.progress);
                };
            } else {
                // The camera has pulled back and the cake has turned once.
                reached = [&] {
                    if (bot->Done() && wonAt < 0) {
                        wonAt = Engine::Time::time();
                    }
                    return wonAt >= 0 && Engine::Time::time() - wonAt >= 2.6f;
                };
            }
            for (int frame = 0; frame < 20000 && !reached(); ++frame) {
                runtime.Frame(Engine::Time::HEADLESS_FRAME);
                display.Render(runtime.Scenes(), nullptr);
            }
            if (lost) {
                // A lost level shows the fallen bag, not the finished cake.
                fmt::print(stderr, "render: {}: the bot lost the level\n", request.level);
                return 1;
            }
            if (!reached() || !display.SaveScreenshot(request.out)) {
                fmt::print(stderr, "render: {}: the moment \"{}\" never came\n", request.level,
                           request.moment);
                return 1;
            }
            fmt::print("render: {} {} -> {}\n", request.level, request.moment, request.out);
            return 0;
        });
}

}  // namespace

void AddRenderCommand(CLI::App& app, int& exitCode) {
    auto request = std::make_shared<RenderRequest>();
    CLI::App* command =
        app.add_subcommand("render", "Play a level with the bot and write one moment as a PNG");
    command->add_option("LEVEL", request->level, "Level asset name, e.g. L01")->required();
    command->add_option("OUT", request->out, "PNG file to write")->required();
    command->add_option("--moment", request->moment, "flat, round or finished")
        ->check(CLI::IsMember({"flat", "round", "finished"}));
    command->add_option("--size", request->size, "Picture size WxH");
    command->add_option("--assets", request->assets, "Assets folder to play from");
    command->add_option("--skin", request->skin, "Pastry bag skin, e.g. Honey");
    command
        ->add_option("--progress", request->progress,
                     "How far along the last path a flat or round moment is (0 to 1)")
        ->check(CLI::Range(0.0f, 1.0f));
    command->callback([request, &exitCode] { exitCode = Render(*request); });
}
