// main() of the scene tests: GoogleTest's own, plus the failure sink of the play drivers
// (harness/plays/PlayChecks.h), so that a driver's failed check is a failure of the running
// test at the driver's line, fatal for an assert and not for an expect, with the text the
// same GoogleTest check would have given.
#include <gtest/gtest.h>

#include "harness/plays/PlayChecks.h"

int main(int argc, char** argv) {
    play::setFailureSink([](const play::Failure& f) {
        GTEST_MESSAGE_AT_(f.file, f.line, f.message.c_str(),
                          f.fatal ? ::testing::TestPartResult::kFatalFailure
                                  : ::testing::TestPartResult::kNonFatalFailure);
    });
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
