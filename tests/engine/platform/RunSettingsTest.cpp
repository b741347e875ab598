/*
 * Tests the named settings of a run: SetFromCommandLine and Set store values that Get and GetBool
 * look up before the environment, with the caller's default last. The stored values are static and
 * shared, so Clear is what uncovers the environment again.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/platform/RunSettings.h"
#include "tests/support/ScopedEnvironment.h"

namespace {

using Engine::RunSettings;
using TestSupport::ScopedEnvironment;

TEST(RunSettingsTest, CommandLineBeatsEnvironmentBeatsDefault) {
    const ScopedEnvironment both("FROSTING_TEST_BOTH", "from env");
    const ScopedEnvironment envOnly("FROSTING_TEST_ENV", "env value");
    const ScopedEnvironment neither("FROSTING_TEST_NONE", std::nullopt);
    // Only this name is given in both places; the other two fall through to the environment and to
    // the default.
    RunSettings::SetFromCommandLine({"FROSTING_TEST_BOTH=from command line"});
    EXPECT_EQ(RunSettings::Get("FROSTING_TEST_BOTH", "default"), "from command line");
    EXPECT_EQ(RunSettings::Get("FROSTING_TEST_ENV", "default"), "env value");
    EXPECT_EQ(RunSettings::Get("FROSTING_TEST_NONE", "default"), "default");
    RunSettings::Clear();
    EXPECT_EQ(RunSettings::Get("FROSTING_TEST_BOTH", "default"), "from env");
}

TEST(RunSettingsTest, SplitsAssignmentsAtTheFirstEqualsSign) {
    Engine::LogCapture log;
    RunSettings::SetFromCommandLine({"A=1", "EMPTY=", "URL=http://h/?a=b", "=orphan", "no-equals"});
    EXPECT_EQ(RunSettings::Get("A", "x"), "1");
    EXPECT_EQ(RunSettings::Get("EMPTY", "x"), "");
    EXPECT_EQ(RunSettings::Get("URL", "x"), "http://h/?a=b");
    EXPECT_EQ(RunSettings::Get("", "x"), "x");
    // The two are "=orphan", which has no name, and "no-equals", which has no sign.
    EXPECT_EQ(log.Count("SETTINGS: ignored"), 2);
    EXPECT_TRUE(log.Contains("'--set no-equals'"));
}

TEST(RunSettingsTest, ReadsSwitchesAndFallsBackOnNonsense) {
    // In rows with a valid switch the fallback is the opposite of the expected value, so returning
    // the fallback by mistake fails. In the rows that warn the two are equal.
    const struct {
        const char* value;
        bool fallback;
        bool expected;
        bool warns;
    } cases[] = {
        {"1", false, true, false},  {"TRUE", false, true, false}, {"yes", false, true, false},
        {"on", false, true, false}, {"0", true, false, false},    {"False", true, false, false},
        {"no", true, false, false}, {"off", true, false, false},  {"maybe", true, true, true},
        {"", false, false, true},   {"2", false, false, true},
    };
    for (const auto& c : cases) {
        // A new capture per row, so a warning from an earlier value is not counted again.
        Engine::LogCapture log;
        RunSettings::Set("FROSTING_TEST_SWITCH", c.value);
        EXPECT_EQ(RunSettings::GetBool("FROSTING_TEST_SWITCH", c.fallback), c.expected) << c.value;
        EXPECT_EQ(log.Count("is not a switch"), c.warns ? 1 : 0) << c.value;
    }
    EXPECT_TRUE(RunSettings::GetBool("FROSTING_TEST_UNSET", true));
}

}  // namespace
