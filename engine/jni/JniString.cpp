/*
 * Converts text between UTF-8 and UTF-16 through whole code points, then copies it into or out of
 * Java strings by UTF-16 length. Both directions replace malformed input with U+FFFD and carry on,
 * so conversion itself reports no error.
 */
#include "engine/jni/JniString.h"

#include <cstdint>

namespace Korvel::Engine {
namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;

// code must be a valid code point, which Utf8ToUtf16 checks. Above the BMP it becomes a surrogate
// pair: U+1F600 less 0x10000 is 0xF600, whose top ten bits 0x3D give D83D and low ten bits 0x200
// give DE00.
void AppendUtf16(std::u16string& out, char32_t code) {
    if (code < 0x10000) {
        out.push_back(static_cast<char16_t>(code));
    } else {
        code -= 0x10000;
        out.push_back(static_cast<char16_t>(0xD800 + (code >> 10)));
        out.push_back(static_cast<char16_t>(0xDC00 + (code & 0x3FF)));
    }
}

// The lead byte's high bits tell the length and each later byte carries six bits: U+20AC becomes
// E2 82 AC.
void AppendUtf8(std::string& out, char32_t code) {
    if (code < 0x80) {
        out.push_back(static_cast<char>(code));
    } else if (code < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (code >> 6)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else if (code < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (code >> 12)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (code >> 18)));
        out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    }
}

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

}  // namespace

std::u16string JniString::Utf8ToUtf16(std::string_view utf8) {
    std::u16string out;
    // Enough for any input, as no sequence yields more UTF-16 units than it has bytes.
    out.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        std::size_t length = 0;
        char32_t code = 0;
        // The smallest code point that needs this length; anything lower is an overlong form.
        char32_t minimum = 0;
        if (lead < 0x80) {
            length = 1, code = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            length = 2, code = lead & 0x1F, minimum = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3, code = lead & 0x0F, minimum = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4, code = lead & 0x07, minimum = 0x10000;
        }
        // A length still at 0 means the byte cannot start a character; the second test keeps the
        // loop from reading past the end of a cut-off sequence.
        bool valid = length != 0 && i + length <= utf8.size();
        for (std::size_t k = 1; valid && k < length; ++k) {
            const auto next = static_cast<unsigned char>(utf8[i + k]);
            valid = IsContinuation(next);
            code = (code << 6) | (next & 0x3F);
        }
        // Overlong forms, surrogates encoded in UTF-8 and values past U+10FFFF are not characters.
        valid = valid && code >= minimum && code <= 0x10FFFF && !(code >= 0xD800 && code <= 0xDFFF);
        if (!valid) {
            out.push_back(static_cast<char16_t>(REPLACEMENT));
            // Drops the lead and the continuation bytes after it, so one broken sequence gives one
            // U+FFFD. In E2 41 the 41 is no continuation and survives as "A".
            ++i;
            while (i < utf8.size() && IsContinuation(static_cast<unsigned char>(utf8[i]))) {
                ++i;
            }
            continue;
        }
        AppendUtf16(out, code);
        i += length;
    }
    return out;
}

std::string JniString::Utf16ToUtf8(std::u16string_view utf16) {
    std::string out;
    out.reserve(utf16.size());
    for (std::size_t i = 0; i < utf16.size(); ++i) {
        const char32_t unit = utf16[i];
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 &&
            utf16[i + 1] <= 0xDFFF) {
            // Rejoins a pair: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = U+1F600. The extra step
            // of i skips the low half.
            AppendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (utf16[i + 1] - 0xDC00));
            ++i;
        } else if (unit >= 0xD800 && unit <= 0xDFFF) {
            // A surrogate without its partner, including a high one at the very end.
            AppendUtf8(out, REPLACEMENT);
        } else {
            AppendUtf8(out, unit);
        }
    }
    return out;
}

LocalRef<jstring> JniString::ToJava(JNIEnv* env, std::string_view utf8) {
    const std::u16string utf16 = Utf8ToUtf16(utf8);
    static_assert(sizeof(jchar) == sizeof(char16_t));
    // The length is passed explicitly, so a NUL inside the text is kept.
    jstring text =
        env->NewString(reinterpret_cast<const jchar*>(utf16.data()), static_cast<jsize>(utf16.size()));
    if (text == nullptr) {
        env->ExceptionClear();
    }
    return LocalRef<jstring>(env, text);
}

std::string JniString::ToUtf8(JNIEnv* env, jstring text) {
    if (text == nullptr) {
        return {};
    }
    const jsize length = env->GetStringLength(text);
    std::u16string utf16(static_cast<std::size_t>(length), u'\0');
    // Copies into our own buffer, so there are no characters to release afterwards.
    env->GetStringRegion(text, 0, length, reinterpret_cast<jchar*>(utf16.data()));
    return Utf16ToUtf8(utf16);
}

}  // namespace Korvel::Engine
