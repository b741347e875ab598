#include <gtest/gtest.h>

#include "engine/core/Resources.h"
#include "engine/runtime/EngineTypes.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    Engine::RegisterEngineTypes();
    // The tests read the source tree's assets; the programs look beside themselves.
    Engine::Resources::SetRoot(FROSTING_SOURCE_DIR "/assets");
    return RUN_ALL_TESTS();
}
