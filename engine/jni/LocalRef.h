#pragma once

#include <jni.h>

#include <utility>

namespace Korvel::Engine {

// Owns one JNI local reference. Native code that loops without returning to Java (a frame, a native
// thread) would otherwise fill the local reference table, so every local reference we create is released
// when its owner goes out of scope. Valid only on the thread that created it.
template <class T = jobject>
class LocalRef {
public:
    LocalRef() = default;
    LocalRef(JNIEnv* env, T ref) : _env(env), _ref(ref) {}
    ~LocalRef() { Reset(); }
    LocalRef(const LocalRef&) = delete;
    LocalRef& operator=(const LocalRef&) = delete;
    LocalRef(LocalRef&& other) noexcept
        : _env(std::exchange(other._env, nullptr)), _ref(std::exchange(other._ref, nullptr)) {}
    LocalRef& operator=(LocalRef&& other) noexcept {
        if (this != &other) {
            Reset();
            _env = std::exchange(other._env, nullptr);
            _ref = std::exchange(other._ref, nullptr);
        }
        return *this;
    }

    T Get() const { return _ref; }
    explicit operator bool() const { return _ref != nullptr; }
    // Gives the reference up without deleting it (to return it to Java).
    T Release() { return std::exchange(_ref, nullptr); }

    void Reset() {
        if (_ref != nullptr && _env != nullptr) {
            _env->DeleteLocalRef(_ref);
        }
        _ref = nullptr;
    }

private:
    JNIEnv* _env = nullptr;
    T _ref = nullptr;
};

}  // namespace Korvel::Engine
