#pragma once

#include "ads/config/ConfigFormRequest.h"
#include "ads/config/ConfigResponse.h"

namespace Korvel::Ads {

// The typed twin of ConfigNewRequest: the same exchange, with the answer read as a ConfigResponse. The
// game's flow uses the text form; this one serves tools that look into the document.
class ConfigRequest final : public ConfigFormRequest<ConfigResponse> {
public:
    using ConfigFormRequest::ConfigFormRequest;

    std::string_view ClassName() const override { return "ConfigRequest"; }
};

}  // namespace Korvel::Ads
