// The JNI host against a real JVM: every host operation reaches the Java test host with
// its argument, mismatched or throwing methods are skipped cleanly, the connectivity query
// answers, and a thread the JVM did not start can call.
#include "bridge/jni/JniHost.h"

#include <gtest/gtest.h>

#include <thread>

#include "JvmEnvironment.h"

namespace {

using mgtest::drainCalls;
using Calls = std::vector<std::string>;

constexpr const char* kVoid = "()V";
constexpr const char* kString = "(Ljava/lang/String;)V";

class JniHostTest : public ::testing::Test {
protected:
    void SetUp() override {
        env = mgtest::jvmEnv();
        ASSERT_NE(env, nullptr);
        drainCalls(env);
    }
    void TearDown() override { EXPECT_FALSE(env->ExceptionCheck()) << "exception left pending"; }

    JNIEnv* env = nullptr;
    mg::JniHost host{mgtest::jvmEnv(), mgtest::kRecordingHost, mgtest::kConnectivity};
    mg::JniHost partial{mgtest::jvmEnv(), mgtest::kPartialHost, mgtest::kPartialHost};
};

struct Operation {
    const char* method;
    const char* signature;
    const char* arg;  // null for the plain form
    const char* recorded;
};

// The game's operations as the host sees them; names are case-sensitive.
constexpr Operation kOperations[] = {
    {"ShowFullScreenAd", kVoid, nullptr, "ShowFullScreenAd()"},
    {"ShowRewardedVideo", kVoid, nullptr, "ShowRewardedVideo()"},
    {"showBannerAd", kVoid, nullptr, "showBannerAd()"},
    {"requestFullScreenAd", kVoid, nullptr, "requestFullScreenAd()"},
    {"requestRewardedVideo", kVoid, nullptr, "requestRewardedVideo()"},
    {"shareImage", kString, "imageNameToSave.png", "shareImage(imageNameToSave.png)"},
    {"moreApps", kVoid, nullptr, "moreApps()"},
    {"exitGameAdPopup", kVoid, nullptr, "exitGameAdPopup()"},
    {"hideBannerAd", kVoid, nullptr, "hideBannerAd()"},
    {"exitGamePopup", kVoid, nullptr, "exitGamePopup()"},
    {"rateUs", kVoid, nullptr, "rateUs()"},
    {"saveToGallery", kString, "Our wedding album", "saveToGallery(Our wedding album)"},
};

TEST_F(JniHostTest, EveryOperationReachesTheHostWithItsArgument) {
    ASSERT_TRUE(host.hasHostClass());
    for (const Operation& op : kOperations) {
        SCOPED_TRACE(op.method);
        const std::string arg = op.arg ? op.arg : "";
        EXPECT_TRUE(host.callStatic(op.method, op.signature, op.arg ? &arg : nullptr));
        EXPECT_EQ(drainCalls(env), Calls{op.recorded});
    }
}

TEST_F(JniHostTest, StringArgumentKeepsAnyTextAndNullStaysNull) {
    struct Case {
        std::string text;
        const char* recorded;
    };
    const Case cases[] = {
        {"caf\xC3\xA9 \xF0\x9F\x8E\x89", "shareImage(caf\\u00e9 \\ud83c\\udf89)"},  // two- and four-byte UTF-8
        {std::string("a\0b", 3), "shareImage(a\\u0000b)"},
        {"bad\xFF\xC3", "shareImage(bad\\ufffd\\ufffd)"},  // stray byte, truncated sequence
        {"\xED\xA0\x80", "shareImage(\\ufffd\\ufffd\\ufffd)"},  // encoded surrogate is not UTF-8
        {"", "shareImage()"},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(host.callStatic("shareImage", kString, &c.text));
        EXPECT_EQ(drainCalls(env), Calls{c.recorded});
    }
    EXPECT_TRUE(host.callStatic("shareImage", kString, nullptr));
    EXPECT_EQ(drainCalls(env), Calls{"shareImage(null)"});
}

TEST_F(JniHostTest, MismatchedMethodIsSkippedWithoutPendingException) {
    struct Case {
        mg::JniHost* on;
        const char* method;
        const char* signature;
    };
    const Case cases[] = {
        {&host, "showFullScreenAd", kVoid},    // wrong case
        {&host, "privacyPolicy", kVoid},       // missing
        {&host, "shareImage", kVoid},          // wrong signature
        {&host, "moreApps", kString},          // wrong signature
        {&host, "moreApps", "()Z"},            // not a void method
        {&host, "moreApps", "(I)V"},           // an argument the host cannot pass
        {&host, "moreApps", "garbage"},
        {&partial, "moreApps", kVoid},         // missing
        {&partial, "shareImage", kString},     // declared without its argument
        {&partial, "hideBannerAd", kVoid},     // returns int
        {&partial, "rateUs", kVoid},           // instance method
    };
    const std::string arg = "imageNameToSave.png";
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.method) + " " + c.signature);
        EXPECT_FALSE(c.on->callStatic(c.method, c.signature, &arg));
        EXPECT_FALSE(env->ExceptionCheck());
    }
    EXPECT_EQ(drainCalls(env), Calls{});
    // The host keeps working after every failure.
    EXPECT_TRUE(host.callStatic("moreApps", kVoid, nullptr));
    EXPECT_EQ(drainCalls(env), Calls{"moreApps()"});
}

