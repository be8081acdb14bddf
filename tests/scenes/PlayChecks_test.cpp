// The play drivers' checks (harness/plays/PlayChecks.h) as the scene tests see them through
// their main's failure sink: each failed check is one failure of the running test, at the
// driver's line, fatal for an assert and not for an expect, with the very text of the
// GoogleTest check it stands for; an assert ends the driver, an expect lets it go on. With no
// sink (a benchmark) a failure is printed and ends the process with status 1.
#include "harness/plays/PlayChecks.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using ::testing::ScopedFakeTestPartResultReporter;
using ::testing::TestPartResult;
using ::testing::TestPartResultArray;

// What `run` reported, each failure once.
template <typename Run>
std::vector<TestPartResult> failuresOf(Run run) {
    // Declared outside the inner block because the reporter writes into it until that block ends.
    TestPartResultArray seen;
    {
        // Failures raised while this object lives go into the array instead of failing the running
        // test. Its scope ends before the results are copied, so the checks that callers make on
        // them are reported normally again.
        ScopedFakeTestPartResultReporter intercept(ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD,
                                                   &seen);
        // A fatal check only returns from the function it stands in, so control comes back here
        // even after a failed assert.
        run();
    }
    std::vector<TestPartResult> v;
    for (int i = 0; i < seen.size(); ++i) v.push_back(seen.GetTestPartResult(i));
    return v;
}

// Compares a driver's failure with the GoogleTest check's: the same kind and the same text.
void expectSameFailure(void (*driver)(), void (*gtest)()) {
    const std::vector<TestPartResult> ours = failuresOf(driver), theirs = failuresOf(gtest);
    // The counts are checked fatally because the lines below read element 0 of both lists.
    ASSERT_EQ(ours.size(), 1u);
    ASSERT_EQ(theirs.size(), 1u);
    EXPECT_EQ(ours[0].type(), theirs[0].type());
    // The text contains the checked expressions as written, so a driver and its GoogleTest twin
    // must use the same variable names and message. Line numbers are not compared, since the twins
    // stand on different lines.
    EXPECT_STREQ(ours[0].message(), theirs[0].message());
    EXPECT_STREQ(ours[0].file_name(), __FILE__);
}

// The values are chosen to make the checks fail: selectedTool 3 against 0, categoryIndex 2 against
// 3, and panelPage 1 against an equal page of 1. Changing one can turn a failing driver into a
// passing one.
int selectedTool = 3, panelPage = 1, categoryIndex = 2;
bool reachedAfterCheck = false;

void driverAssertEq() {
    const int tool = 0;
    reachedAfterCheck = false;
    PLAY_ASSERT_EQ(selectedTool, tool) << "tool " << tool << " could not be taken";
    reachedAfterCheck = true;
}
void gtestAssertEq() {
    const int tool = 0;
    reachedAfterCheck = false;
    ASSERT_EQ(selectedTool, tool) << "tool " << tool << " could not be taken";
    reachedAfterCheck = true;
}

TEST(PlayChecks, AFailedAssertReadsAsTheTestsOwnAndEndsTheDriver) {
    expectSameFailure(driverAssertEq, gtestAssertEq);
    // Run once more alone, because the comparison ran the GoogleTest twin last and the flag was
    // then the twin's, not the driver's.
    failuresOf(driverAssertEq);
    EXPECT_FALSE(reachedAfterCheck);
}

// A literal on one side matters: GoogleTest prints a variable's name and its value, but a literal
// only once, and the driver's text must follow that.
void driverAssertEqLiteral() { PLAY_ASSERT_EQ(categoryIndex, 3); }
void gtestAssertEqLiteral() { ASSERT_EQ(categoryIndex, 3); }

TEST(PlayChecks, AFailedEqualityWithoutAMessageShowsWhatItSaw) {
    expectSameFailure(driverAssertEqLiteral, gtestAssertEqLiteral);
}

// The backslash, quotes and tab need escaping when printed, so a driver that shows the raw string
// differs from GoogleTest.
std::string runningName() { return "Title\\Screen \"1\"\t'x'"; }

// The first check fails and returns, so the second is not reached and exactly one failure is
// reported. The comparison with a string variable therefore has its own pair below.
void driverAssertEqNames() {
    const std::string scene = "MakeupView";
    PLAY_ASSERT_EQ(runningName(), "LoadingVideo");
    PLAY_ASSERT_EQ(runningName(), scene);
}
void gtestAssertEqNames() {
    const std::string scene = "MakeupView";
    ASSERT_EQ(runningName(), "LoadingVideo");
    ASSERT_EQ(runningName(), scene);
}
void driverAssertEqName() {
    const std::string scene = "MakeupView";
    PLAY_ASSERT_EQ(runningName(), scene);
}
void gtestAssertEqName() {
    const std::string scene = "MakeupView";
    ASSERT_EQ(runningName(), scene);
}

