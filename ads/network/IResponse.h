#pragma once

#include <string>

namespace Korvel::Ads {

// An answer of one of the makers' servers or of a public web service.
class IResponse {
public:
    virtual ~IResponse() = default;
    virtual std::string ToJson() const = 0;
};

}  // namespace Korvel::Ads