TEST_F(JniHostTest, ThrowingMethodReportsFalseAndItsExceptionIsCleared) {
    EXPECT_FALSE(partial.callStatic("exitGamePopup", kVoid, nullptr));
    EXPECT_FALSE(env->ExceptionCheck());
    const int before = mgtest::callJavaInt(env, mgtest::kPartialHost, "fullScreenAdCount");
    EXPECT_TRUE(partial.callStatic("ShowFullScreenAd", kVoid, nullptr));
    EXPECT_EQ(mgtest::callJavaInt(env, mgtest::kPartialHost, "fullScreenAdCount"), before + 1);
}

TEST_F(JniHostTest, ConnectivityAnswersOrIsMissing) {
    mgtest::setOnline(env, true);
    EXPECT_EQ(host.isConnectedToInternet(), std::optional<bool>(true));
    mgtest::setOnline(env, false);
    EXPECT_EQ(host.isConnectedToInternet(), std::optional<bool>(false));

    // The connectivity class lacks the query, throws from it, or does not exist.
    mg::JniHost lacking{env, mgtest::kRecordingHost, mgtest::kRecordingHost};
    mg::JniHost noClass{env, mgtest::kRecordingHost, "mgtest/NoSuchConnectivity"};
    for (mg::JniHost* h : {&lacking, &partial, &noClass}) {
        EXPECT_EQ(h->isConnectedToInternet(), std::nullopt);
        EXPECT_FALSE(env->ExceptionCheck());
    }
    EXPECT_FALSE(noClass.hasConnectivityClass());
}

TEST_F(JniHostTest, MissingClassesOrNoEnvMakeEveryCallANoOp) {
    mg::JniHost missing{env, "mgtest/NoSuchHost", "mgtest/NoSuchConnectivity"};
    EXPECT_FALSE(env->ExceptionCheck());
    mg::JniHost noEnv{nullptr, mgtest::kRecordingHost, mgtest::kConnectivity};
    // The configured classes of the game are not on the test class path.
    std::unique_ptr<mg::JniHost> configured = mg::JniHost::create(env);
    EXPECT_FALSE(env->ExceptionCheck());
    for (mg::JniHost* h : {&missing, &noEnv, configured.get()}) {
        EXPECT_FALSE(h->hasHostClass());
        EXPECT_FALSE(h->hasConnectivityClass());
        EXPECT_FALSE(h->callStatic("moreApps", kVoid, nullptr));
        EXPECT_EQ(h->isConnectedToInternet(), std::nullopt);
    }
    EXPECT_EQ(drainCalls(env), Calls{});
}

TEST_F(JniHostTest, ThreadTheJvmDidNotStartIsAttachedUntilItEnds) {
    const char* name = mg::jni::kAttachedThreadName;
    mgtest::setOnline(env, true);
    for (int round = 0; round < 2; ++round) {
        bool called = false;
        int attachedThreads = -1;
        std::optional<bool> online;
        std::thread worker([&] {
            called = host.callStatic("requestRewardedVideo", kVoid, nullptr);
            online = host.isConnectedToInternet();
            attachedThreads = mgtest::liveThreadsNamed(mg::jni::envForThread(mgtest::jvm()), name);
        });
        worker.join();
        EXPECT_TRUE(called);
        EXPECT_EQ(online, std::optional<bool>(true));
        EXPECT_EQ(attachedThreads, 1);  // one attach served both calls
        EXPECT_EQ(mgtest::liveThreadsNamed(env, name), 0);  // detached when it ended
        EXPECT_EQ(drainCalls(env), Calls{"requestRewardedVideo()"});
    }
}

}  // namespace
