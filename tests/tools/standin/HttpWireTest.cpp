/*
 * Feeds literal text to the request-head and Content-Length parsers, checking what they return and
 * what they turn down with an empty optional.
 */
#include "tools/standin/HttpWire.h"

#include <gtest/gtest.h>

namespace Korvel::Tools::Standin {
namespace {

TEST(HttpWire, ParsesTheRequestLineAndHeadersInOrder) {
    // The head is passed without its closing blank line. The two spaces before application/json
    // and the one after it must be trimmed for headers[1] to match.
    auto head = ParseRequestHead(
        "POST /v1/install?x=1 HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type:  application/json \r\n"
        "content-length: 2");
    ASSERT_TRUE(head.has_value());
    EXPECT_EQ("POST", head->method);
    EXPECT_EQ("/v1/install?x=1", head->target);
    EXPECT_EQ("HTTP/1.1", head->version);
    ASSERT_EQ(3u, head->headers.size());
    EXPECT_EQ((Engine::HttpHeader{"Content-Type", "application/json"}), head->headers[1]);
    // The header arrived as "content-length", so this lookup passes because names are compared
    // without regard to case.
    EXPECT_EQ("2", FindHeader(head->headers, "Content-Length"));
    EXPECT_FALSE(FindHeader(head->headers, "Expect").has_value());
}

TEST(HttpWire, RejectsMalformedHeads) {
    const char* cases[] = {
        "",
        "GET",
        "GET /",
        "GET http://elsewhere/ HTTP/1.1",
        "GET / SPDY/3",
        "G ET / HTTP/1.1",
        "GET / HTTP/1.1\r\nNo colon here",
        "GET / HTTP/1.1\r\nBad Name: x",
        "GET / HTTP/1.1\r\nHost: a\r\n folded: continuation",
    };
    for (const char* text : cases) {
        EXPECT_FALSE(ParseRequestHead(text).has_value()) << text;
    }
}

TEST(HttpWire, ContentLengthIsAPlainDecimal) {
    EXPECT_EQ(0u, ParseContentLength("0"));
    EXPECT_EQ(52428800u, ParseContentLength("52428800"));
    // The whole text must be digits: "1e3" and "0x10" start with one, yet must fail and not yield
    // 1 or 0.
    for (const char* bad : {"", "-1", "1e3", " 12", "0x10", "9999999999999999999"}) {
        EXPECT_FALSE(ParseContentLength(bad).has_value()) << bad;
    }
}

}  // namespace
}  // namespace Korvel::Tools::Standin