TEST(PlayChecks, AFailedEqualityOfNamesShowsThemQuoted) {
    expectSameFailure(driverAssertEqNames, gtestAssertEqNames);
    expectSameFailure(driverAssertEqName, gtestAssertEqName);
}

void driverAssertTrue() {
    const int i = 7, first = 1, last = 4;
    PLAY_ASSERT_TRUE(i >= first && i <= last) << "item " << i;
}
void gtestAssertTrue() {
    const int i = 7, first = 1, last = 4;
    ASSERT_TRUE(i >= first && i <= last) << "item " << i;
}

TEST(PlayChecks, AFailedTruthAssert) { expectSameFailure(driverAssertTrue, gtestAssertTrue); }

void driverExpectTrue() {
    // x is just below zero, so the condition fails on its first half. Both floats go into the
    // message, which also compares how they are formatted.
    const float x = -0.1f, y = 1023.5f;
    reachedAfterCheck = false;
    PLAY_EXPECT_TRUE(x >= 0 && y >= 0) << "a finger off the screen at " << x << ", " << y;
    reachedAfterCheck = true;
}
void gtestExpectTrue() {
    const float x = -0.1f, y = 1023.5f;
    reachedAfterCheck = false;
    EXPECT_TRUE(x >= 0 && y >= 0) << "a finger off the screen at " << x << ", " << y;
    reachedAfterCheck = true;
}

TEST(PlayChecks, AFailedExpectReadsAsTheTestsOwnAndTheDriverGoesOn) {
    expectSameFailure(driverExpectTrue, gtestExpectTrue);
    // Repeated for the driver alone, since the flag was last set by the GoogleTest twin.
    failuresOf(driverExpectTrue);
    EXPECT_TRUE(reachedAfterCheck);
}

void driverExpectFalse() {
    const bool holds = true;
    const int tool = 2;
    PLAY_EXPECT_FALSE(holds) << "tool " << tool << " did not finish its step";
}
void gtestExpectFalse() {
    const bool holds = true;
    const int tool = 2;
    EXPECT_FALSE(holds) << "tool " << tool << " did not finish its step";
}

TEST(PlayChecks, AFailedExpectFalse) { expectSameFailure(driverExpectFalse, gtestExpectFalse); }

void driverExpectNe() {
    const int page = 1, tool = 4;
    PLAY_EXPECT_NE(panelPage, page) << "the nails of tool " << tool << " were not all treated";
}
void gtestExpectNe() {
    const int page = 1, tool = 4;
    EXPECT_NE(panelPage, page) << "the nails of tool " << tool << " were not all treated";
}

TEST(PlayChecks, AFailedExpectUnequal) { expectSameFailure(driverExpectNe, gtestExpectNe); }

// Each check holds with the values above, for instance panelPage 1 against page 2, with and
// without a message. The flag is set last, so it proves that no check returned early.
void driverPasses() {
    const int tool = 3, page = 2;
    PLAY_ASSERT_EQ(selectedTool, tool);
    PLAY_ASSERT_TRUE(tool > 0) << "never shown";
    PLAY_EXPECT_TRUE(tool == 3);
    PLAY_EXPECT_FALSE(tool == 4);
    PLAY_EXPECT_NE(panelPage, page);
    reachedAfterCheck = true;
}

TEST(PlayChecks, ChecksThatHoldReportNothing) {
    // Cleared first, because an earlier test may have left it true.
    reachedAfterCheck = false;
    EXPECT_EQ(failuresOf(driverPasses).size(), 0u);
    EXPECT_TRUE(reachedAfterCheck);
}

TEST(PlayChecks, TheFailureIsAtTheDriversLine) {
    // The check must stay on the very next line, or the expected number is wrong.
    const int line = __LINE__ + 1;
    const std::vector<TestPartResult> seen = failuresOf([] { PLAY_EXPECT_TRUE(false); });
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].line_number(), line);
    EXPECT_EQ(seen[0].type(), TestPartResult::kNonFatalFailure);
}

TEST(PlayChecksDeathTest, WithNoSinkAFailureIsPrintedAndEndsTheProcess) {
    // The statement runs in a child process, so removing the sink there leaves it in place for the
    // other tests. The child must exit with status 1 and its error output must contain the
    // message.
    EXPECT_EXIT(
        {
            play::setFailureSink({});
            const int tool = 0;
            PLAY_ASSERT_EQ(selectedTool, tool) << "tool " << tool << " could not be taken";
        },
        ::testing::ExitedWithCode(1), "tool 0 could not be taken");
}

}  // namespace
