// The host's native callbacks: registered by the JNI host on its activity class, they
// reach the game's hooks when Java calls them.
#include "bridge/jni/NativeCallbacks.h"

#include <gtest/gtest.h>

#include "JvmEnvironment.h"
#include "bridge/jni/JniHost.h"

namespace {

class NativeCallbacksTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_NE(env, nullptr); }
    void TearDown() override { mg::jni::setCallbacks({}); }

    JNIEnv* env = mgtest::jvmEnv();
};

TEST_F(NativeCallbacksTest, JavaCallsReachTheHooks) {
    mg::JniHost host{env, mgtest::kRecordingHost, mgtest::kConnectivity};
    std::vector<std::string> got;
    mg::jni::setCallbacks({[&] { got.push_back("reward"); }, [&] { got.push_back("back"); }});
    ASSERT_TRUE(mgtest::callJava(env, mgtest::kRecordingHost, "fireCallbacks"));
    EXPECT_EQ(got, (std::vector<std::string>{"reward", "back"}));

    // Without hooks the callbacks do nothing, and a hook may replace the hooks.
    mg::jni::setCallbacks({});
    EXPECT_TRUE(mgtest::callJava(env, mgtest::kRecordingHost, "fireCallbacks"));
    int rewards = 0;
    mg::jni::setCallbacks({[&] { ++rewards; mg::jni::setCallbacks({}); }, nullptr});
    EXPECT_TRUE(mgtest::callJava(env, mgtest::kRecordingHost, "fireCallbacks"));
    EXPECT_TRUE(mgtest::callJava(env, mgtest::kRecordingHost, "fireCallbacks"));
    EXPECT_EQ(rewards, 1);
}

TEST_F(NativeCallbacksTest, RegistrationOnAClassWithoutTheNativesFailsCleanly) {
    jclass partial = env->FindClass(mgtest::kPartialHost);
    ASSERT_NE(partial, nullptr);
    EXPECT_FALSE(mg::jni::registerNatives(env, partial));
    EXPECT_FALSE(env->ExceptionCheck());
    EXPECT_FALSE(mg::jni::registerNatives(nullptr, partial));
    EXPECT_FALSE(mg::jni::registerNatives(env, nullptr));
    env->DeleteLocalRef(partial);

    jclass recording = env->FindClass(mgtest::kRecordingHost);
    EXPECT_TRUE(mg::jni::registerNatives(env, recording));
    env->DeleteLocalRef(recording);
}

}  // namespace
