/*
 * Reads FROSTING_GL through GraphicsApiSetting for a table of values and checks both the chosen
 * API and whether a warning was logged. The match is exact: "ES" and "es " with its trailing space
 * fall back to Auto.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/sdl/Window.h"
#include "tests/support/ScopedEnvironment.h"

namespace {

using Engine::GraphicsApi;

// The setting FROSTING_GL as the environment gives it; what the program and the GL tests open.
TEST(GraphicsApiTest, TheSettingNamesTheApiAndNonsenseFallsBackToAuto) {
    const struct {
        std::optional<std::string> value;
        GraphicsApi expected;
        bool warns;
    } cases[] = {
        {std::nullopt, GraphicsApi::Auto, false},
        {"auto", GraphicsApi::Auto, false},
        {"desktop", GraphicsApi::Desktop, false},
        {"es", GraphicsApi::Gles, false},
        {"ES", GraphicsApi::Auto, true},
        {"gles", GraphicsApi::Auto, true},
        {"", GraphicsApi::Auto, true},
        {"es ", GraphicsApi::Auto, true},
    };
    for (const auto& c : cases) {
        // An unset variable (nullopt) is the silent default, while one set to an empty string is
        // nonsense and warns.
        const TestSupport::ScopedEnvironment gl("FROSTING_GL", c.value);
        Engine::LogCapture log;
        EXPECT_EQ(Engine::GraphicsApiSetting(), c.expected) << c.value.value_or("(unset)");
        EXPECT_EQ(log.Count("FROSTING_GL"), c.warns ? 1 : 0) << c.value.value_or("(unset)");
    }
}

}  // namespace
