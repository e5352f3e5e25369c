#pragma once

#include <string_view>

namespace Korvel::Engine {

class MainThreadQueue;

// Lets Java code post to a MainThreadQueue: registers the native method
//   static native void sendMessage(String objectName, String method, String argument)
// of the engine's Java player class, which any Java thread may call. While no bridge lives, a posted
// message is logged and dropped. One bridge at a time; a second one is a programming error
// (std::logic_error). Create it on a thread attached to the JVM after the VM is set.
class JavaMessageBridge {
public:
    explicit JavaMessageBridge(MainThreadQueue& queue);
    ~JavaMessageBridge();
    JavaMessageBridge(const JavaMessageBridge&) = delete;
    JavaMessageBridge& operator=(const JavaMessageBridge&) = delete;

    // False, with a logged error, when the player class or its native method could not be bound.
    bool IsBound() const { return _bound; }

private:
    bool _bound = false;
};

}  // namespace Korvel::Engine
