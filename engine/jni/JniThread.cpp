/*
 * Gives the current thread a JNIEnv for as long as a JniThread lives, attaching it to the VM when
 * necessary.
 */
#include "engine/jni/JniThread.h"

#include "engine/jni/JavaVm.h"

namespace Korvel::Engine {

JniThread::JniThread() {
    JavaVM* vm = JavaVm::Get();
    if (vm == nullptr) {
        // _env is left unset, which JniCall's Call reports as "no Java VM".
        return;
    }
    void* env = nullptr;
    const jint state = vm->GetEnv(&env, JNI_VERSION_1_6);
    if (state == JNI_OK) {
        _env = static_cast<JNIEnv*>(env);
        return;
    }
    if (state == JNI_EDETACHED && vm->AttachCurrentThread(&env, nullptr) == JNI_OK) {
        _env = static_cast<JNIEnv*>(env);
        _attachedHere = true;
    }
}

JniThread::~JniThread() {
    // Only the instance that attached the thread detaches it; nested ones find it attached and
    // leave it so.
    if (_attachedHere) {
        JavaVm::Get()->DetachCurrentThread();
    }
}

}  // namespace Korvel::Engine
