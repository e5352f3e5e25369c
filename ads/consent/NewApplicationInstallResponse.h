#pragma once

#include "ads/network/Response.h"

#include <optional>
#include <string>

namespace Korvel::Ads {

// The consent server's answer to an install report: which privacy rules apply to the device.
class NewApplicationInstallResponse final : public Response {
public:
    static constexpr const char* CLASS_NAME = "NewApplicationInstallResponse";

    NewApplicationInstallResponse(bool ccpaApplies, bool gdprApplies)
        : ccpa_applies(ccpaApplies), gdpr_applies(gdprApplies) {}

    bool CcpaApplies() const { return ccpa_applies; }
    bool GdprApplies() const { return gdpr_applies; }

    // Nothing, with the problem set, when the body is no such record; absent flags read as false.
    static std::optional<NewApplicationInstallResponse> FromAnswer(const std::string& body,
                                                                   std::string& problem);
    nlohmann::ordered_json Members() const override {
        return {{"ccpa_applies", ccpa_applies}, {"gdpr_applies", gdpr_applies}};
    }

private:
    bool ccpa_applies = false;
    bool gdpr_applies = false;
};

}  // namespace Korvel::Ads
