#pragma once

#include "ads/config/ConfigFormRequest.h"
#include "ads/config/ConfigNewResponse.h"

namespace Korvel::Ads {

// Fetches the advertising configuration for the device: a POST of the seven form values to the
// configuration endpoint; the answer's body is kept as text.
class ConfigNewRequest final : public ConfigFormRequest<ConfigNewResponse> {
public:
    using ConfigFormRequest::ConfigFormRequest;

    std::string_view ClassName() const override { return "ConfigNewRequest"; }

protected:
    // The raw document, as received.
    std::string AnswerText(const ConfigNewResponse& response) const override { return response.JSON(); }
};

}  // namespace Korvel::Ads
