/*
 * Builds requests from a default HttpRequest, so both limits keep their defaults until the caller
 * changes them.
 */
#include "engine/net/HttpRequest.h"

#include <utility>

namespace Korvel::Engine {

HttpRequest HttpRequest::Get(std::string url) {
    HttpRequest request;
    request.url = std::move(url);
    return request;
}

HttpRequest HttpRequest::PostForm(std::string url, const FormFields& fields) {
    HttpRequest request;
    request.method = HttpMethod::Post;
    request.url = std::move(url);
    request.headers.push_back({"Content-Type", "application/x-www-form-urlencoded"});
    // The form is encoded here, so later changes to fields do not reach the request.
    request.body = EncodeForm(fields);
    return request;
}

// The text becomes the body unchecked, so it must already be valid JSON.
HttpRequest HttpRequest::PostJson(std::string url, std::string json) {
    HttpRequest request;
    request.method = HttpMethod::Post;
    request.url = std::move(url);
    request.headers.push_back({"Content-Type", "application/json"});
    request.body = std::move(json);
    return request;
}

}  // namespace Korvel::Engine
