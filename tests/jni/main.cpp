// Test runner of the JNI host. With "--jni-child=NAME" it runs one local-reference
// scenario as a child process instead of the tests (see LocalRefs_test.cpp).
#include <gtest/gtest.h>

#include <cstring>

#include "JvmEnvironment.h"

namespace {

// Creates the JVM before the first test, on the main thread, so every test shares it.
class JvmTestEnvironment : public ::testing::Environment {
public:
    void SetUp() override { ASSERT_NE(mgtest::jvmEnv(), nullptr) << "no JVM"; }
};

}  // namespace

// Under the leak checker: the JVM never frees what it allocates for itself.
extern "C" const char* __lsan_default_suppressions() { return "leak:libjvm.so\nleak:libjava.so\n"; }

int main(int argc, char** argv) {
    constexpr const char kChild[] = "--jni-child=";
    if (argc == 2 && std::strncmp(argv[1], kChild, sizeof kChild - 1) == 0)
        return mgtest::runChildScenario(argv[1] + sizeof kChild - 1);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new JvmTestEnvironment);
    return RUN_ALL_TESTS();
}
