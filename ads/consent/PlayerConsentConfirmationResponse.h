#pragma once

#include "ads/network/Response.h"

#include <optional>
#include <string>

namespace Korvel::Ads {

// The consent server's acknowledgement of a confirmation; the game does not look at it.
class PlayerConsentConfirmationResponse final : public Response {
public:
    static constexpr const char* CLASS_NAME = "PlayerConsentConfirmationResponse";

    explicit PlayerConsentConfirmationResponse(bool ok) : _ok(ok) {}

    bool Ok() const { return _ok; }

    static std::optional<PlayerConsentConfirmationResponse> FromAnswer(const std::string& body,
                                                                       std::string& problem);
    nlohmann::ordered_json Members() const override { return {{"ok", _ok}}; }

private:
    bool _ok = false;
};

}  // namespace Korvel::Ads
