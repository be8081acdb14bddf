// Creates the test JVM once per process and wraps the few Java calls the tests make to
// inspect the Java test host.
#include "JvmEnvironment.h"

#include <cstdio>

namespace mgtest {
namespace {

// Starts a Java VM inside the test process and gives the tests C++ access to static members of
// their Java classes. theJvm() keeps the VM and its env in one function-local static, which
// jvmEnv() and jvm() hand out. The helpers that call Java methods share one path: findClass()
// loads the class, the method is looked up by name and signature, and a pending exception becomes
// a failure result. An env is valid only on the thread it belongs to.
struct Jvm {
    JavaVM* vm = nullptr;
    JNIEnv* env = nullptr;
};

Jvm& theJvm() {
    // The initialiser runs once, even if several threads arrive together. A failed creation is
    // kept as well: both pointers stay null and later calls do not try again.
    static Jvm jvm = [] {
        Jvm j;
        // The options hold raw pointers into this string, so it has to outlive the
        // JNI_CreateJavaVM call.
        std::string classPath = std::string("-Djava.class.path=") + MG_JNI_TEST_CLASSES;
        JavaVMOption options[] = {
            {const_cast<char*>("-Xcheck:jni"), nullptr},
            {classPath.data(), nullptr},
        };
        JavaVMInitArgs args{};
        args.version = JNI_VERSION_1_8;
        args.nOptions = jint(std::size(options));
        args.options = options;
        args.ignoreUnrecognized = JNI_FALSE;
        if (JNI_CreateJavaVM(&j.vm, reinterpret_cast<void**>(&j.env), &args) != JNI_OK) {
            std::fprintf(stderr, "could not create the test JVM\n");
            j = {};
        }
        return j;
    }();
    return jvm;
}

jclass findClass(JNIEnv* env, const char* cls) {
    jclass c = env->FindClass(cls);
    if (env->ExceptionCheck()) {
        env->ExceptionClear();
        return nullptr;
    }
    return c;
}

}  // namespace

JNIEnv* jvmEnv() { return theJvm().env; }
JavaVM* jvm() { return theJvm().vm; }

std::vector<std::string> drainCalls(JNIEnv* env) {
    std::vector<std::string> out;
    jclass cls = findClass(env, kRecordingHost);
    if (!cls) return out;
    jmethodID drain = env->GetStaticMethodID(cls, "drain", "()[Ljava/lang/String;");
    // A failed lookup leaves an exception pending, and no Java method may be called in that state,
    // hence the check before the call.
    auto calls = env->ExceptionCheck() ? nullptr
                                       : static_cast<jobjectArray>(env->CallStaticObjectMethod(cls, drain));
    if (env->ExceptionCheck() || !calls) {
        env->ExceptionClear();
        env->DeleteLocalRef(cls);
        return out;
    }
    for (jsize i = 0, n = env->GetArrayLength(calls); i < n; ++i) {
        auto s = static_cast<jstring>(env->GetObjectArrayElement(calls, i));
        const char* chars = env->GetStringUTFChars(s, nullptr);
        out.emplace_back(chars);
        env->ReleaseStringUTFChars(s, chars);
        // Each element adds a local reference. Without this release a long list would pile them up
        // in a native frame that may never return to Java.
        env->DeleteLocalRef(s);
    }
    env->DeleteLocalRef(calls);
    env->DeleteLocalRef(cls);
    return out;
}

void setOnline(JNIEnv* env, bool online) {
    jclass cls = findClass(env, kConnectivity);
    env->SetStaticBooleanField(cls, env->GetStaticFieldID(cls, "online", "Z"), online ? JNI_TRUE : JNI_FALSE);
    env->DeleteLocalRef(cls);
}

bool callJava(JNIEnv* env, const char* cls, const char* method) {
    jclass c = findClass(env, cls);
    if (!c) return false;
    jmethodID m = env->GetStaticMethodID(c, method, "()V");
    bool ok = !env->ExceptionCheck();
    if (ok) {
        env->CallStaticVoidMethod(c, m);
        ok = !env->ExceptionCheck();
    }
    env->ExceptionClear();
    env->DeleteLocalRef(c);
    return ok;
}

int callJavaInt(JNIEnv* env, const char* cls, const char* method) {
    jclass c = findClass(env, cls);
    if (!c) return -1;
    jmethodID m = env->GetStaticMethodID(c, method, "()I");
    int result = -1;
    if (!env->ExceptionCheck()) {
        jint r = env->CallStaticIntMethod(c, m);
        // The returned value means nothing while an exception is pending, so -1 stays. A method
        // that itself returns -1 looks the same as a failure.
        if (!env->ExceptionCheck()) result = r;
    }
    env->ExceptionClear();
    env->DeleteLocalRef(c);
    return result;
}

int liveThreadsNamed(JNIEnv* env, const char* name) {
    jclass c = findClass(env, kRecordingHost);
    if (!c) return -1;
    jmethodID m = env->GetStaticMethodID(c, "liveThreadsNamed", "(Ljava/lang/String;)I");
    int result = -1;
    if (!env->ExceptionCheck()) {
        jstring s = env->NewStringUTF(name);
        jint r = env->CallStaticIntMethod(c, m, s);
        if (!env->ExceptionCheck()) result = r;
        env->DeleteLocalRef(s);
    }
    env->ExceptionClear();
    env->DeleteLocalRef(c);
    return result;
}

}  // namespace mgtest
