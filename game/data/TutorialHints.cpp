/*
 * Answers which hints are due from two flags read from the settings store at each call, so a noted
 * event counts at the next question.
 */
#include "game/data/TutorialHints.h"

#include "game/data/PlayerSettings.h"

namespace Orvo {

namespace {

bool Retired() {
    return PlayerSettings::Get().GetInt(TutorialHints::HINTS_RETIRED) > 0;
}

}  // namespace

bool TutorialHints::HoldHintDue(int level) {
    return level >= 1 && level <= HOLD_HINT_LEVELS && !Retired();
}

bool TutorialHints::ObstacleHintDue() {
    return !Retired() && PlayerSettings::Get().GetInt(OBSTACLE_HINT_DONE) == 0;
}

void TutorialHints::NoteObstaclePassed() {
    PlayerSettings::Get().SetInt(OBSTACLE_HINT_DONE, 1);
}

void TutorialHints::NoteObstacleLevelWon() {
    // The obstacle flag is set as well, although the retired flag alone already ends both hints.
    NoteObstaclePassed();
    PlayerSettings::Get().SetInt(HINTS_RETIRED, 1);
}

}  // namespace Orvo
