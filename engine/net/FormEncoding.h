#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Korvel::Engine {

// Fields of a URL-encoded form, in the order they go on the wire.
using FormFields = std::vector<std::pair<std::string, std::string>>;

// Percent-encodes one name or value for application/x-www-form-urlencoded: unreserved characters stay,
// a space becomes "+", every other byte becomes "%XX".
std::string UrlEncodeFormComponent(std::string_view text);

// "name=value&name=value" with each part encoded, fields in the given order.
std::string EncodeForm(const FormFields& fields);

}  // namespace Korvel::Engine
