// The one in-process JVM of the JNI tests (a process can create only one) and small
// helpers to read what the Java test host recorded.
#pragma once
#include <jni.h>

#include <string>
#include <vector>

namespace mgtest {

inline constexpr const char* kRecordingHost = "mgtest/RecordingHost";
inline constexpr const char* kPartialHost = "mgtest/PartialHost";
inline constexpr const char* kConnectivity = "mgtest/Connectivity";

// Creates the JVM (with -Xcheck:jni and the test classes on the class path) on first use;
// returns the env of the creating thread, null if the JVM could not be created.
JNIEnv* jvmEnv();
JavaVM* jvm();

// Calls RecordingHost.drain(): the calls recorded since the last drain, oldest first.
std::vector<std::string> drainCalls(JNIEnv* env);
// Sets Connectivity.online.
void setOnline(JNIEnv* env, bool online);
// Calls a static "()V" method of a test class; false when it is missing or threw.
bool callJava(JNIEnv* env, const char* cls, const char* method);
// Calls a static "()I" method of a test class; -1 when it is missing or threw.
int callJavaInt(JNIEnv* env, const char* cls, const char* method);
// Calls RecordingHost.liveThreadsNamed: the live Java threads of that name; -1 on failure.
int liveThreadsNamed(JNIEnv* env, const char* name);

// Runs a scenario of the child process that checks local references (see
// LocalRefs_test.cpp); returns the process exit status.
int runChildScenario(const std::string& name);

}  // namespace mgtest
