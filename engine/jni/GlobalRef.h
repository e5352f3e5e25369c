#pragma once

#include "engine/jni/JniThread.h"

#include <jni.h>

#include <utility>

namespace Korvel::Engine {

// Owns one JNI global reference: usable from any thread and released from whichever thread drops it
// (attaching that thread for the moment when it is a native one).
template <class T = jobject>
class GlobalRef {
public:
    GlobalRef() = default;
    // Takes a new global reference to ref (which may be a local one; it stays owned by the caller).
    GlobalRef(JNIEnv* env, T ref) : _ref(ref != nullptr ? static_cast<T>(env->NewGlobalRef(ref)) : nullptr) {}
    ~GlobalRef() { Reset(); }
    GlobalRef(const GlobalRef&) = delete;
    GlobalRef& operator=(const GlobalRef&) = delete;
    GlobalRef(GlobalRef&& other) noexcept : _ref(std::exchange(other._ref, nullptr)) {}
    GlobalRef& operator=(GlobalRef&& other) noexcept {
        if (this != &other) {
            Reset();
            _ref = std::exchange(other._ref, nullptr);
        }
        return *this;
    }

    T Get() const { return _ref; }
    explicit operator bool() const { return _ref != nullptr; }

    void Reset() {
        if (_ref == nullptr) {
            return;
        }
        JniThread thread;
        if (thread) {
            thread.Env()->DeleteGlobalRef(_ref);
        }
        _ref = nullptr;
    }

private:
    T _ref = nullptr;
};

}  // namespace Korvel::Engine
