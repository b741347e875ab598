// The rules of the gameplay that hold outside a whole level: the state machine, the
// box-progress dots and the level numbers at their edges.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <fstream>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/gameplay/GameStateManager.h"
#include "tests/support/GameplayFixture.h"

namespace GameplayTests {
namespace {

// Counts each call separately, so a missing, doubled or misdirected transition shows up in one
// number.
class CountingState : public Orvo::GameState {
public:
    void Enter() override { ++enters; }
    void Exit() override { ++exits; }
    void Execute() override { ++executes; }
    int enters = 0;
    int exits = 0;
    int executes = 0;
};

TEST(GameStateManagerTest, ChangesExitTheOldStateEnterTheNewOneAndIgnoreTheCurrentOne) {
    Orvo::GameStateManager manager;
    CountingState a;
    CountingState b;
    manager.Update();  // no state yet: nothing to run
    manager.ChangeState(&a);
    // Changing to the current state must not leave and enter it again, which is why a.enters stays
    // at 1 below.
    manager.ChangeState(&a);
    manager.Update();
    // No update follows, so this change alone has to call Exit on a and Enter on b.
    manager.ChangeState(&b);
    EXPECT_EQ(manager.CurrentState(), &b);
    EXPECT_EQ(a.enters, 1);
    EXPECT_EQ(a.executes, 1);
    EXPECT_EQ(a.exits, 1);
    EXPECT_EQ(b.enters, 1);
    EXPECT_EQ(b.exits, 0);
}

class RulesWithRunTest : public GameplayTest {};

// Level 9 is the third of its cycle: dots 0 and 1 are done and dot 2 is the current one. Level 6
// has five dots done, and level 7 starts again with none.
TEST_F(RulesWithRunTest, BoxProgressDotsMarkTheLevelsOfTheCurrentCycle) {
    struct Case {
        int level;
        int done;
    };
    for (const Case c : {Case{1, 0}, Case{6, 5}, Case{7, 0}, Case{9, 2}}) {
        SCOPED_TRACE(c.level);
        WriteLevel("L0", TwoFaceLevel());
        WriteLevelList({"L0"});
        StartRun(c.level);
        Engine::Transform* dots = Game()->boxProgressDots.Get();
        for (int i = 0; i < Orvo::Gameplay::BOX_DOTS; ++i) {
            Engine::Transform* dot = dots->GetChild(i);
            // Child 0 shows on dots not yet done, child 1 on done ones and child 2 on the current
            // one. The current dot therefore shows both 0 and 2.
            EXPECT_EQ(dot->GetChild(0)->GetGameObject()->activeSelf(), i >= c.done) << i;
            EXPECT_EQ(dot->GetChild(1)->GetGameObject()->activeSelf(), i < c.done) << i;
            EXPECT_EQ(dot->GetChild(2)->GetGameObject()->activeSelf(), i == c.done) << i;
        }
        // Ends this launch, so the next level number starts from a fresh game.
        NewLaunch();
    }
}

// Level 0 gives -1, which wraps to 5, and -4 gives -5, which wraps to 1. For the smallest int,
// subtracting 1 first would overflow, yet the result must still be 3.
TEST(BoxDotTest, IsTheLevelBeforeModuloSixAndNeverNegative) {
    constexpr int MAX = std::numeric_limits<int>::max();
    constexpr int MIN = std::numeric_limits<int>::min();
    const std::pair<int, int> cases[] = {{1, 0},  {6, 5},   {7, 0},  {0, 5},
                                         {-4, 1}, {MAX, 0}, {MIN, 3}};
    for (const auto& [level, dot] : cases) {
        EXPECT_EQ(Orvo::Gameplay::BoxDot(level), dot) << level;
    }
}

// Level numbers from an old or edited save: the first win neither crashes nor wraps.
TEST_F(RulesWithRunTest, WinningAtTheEdgesOfTheLevelNumbersKeepsThemInRange) {
    constexpr int MAX = std::numeric_limits<int>::max();
    // Zero and negative levels count as level 1, so a win leads to 2. The largest int must end at
    // the maximum level instead of overflowing.
    const std::pair<int, int> cases[] = {{0, 2}, {-7, 2}, {MAX, Orvo::Profile::MAX_LEVEL}};
    for (const auto& [start, after] : cases) {
        SCOPED_TRACE(start);
        WriteLevel("L0", TwoFaceLevel());
        WriteLevelList({"L0"});
        StartRun(start);
        Game()->Win();
        Step();
        EXPECT_EQ(Orvo::Profile::Instance()->Level(), after);
        // The stored value is checked beside the getter, so limiting the number on reading alone
        // would not pass.
        EXPECT_EQ(Orvo::Profile::Instance()->Data().level, after);
        NewLaunch();
    }
}

}  // namespace
}  // namespace GameplayTests
