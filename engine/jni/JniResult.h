#pragma once

#include <optional>
#include <string>
#include <utility>

namespace Korvel::Engine {

// The outcome of a call into Java: a value, or the description of what went wrong (a pending Java
// exception, a missing class or method, no JVM). Failures are already logged when a result carries one,
// so callers only pick their safe default.
template <class T>
class JniResult {
public:
    static JniResult Success(T value) {
        JniResult result;
        result._value.emplace(std::move(value));
        return result;
    }
    static JniResult Failure(std::string error) {
        JniResult result;
        result._error = std::move(error);
        return result;
    }

    bool Ok() const { return _value.has_value(); }
    explicit operator bool() const { return Ok(); }
    // Throws std::bad_optional_access on a failure: reading a value that is not there is a programming error.
    const T& Value() const& { return _value.value(); }
    T&& Value() && { return std::move(_value.value()); }
    T ValueOr(T fallback) const& { return _value ? *_value : std::move(fallback); }
    T ValueOr(T fallback) && { return _value ? std::move(*_value) : std::move(fallback); }
    const std::string& Error() const { return _error; }

private:
    std::optional<T> _value;
    std::string _error;
};

template <>
class JniResult<void> {
public:
    static JniResult Success() { return JniResult(); }
    static JniResult Failure(std::string error) {
        JniResult result;
        result._ok = false;
        result._error = std::move(error);
        return result;
    }

    bool Ok() const { return _ok; }
    explicit operator bool() const { return Ok(); }
    const std::string& Error() const { return _error; }

private:
    bool _ok = true;
    std::string _error;
};

}  // namespace Korvel::Engine
