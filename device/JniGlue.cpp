// JNI_OnLoad of the device library: registers the host activity's native callbacks at once
// (so one that arrives before the entry point finds a method that does nothing) and the
// framework glue's natives on the glue class, each a thin call into the glue surface.
#include <jni.h>

#include <string>

#include "bridge/jni/NativeCallbacks.h"
#include "device/Glue.h"

extern "C" JNIEXPORT void JNICALL marigold_app_init(JNIEnv* env);

namespace {

std::string utf8(JNIEnv* env, jstring s) {
    if (!s) return {};
    const char* chars = env->GetStringUTFChars(s, nullptr);
    if (!chars) {
        env->ExceptionClear();
        return {};
    }
    std::string out = chars;
    env->ReleaseStringUTFChars(s, chars);
    return out;
}

void JNICALL nativeInit(JNIEnv* env, jclass) noexcept { marigold_app_init(env); }
jboolean JNICALL nativeSetPaths(JNIEnv* env, jclass, jstring pack, jstring data) noexcept {
    return marigold_glue_set_paths(utf8(env, pack).c_str(), utf8(env, data).c_str()) ? JNI_TRUE : JNI_FALSE;
}
jboolean JNICALL nativeSurfaceCreated(JNIEnv*, jclass, jint w, jint h) noexcept {
    return marigold_glue_surface_created(w, h) ? JNI_TRUE : JNI_FALSE;
}
jint JNICALL nativeFrame(JNIEnv*, jclass, jfloat seconds) noexcept { return marigold_glue_frame(seconds); }
jboolean JNICALL nativeTouch(JNIEnv*, jclass, jint phase, jint id, jfloat x, jfloat y) noexcept {
    return marigold_glue_touch(phase, id, x, y) ? JNI_TRUE : JNI_FALSE;
}
void JNICALL nativeBackKey(JNIEnv*, jclass) noexcept { marigold_glue_back_key(); }
void JNICALL nativePause(JNIEnv*, jclass) noexcept { marigold_glue_pause(); }
void JNICALL nativeResume(JNIEnv*, jclass) noexcept { marigold_glue_resume(); }

template <class Fn>
JNINativeMethod native(const char* name, const char* signature, Fn fn) {
    return {const_cast<char*>(name), const_cast<char*>(signature), reinterpret_cast<void*>(fn)};
}

jclass findClass(JNIEnv* env, const char* path) {
    jclass cls = env->FindClass(path);
    if (env->ExceptionCheck()) env->ExceptionClear();
    return cls;
}

}  // namespace

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    JNIEnv* env = nullptr;
    if (vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) != JNI_OK) return JNI_ERR;
    if (jclass host = findClass(env, MG_HOST_CLASS)) {
        mg::jni::registerNatives(env, host);
        env->DeleteLocalRef(host);
    }
    if (jclass glue = findClass(env, MG_GLUE_CLASS)) {
        const JNINativeMethod methods[] = {
            native("nativeInit", "()V", nativeInit),
            native("nativeSetPaths", "(Ljava/lang/String;Ljava/lang/String;)Z", nativeSetPaths),
            native("nativeSurfaceCreated", "(II)Z", nativeSurfaceCreated),
            native("nativeFrame", "(F)I", nativeFrame),
            native("nativeTouch", "(IIFF)Z", nativeTouch),
            native("nativeBackKey", "()V", nativeBackKey),
            native("nativePause", "()V", nativePause),
            native("nativeResume", "()V", nativeResume),
        };
        // One at a time: a glue class that lacks some natives still gets the others.
        for (const JNINativeMethod& m : methods)
            if (env->RegisterNatives(glue, &m, 1) != JNI_OK) env->ExceptionClear();
        env->DeleteLocalRef(glue);
    }
    return JNI_VERSION_1_6;
}
