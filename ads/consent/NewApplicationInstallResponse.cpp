/*
 * Reads the two privacy flags from a JSON object; a body that does not parse or a problem in the
 * reader gives no response.
 */
#include "ads/consent/NewApplicationInstallResponse.h"

#include "ads/network/AnswerReader.h"

namespace Korvel::Ads {

std::optional<NewApplicationInstallResponse> NewApplicationInstallResponse::FromAnswer(
    const std::string& body, std::string& problem) {
    const std::optional<nlohmann::json> record = AnswerReader::ParseObject(body, problem);
    if (!record) {
        return std::nullopt;
    }
    // These starting values stand for absent flags: {"gdpr_applies": true} alone gives ccpa false
    // and gdpr true.
    bool ccpa = false;
    bool gdpr = false;
    AnswerReader reader(*record);
    reader.Read("ccpa_applies", ccpa);
    reader.Read("gdpr_applies", gdpr);
    if (!reader.Ok()) {
        problem = reader.Problem();
        return std::nullopt;
    }
    return NewApplicationInstallResponse(ccpa, gdpr);
}

}  // namespace Korvel::Ads
