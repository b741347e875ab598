#include <gtest/gtest.h>

#include "engine/runtime/EngineTypes.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    Engine::RegisterEngineTypes();
    return RUN_ALL_TESTS();
}
