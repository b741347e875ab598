#pragma once

#include <array>
#include <string_view>

namespace Orvo {

/// The game's screens; each is also the name of the screen's scene resource.
enum class SceneID {
    GameManager,
    Gameplay,
    Home,
    Rate,
    Exit,
    GlobalUI,
    Shop,
    Settings,
    Result,
    BoxCollection,
    ChestRoom,
    Gift,
    Academy,
    AcademyGameplay,
    END,
};

/// How an opened scene relates to the visible ones.
enum class SceneOpenType {
    Single,    ///< replaces all visible scenes
    Additive,  ///< goes on top of them
};

/// The scene resource names of the screens.
struct SceneNames {
    static constexpr std::string_view INVALID_SCENE = "InvalidScene";
    static constexpr std::array<std::string_view, 14> ScenesNameArray = {
        "GameManager", "Gameplay", "Home",     "Rate",           "Exit",
        "GlobalUI",    "Shop",     "Settings", "Result",         "BoxCollection",
        "ChestRoom",   "Gift",     "Academy",  "AcademyGameplay"};

    /// The resource name of a screen that the scene manager opens; INVALID_SCENE for
    /// GameManager, END and values outside the list.
    static constexpr std::string_view GetSceneName(SceneID id) {
        const int index = static_cast<int>(id);
        return index >= 1 && index < static_cast<int>(ScenesNameArray.size())
                   ? ScenesNameArray[static_cast<size_t>(index)]
                   : INVALID_SCENE;
    }
};

}  // namespace Orvo
