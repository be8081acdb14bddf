// The load-time entry point as the host's native glue calls it: it installs the JNI host and
// makes the application object; called again, it replaces both.
#include <gtest/gtest.h>
#include <jni.h>

#include <algorithm>

#include "JvmEnvironment.h"
#include "app/AppDelegate.h"
#include "harness/GameHarness.h"

extern "C" void marigold_app_init(JNIEnv* env);

namespace {

TEST(EntryPoint, CalledAgainReplacesTheApplicationObject) {
    JNIEnv* env = mgtest::jvmEnv();
    ASSERT_NE(env, nullptr);
    mg::GameHarness h({.launch = false});
    marigold_app_init(env);
    ASSERT_NE(mg::application(), nullptr);
    const auto stops = [&] {
        const auto& log = h.sound().log();
        return std::count(log.begin(), log.end(), std::string("stopAll"));
    };
    const auto before = stops();
    marigold_app_init(env);
    ASSERT_NE(mg::application(), nullptr);
    // The first object was deleted: destroying one shuts the audio player's effects down.
    EXPECT_EQ(stops(), before + 1);
    mg::destroyApplication();
}

}  // namespace
