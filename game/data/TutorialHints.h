#pragma once

namespace Orvo {

/// What the first levels' hints have taught, kept in the settings store so that the save
/// file's format stays as it is.
class TutorialHints {
public:
    static constexpr const char* OBSTACLE_HINT_DONE = "HINT_OBSTACLES_DONE";
    static constexpr const char* HINTS_RETIRED = "HINTS_RETIRED";
    /// Levels 1 and 2 have no obstacles: they only teach holding the finger down.
    static constexpr int HOLD_HINT_LEVELS = 2;

    /// The hold hint belongs to the first levels until a level with obstacles has been won.
    static bool HoldHintDue(int level);
    /// The obstacle hint waits for the first obstacle the player gets past.
    static bool ObstacleHintDue();
    static void NoteObstaclePassed();
    /// Once a level with obstacles is won, no hint shows again.
    static void NoteObstacleLevelWon();
};

}  // namespace Orvo
