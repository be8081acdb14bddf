// Local references under -Xcheck:jni: thousands of host calls in one native frame must
// not pile up local references nor leave an exception unchecked. The JVM reports such
// faults only as warnings on its output, so each scenario runs in a child process whose
// output the test reads.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

#include "JvmEnvironment.h"
#include "bridge/jni/JniHost.h"

namespace mgtest {
namespace {

constexpr int kCalls = 20000;

// Every kind of call, failing ones included, from the JVM's creating thread, which never
// returns to Java: whatever a call leaves behind stays until the process ends.
int manyCallsScenario(JNIEnv* env) {
    mg::JniHost host{env, kRecordingHost, kConnectivity};
    mg::JniHost partial{env, kPartialHost, kPartialHost};
    const std::string name = "imageNameToSave.png";
    int wrong = 0, recorded = 0;
    for (int i = 0; i < kCalls; ++i) {
        bool ok = false;
        switch (i % 6) {
            case 0: ok = host.callStatic("shareImage", "(Ljava/lang/String;)V", &name); ++recorded; break;
            case 1: ok = host.callStatic("ShowRewardedVideo", "()V", nullptr); ++recorded; break;
            case 2: ok = !host.callStatic("privacyPolicy", "()V", nullptr); break;
            case 3: ok = !partial.callStatic("shareImage", "(Ljava/lang/String;)V", &name); break;
            case 4: ok = !partial.callStatic("exitGamePopup", "()V", nullptr); break;
            case 5: ok = host.isConnectedToInternet().has_value() && !partial.isConnectedToInternet(); break;
        }
        wrong += ok ? 0 : 1;
    }
    const bool allRecorded = int(drainCalls(env).size()) == recorded;
    std::printf("%d calls, %d wrong, recorded %s\n", kCalls, wrong, allRecorded ? "all" : "not all");
    std::fflush(stdout);
    return wrong == 0 && allRecorded && !env->ExceptionCheck() ? 0 : 1;
}

// A caller that keeps its local references, to show that the checker reports them.
int leakingScenario(JNIEnv* env) {
    for (int i = 0; i < 100; ++i) env->NewStringUTF("kept");
    return 0;
}

struct ChildRun {
    int status = -1;
    std::string output;
};

ChildRun runChild(const std::string& scenario) {
    char exe[4096];
    const ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
    if (n <= 0) return {};
    exe[n] = '\0';
    const std::string command = "'" + std::string(exe) + "' --jni-child=" + scenario + " 2>&1";
    ChildRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    char buf[4096];
    for (size_t got; (got = std::fread(buf, 1, sizeof buf, pipe)) > 0;) run.output.append(buf, got);
    const int status = pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

TEST(JniLocalRefs, CheckerReportsACallerThatKeepsItsReferences) {
    const ChildRun run = runChild("leak");
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("JNI local refs"), std::string::npos) << run.output;
}

TEST(JniLocalRefs, TwentyThousandCallsInOneFrameLeaveNothingBehind) {
    const ChildRun run = runChild("calls");
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("20000 calls, 0 wrong, recorded all"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("WARNING"), std::string::npos) << run.output;
}

}  // namespace

int runChildScenario(const std::string& name) {
    JNIEnv* env = jvmEnv();
    if (!env) return 2;
    if (name == "calls") return manyCallsScenario(env);
    if (name == "leak") return leakingScenario(env);
    return 3;
}

}  // namespace mgtest
