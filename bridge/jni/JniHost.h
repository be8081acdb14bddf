// The host activity reached through JNI: static methods of the activity class called by
// name and signature, and the connectivity query. Built at load time, when the calling
// thread can still see the app's classes; usable afterwards from any thread.
#pragma once
#include <jni.h>

#include <memory>
#include <optional>
#include <string>

#include "bridge/Host.h"

namespace mg {

class JniHost : public Host {
public:
    // Looks both classes up with `env` and keeps global references to them, then registers
    // the native callbacks on the host class. A class that is not found stays null and
    // every call that needs it is skipped. A null `env` gives a host that does nothing.
    JniHost(JNIEnv* env, const char* hostClassPath, const char* connectivityClassPath);
    ~JniHost() override;
    JniHost(const JniHost&) = delete;
    JniHost& operator=(const JniHost&) = delete;

    // The host for the configured activity and connectivity classes, for the load-time
    // entry point to install.
    static std::unique_ptr<JniHost> create(JNIEnv* env);

    // Only "()V" and "(Ljava/lang/String;)V" can be called; a null `stringArg` passes a
    // Java null to the string form.
    bool callStatic(const std::string& method, const std::string& signature,
                    const std::string* stringArg) override;
    std::optional<bool> isConnectedToInternet() override;

    bool hasHostClass() const { return hostClass_ != nullptr; }
    bool hasConnectivityClass() const { return connectivityClass_ != nullptr; }

private:
    JavaVM* vm_ = nullptr;
    jclass hostClass_ = nullptr;
    jclass connectivityClass_ = nullptr;
};

namespace jni {

// The Java name of a thread that envForThread attached, as thread dumps show it.
inline constexpr const char* kAttachedThreadName = "mg-host-caller";

// The JNIEnv of the calling thread, attaching the thread first if the JVM does not know it
// yet. A thread attached here stays attached until it ends. Null when `vm` is null or the
// attach failed.
JNIEnv* envForThread(JavaVM* vm);

// A Java string holding the UTF-8 text `text` (invalid bytes become U+FFFD); a new local
// reference, or null with the pending exception cleared.
jstring newString(JNIEnv* env, const std::string& text);

}  // namespace jni
}  // namespace mg
