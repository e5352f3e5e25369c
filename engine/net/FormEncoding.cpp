/*
 * Builds the body of a URL-encoded form by encoding each name and value byte by byte and joining
 * them. For example, the field "q" with the value "a b&c" becomes "q=a+b%26c".
 */
#include "engine/net/FormEncoding.h"

namespace Korvel::Engine {
namespace {

bool IsUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

}  // namespace

std::string UrlEncodeFormComponent(std::string_view text) {
    static constexpr char HEX[] = "0123456789ABCDEF";
    std::string encoded;
    encoded.reserve(text.size());
    // Unsigned, so that bytes from 0x80 up give valid table indexes: 0xE9 splits into 14 and 9 and
    // is written as "%E9".
    for (unsigned char c : text) {
        if (IsUnreserved(c)) {
            encoded.push_back(static_cast<char>(c));
        } else if (c == ' ') {
            encoded.push_back('+');
        } else {
            encoded.push_back('%');
            encoded.push_back(HEX[c >> 4]);
            encoded.push_back(HEX[c & 0x0F]);
        }
    }
    return encoded;
}

std::string EncodeForm(const FormFields& fields) {
    std::string body;
    for (const auto& [name, value] : fields) {
        // Works as a first-field test because each field adds at least "=", even when its name and
        // value are empty.
        if (!body.empty()) {
            body.push_back('&');
        }
        body += UrlEncodeFormComponent(name);
        body.push_back('=');
        body += UrlEncodeFormComponent(value);
    }
    return body;
}

}  // namespace Korvel::Engine
