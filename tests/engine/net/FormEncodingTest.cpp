/*
 * Pins form encoding byte by byte: unreserved characters stay, a space becomes +, and the other
 * tested bytes become % with two uppercase hex digits.
 */
#include "engine/net/FormEncoding.h"

#include <gtest/gtest.h>

namespace Korvel::Engine {
namespace {

TEST(FormEncoding, EncodesEachComponentForForms) {
    const struct {
        const char* text;
        const char* encoded;
    } cases[] = {
        {"", ""},
        {"AZaz09-._~", "AZaz09-._~"},
        {"a b", "a+b"},
        {"&=+%", "%26%3D%2B%25"},
        {"/?#:", "%2F%3F%23%3A"},
        {"\xC3\xA9", "%C3%A9"},
        {"line\r\n", "line%0D%0A"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.encoded, UrlEncodeFormComponent(c.text)) << c.text;
    }
}

TEST(FormEncoding, JoinsFieldsInTheirOrder) {
    EXPECT_EQ("", EncodeForm({}));
    // The & inside a value becomes %26, so a bare & only separates fields.
    EXPECT_EQ("z=1&a=&m=x+y%26z", EncodeForm({{"z", "1"}, {"a", ""}, {"m", "x y&z"}}));
}

}  // namespace
}  // namespace Korvel::Engine
