#pragma once

#include <string_view>

namespace Orvo {

/// The screens; each one's scene resource is named after it, letter for letter.
enum class SceneID {
    GameManager = 0,
    Gameplay = 1,
    Home = 2,
    Rate = 3,
    Exit = 4,
    GlobalUI = 5,
    Shop = 6,
    Settings = 7,
    Result = 8,
    BoxCollection = 9,
    ChestRoom = 10,
    Gift = 11,
    Academy = 12,
    AcademyGameplay = 13,
    END = 14,
};

/// How an opened scene relates to the visible ones.
enum class SceneOpenType { Single = 0, Additive = 1 };

/// Resource names of the screens.
struct SceneNames {
    static constexpr const char* ScenesNameArray[14] = {
        "GameManager", "Gameplay", "Home",     "Rate",           "Exit",
        "GlobalUI",    "Shop",     "Settings", "Result",         "BoxCollection",
        "ChestRoom",   "Gift",     "Academy",  "AcademyGameplay"};
    static constexpr const char* INVALID_SCENE = "InvalidScene";

    /// The resource name of values 1 to 13; "InvalidScene" for anything else.
    static const char* GetSceneName(SceneID id) {
        const int v = static_cast<int>(id);
        return v >= 1 && v <= 13 ? ScenesNameArray[v] : INVALID_SCENE;
    }
};

/// The same lookup offered on a value.
struct ExtentionHelpers {
    static const char* GetName(SceneID id) { return SceneNames::GetSceneName(id); }
};

}  // namespace Orvo
