#include <gtest/gtest.h>

#include "tests/support/RuntimeFixture.h"

namespace {

// Every test starts where the program starts, whatever ran before it in this process.
class FreshStartEachTest : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { TestSupport::FreshEngine(); }
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new FreshStartEachTest);
    return RUN_ALL_TESTS();
}
