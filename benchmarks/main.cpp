// Each figure is a journey that measures. The test framework stays silent, but for failures.

#include <cstdlib>

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace {

class FailurePrinter : public testing::EmptyTestEventListener {
    void OnTestPartResult(const testing::TestPartResult& result) override {
        if (result.failed()) fmt::print(stderr, "Failure: {}\n", result.message());
    }
};

}  // namespace

int main(int argc, char** argv) {
    setenv("QORVEX_GALLERY", "0", 1);
    // The software driver draws on the calling thread, whose time is what gets measured.
    setenv("LP_NUM_THREADS", "0", 0);
    testing::InitGoogleTest(&argc, argv);
    if (!GTEST_FLAG_GET(list_tests)) {
        testing::TestEventListeners& listeners = testing::UnitTest::GetInstance()->listeners();
        delete listeners.Release(listeners.default_result_printer());
        listeners.Append(new FailurePrinter);
    }
    return RUN_ALL_TESTS();
}
