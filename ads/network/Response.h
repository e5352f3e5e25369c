#pragma once

#include "ads/network/IResponse.h"

#include <nlohmann/json.hpp>

#include <string>

namespace Korvel::Ads {

// Base of the typed answers: each prints its fields as indented JSON for the log.
class Response : public IResponse {
public:
    std::string ToJson() const override;
    std::string ToString() const { return ToJson(); }

protected:
    // The answer's fields as JSON members, in declaration order.
    virtual nlohmann::ordered_json Members() const = 0;
};

}  // namespace Korvel::Ads
