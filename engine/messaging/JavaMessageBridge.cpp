/*
 * Carries calls of a Java native method into a MainThreadQueue. The constructor publishes the
 * queue in a file-level pointer and then registers SendMessage with the JVM; from there each Java
 * call converts its strings and appends a message. The native function has no bridge object to
 * work with, so the pointer and its mutex are the link between the two sides.
 */
#include "engine/messaging/JavaMessageBridge.h"

#include "engine/jni/AndroidContext.h"
#include "engine/jni/JavaClass.h"
#include "engine/jni/JavaException.h"
#include "engine/jni/JniString.h"
#include "engine/jni/JniThread.h"
#include "engine/log/Log.h"
#include "engine/messaging/MainThreadQueue.h"
#include "engine/text/Format.h"

#include <jni.h>

#include <exception>
#include <mutex>
#include <stdexcept>

namespace Korvel::Engine {
namespace {

// The queue a Java thread posts to; the lock makes the bridge's destructor wait for a post in flight.
std::mutex _queueMutex;
MainThreadQueue* _queue = nullptr;

void Post(JNIEnv* env, jstring objectName, jstring method, jstring argument) {
    std::string object = JniString::ToUtf8(env, objectName);
    std::string name = JniString::ToUtf8(env, method);
    // Held through the queue's Post call, so the pointer cannot be cleared between the null check
    // and its use.
    std::lock_guard lock(_queueMutex);
    if (_queue == nullptr) {
        Log::Warning(
            Format("<b>[JavaMessageBridge]</b> No queue; message \"{0}\" to \"{1}\" dropped", name, object));
        return;
    }
    _queue->Post(std::move(object), std::move(name), JniString::ToUtf8(env, argument));
}

void JNICALL SendMessage(JNIEnv* env, jclass, jstring objectName, jstring method, jstring argument) {
    // A C++ exception must not unwind through the JVM's frames.
    try {
        Post(env, objectName, method, argument);
    } catch (const std::exception& error) {
        Log::Error(std::string("<b>[JavaMessageBridge]</b> Message lost: ") + error.what());
    }
}

}  // namespace

JavaMessageBridge::JavaMessageBridge(MainThreadQueue& queue) {
    {
        std::lock_guard lock(_queueMutex);
        // Throwing here leaves the first bridge's pointer in place, since the destructor does not
        // run for an object whose constructor threw.
        if (_queue != nullptr) {
            throw std::logic_error("JavaMessageBridge: a bridge already exists");
        }
        // Set before the native method is registered, so a Java call arriving right after
        // registration already finds the queue.
        _queue = &queue;
    }
    JniResult<JavaClass> player = JavaClass::Find(AndroidContext::PLAYER_CLASS);
    JniThread thread;
    if (!player || !thread) {
        Log::Error(
            "<b>[JavaMessageBridge]</b> The Java player class is not available; Java cannot post messages");
        return;
    }
    static const JNINativeMethod METHODS[] = {
        {const_cast<char*>("sendMessage"),
         const_cast<char*>("(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"),
         reinterpret_cast<void*>(&SendMessage)},
    };
    // The signature in METHODS must match the Java declaration: three strings in, void out. A
    // mismatch surfaces as a Java exception, which is taken just below.
    thread.Env()->RegisterNatives(player.Value().Get(), METHODS, 1);
    if (auto error = JavaException::Take(thread.Env())) {
        Log::Error("<b>[JavaMessageBridge]</b> Cannot register sendMessage: " + *error);
        return;
    }
    _bound = true;
}

JavaMessageBridge::~JavaMessageBridge() {
    std::lock_guard lock(_queueMutex);
    _queue = nullptr;
}

}  // namespace Korvel::Engine
