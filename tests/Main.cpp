#include <gtest/gtest.h>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Resources.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    Engine::RegisterEngineTypes();
    Engine::RegisterCoreLoaders();
    return RUN_ALL_TESTS();
}
