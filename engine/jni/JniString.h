#pragma once

#include "engine/jni/LocalRef.h"

#include <jni.h>

#include <string>
#include <string_view>

namespace Korvel::Engine {

// Text between C++ (UTF-8) and Java (UTF-16). JNI's own UTF-8 functions speak "modified UTF-8", which
// writes characters outside the BMP as two three-byte surrogates and NUL as two bytes, so standard UTF-8
// never goes through them: we convert to and from UTF-16 ourselves. Invalid input (broken UTF-8, lone
// surrogates) becomes U+FFFD instead of reaching the JVM, whose checks would abort the process.
class JniString {
public:
    // A new Java string, or null (with the exception cleared) when the JVM cannot allocate it.
    static LocalRef<jstring> ToJava(JNIEnv* env, std::string_view utf8);
    // The text of a Java string; a null string gives "".
    static std::string ToUtf8(JNIEnv* env, jstring text);

    static std::u16string Utf8ToUtf16(std::string_view utf8);
    static std::string Utf16ToUtf8(std::u16string_view utf16);
};

}  // namespace Korvel::Engine
