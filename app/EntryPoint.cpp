// The load-time entry point the host's native glue calls with the JNI environment: one
// debug line under tag "main", the JNI host and native callbacks, then the application.
#include <jni.h>

#include "app/AppDelegate.h"
#include "bridge/BridgeClass.h"
#include "bridge/jni/JniHost.h"
#include "bridge/jni/NativeCallbacks.h"
#include "engine/platform/Platform.h"

extern "C" JNIEXPORT void JNICALL marigold_app_init(JNIEnv* env) {
    mg::Platform::get().log("main", "marigold_app_init");
    mg::setHost(mg::JniHost::create(env));
    mg::jni::setCallbacks({[] { mg::callSetRewardedVideoCompleted(); }, [] { mg::callBackOnKeyBack(); }});
    mg::createApplication();
}
