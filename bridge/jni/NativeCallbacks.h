// The native methods the host activity calls back into: the reward of a rewarded video,
// the back key, and a view-scaling call that does nothing. The game sets the C++ hooks;
// the JNI host registers the methods on the activity class.
#pragma once
#include <jni.h>

#include <functional>

namespace mg::jni {

struct Callbacks {
    std::function<void()> onRewardedVideoCompleted;  // callSetRewardedVideoCompleted
    std::function<void()> onBackKey;                 // callBackOnKeyBack
};

// Replaces the hooks; an empty hook makes its callback do nothing. Game thread only.
void setCallbacks(Callbacks callbacks);

// Registers callSetRewardedVideoCompleted, callBackOnKeyBack and callScaleMyView, all
// static "()V", on `cls`. Each is registered on its own, so a class that declares only
// some still gets those; returns true when all three were registered. A failure leaves
// no pending exception.
bool registerNatives(JNIEnv* env, jclass cls);

}  // namespace mg::jni
