// Calls into the host activity over JNI. Every call looks its method up afresh, clears any
// Java exception the lookup or the method raised, and frees the local references it made,
// so the game thread can call as often as it likes within one native frame.
#include "bridge/jni/JniHost.h"

#include "bridge/jni/NativeCallbacks.h"

namespace mg {
namespace jni {
namespace {

// Detaches, when its thread ends, a thread that envForThread attached.
struct AttachedThread {
    JavaVM* vm = nullptr;
    ~AttachedThread() {
        if (vm) vm->DetachCurrentThread();
    }
};
thread_local AttachedThread attachedThread;

// The JDK's jni.h takes void** here, Android's takes JNIEnv**.
template <class VM>
JNIEnv* attach(VM* vm) {
    JNIEnv* env = nullptr;
    JavaVMAttachArgs args{JNI_VERSION_1_6, const_cast<char*>(kAttachedThreadName), nullptr};
    jint rc;
    if constexpr (requires { vm->AttachCurrentThread(&env, &args); })
        rc = vm->AttachCurrentThread(&env, &args);
    else
        rc = vm->AttachCurrentThread(reinterpret_cast<void**>(&env), &args);
    return rc == JNI_OK ? env : nullptr;
}

// UTF-8 to UTF-16; a byte that does not start a well-formed sequence becomes U+FFFD.
std::u16string toUtf16(const std::string& text) {
    std::u16string out;
    out.reserve(text.size());
    const auto* s = reinterpret_cast<const unsigned char*>(text.data());
    const size_t n = text.size();
    size_t i = 0;
    while (i < n) {
        const unsigned char b = s[i];
        int len = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
        char32_t cp = len == 1 ? b : len == 2 ? (b & 0x1F) : len == 3 ? (b & 0x0F) : (b & 0x07);
        bool ok = len > 0 && i + len <= n;
        for (int k = 1; ok && k < len; ++k) {
            ok = (s[i + k] & 0xC0) == 0x80;
            cp = (cp << 6) | (s[i + k] & 0x3F);
        }
        static constexpr char32_t kMinOf[] = {0, 0, 0x80, 0x800, 0x10000};
        ok = ok && cp >= kMinOf[len] && cp <= 0x10FFFF && (cp < 0xD800 || cp > 0xDFFF);
        if (!ok) {
            out.push_back(u'\uFFFD');
            ++i;
            continue;
        }
        if (cp >= 0x10000) {
            cp -= 0x10000;
            out.push_back(char16_t(0xD800 + (cp >> 10)));
            out.push_back(char16_t(0xDC00 + (cp & 0x3FF)));
        } else {
            out.push_back(char16_t(cp));
        }
        i += len;
    }
    return out;
}

bool clearException(JNIEnv* env) {
    if (!env->ExceptionCheck()) return false;
    env->ExceptionClear();
    return true;
}

jclass globalClass(JNIEnv* env, const char* path) {
    if (!path || !*path) return nullptr;
    jclass local = env->FindClass(path);
    if (clearException(env) || !local) return nullptr;
    auto global = static_cast<jclass>(env->NewGlobalRef(local));
    env->DeleteLocalRef(local);
    return global;
}

}  // namespace

JNIEnv* envForThread(JavaVM* vm) {
    if (!vm) return nullptr;
    void* env = nullptr;
    const jint rc = vm->GetEnv(&env, JNI_VERSION_1_6);
    if (rc == JNI_OK) return static_cast<JNIEnv*>(env);
    if (rc != JNI_EDETACHED) return nullptr;
    JNIEnv* attached = attach(vm);
    if (attached) attachedThread.vm = vm;
    return attached;
}

jstring newString(JNIEnv* env, const std::string& text) {
    // NewStringUTF would need modified UTF-8 and rejects (or mangles) four-byte sequences
    // and stray bytes; building from UTF-16 takes any text.
    const std::u16string utf16 = toUtf16(text);
    jstring s = env->NewString(reinterpret_cast<const jchar*>(utf16.data()), jsize(utf16.size()));
    if (clearException(env)) return nullptr;
    return s;
}

}  // namespace jni

JniHost::JniHost(JNIEnv* env, const char* hostClassPath, const char* connectivityClassPath) {
    if (!env || env->GetJavaVM(&vm_) != JNI_OK) {
        vm_ = nullptr;
        return;
    }
    hostClass_ = jni::globalClass(env, hostClassPath);
    connectivityClass_ = jni::globalClass(env, connectivityClassPath);
    if (hostClass_) jni::registerNatives(env, hostClass_);
}

JniHost::~JniHost() {
    JNIEnv* env = jni::envForThread(vm_);
    if (!env) return;
    if (hostClass_) env->DeleteGlobalRef(hostClass_);
    if (connectivityClass_) env->DeleteGlobalRef(connectivityClass_);
}

std::unique_ptr<JniHost> JniHost::create(JNIEnv* env) {
    return std::make_unique<JniHost>(env, MG_HOST_CLASS, MG_CONNECTIVITY_CLASS);
}

bool JniHost::callStatic(const std::string& method, const std::string& signature,
                         const std::string* stringArg) {
    const bool takesString = signature == "(Ljava/lang/String;)V";
    if (!hostClass_ || (!takesString && signature != "()V")) return false;
    JNIEnv* env = jni::envForThread(vm_);
    if (!env) return false;
    jmethodID id = env->GetStaticMethodID(hostClass_, method.c_str(), signature.c_str());
    if (jni::clearException(env) || !id) return false;
    if (!takesString) {
        env->CallStaticVoidMethod(hostClass_, id);
        return !jni::clearException(env);
    }
    jstring arg = nullptr;
    if (stringArg && !(arg = jni::newString(env, *stringArg))) return false;
    env->CallStaticVoidMethod(hostClass_, id, arg);
    const bool threw = jni::clearException(env);
    if (arg) env->DeleteLocalRef(arg);
    return !threw;
}

std::optional<bool> JniHost::isConnectedToInternet() {
    if (!connectivityClass_) return std::nullopt;
    JNIEnv* env = jni::envForThread(vm_);
    if (!env) return std::nullopt;
    jmethodID id = env->GetStaticMethodID(connectivityClass_, "isConnectedToInternet", "()Z");
    if (jni::clearException(env) || !id) return std::nullopt;
    const jboolean online = env->CallStaticBooleanMethod(connectivityClass_, id);
    if (jni::clearException(env)) return std::nullopt;
    return online == JNI_TRUE;
}

}  // namespace mg
