#pragma once

#include "ads/network/Response.h"

#include <optional>
#include <string>

namespace Korvel::Ads {

// The configuration document as the server sent it. The game does not interpret it, but a body that is
// no JSON object (an error page sent with a success status) is no document and must not replace a good
// stored copy.
class ConfigNewResponse final : public Response {
public:
    static constexpr const char* CLASS_NAME = "ConfigNewResponse";

    explicit ConfigNewResponse(std::string json) : _json(std::move(json)) {}

    const std::string& JSON() const { return _json; }

    static std::optional<ConfigNewResponse> FromAnswer(const std::string& body, std::string& problem);

    nlohmann::ordered_json Members() const override { return {{"_json", _json}}; }

private:
    std::string _json;
};

}  // namespace Korvel::Ads
