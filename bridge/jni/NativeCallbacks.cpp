// The native methods behind the host activity's callbacks and their registration.
// The host calls them on the game thread, so the hooks run there too.
#include "bridge/jni/NativeCallbacks.h"

#include <utility>

namespace mg::jni {
namespace {

Callbacks& hooks() {
    static Callbacks callbacks;
    return callbacks;
}

// A copy runs, so a hook may replace the hooks. noexcept: a C++ exception must never
// unwind into the JVM's frames.
void run(std::function<void()> hook) noexcept {
    if (hook) hook();
}

void JNICALL setRewardedVideoCompleted(JNIEnv*, jclass) noexcept { run(hooks().onRewardedVideoCompleted); }
void JNICALL backOnKeyBack(JNIEnv*, jclass) noexcept { run(hooks().onBackKey); }
void JNICALL scaleMyView(JNIEnv*, jclass) noexcept {}

struct Native {
    const char* name;
    void (*fn)(JNIEnv*, jclass) noexcept;
};
constexpr Native kNatives[] = {
    {"callSetRewardedVideoCompleted", setRewardedVideoCompleted},
    {"callBackOnKeyBack", backOnKeyBack},
    {"callScaleMyView", scaleMyView},
};

}  // namespace

void setCallbacks(Callbacks callbacks) { hooks() = std::move(callbacks); }

bool registerNatives(JNIEnv* env, jclass cls) {
    if (!env || !cls) return false;
    bool all = true;
    for (const Native& n : kNatives) {
        JNINativeMethod method{const_cast<char*>(n.name), const_cast<char*>("()V"),
                               reinterpret_cast<void*>(n.fn)};
        if (env->RegisterNatives(cls, &method, 1) != JNI_OK) {
            if (env->ExceptionCheck()) env->ExceptionClear();
            all = false;
        }
    }
    return all;
}

}  // namespace mg::jni
