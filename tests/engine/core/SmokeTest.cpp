/*
 * Checks that a bare SceneRuntime creates a named object without further setup.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneRuntime.h"

TEST(SceneRuntime, CreatesObjects) {
    Engine::SceneRuntime runtime;
    Engine::GameObject* go = runtime.CreateObject("A");
    EXPECT_EQ(go->GetName(), "A");
}
