/*
 * Reads the server's ok value from a JSON object; an unreadable answer gives no response and a
 * text in problem.
 */
#include "ads/consent/PlayerConsentConfirmationResponse.h"

#include "ads/network/AnswerReader.h"

namespace Korvel::Ads {

std::optional<PlayerConsentConfirmationResponse> PlayerConsentConfirmationResponse::FromAnswer(
    const std::string& body, std::string& problem) {
    const std::optional<nlohmann::json> record = AnswerReader::ParseObject(body, problem);
    if (!record) {
        return std::nullopt;
    }
    // A sent false still makes a valid response; only a reading problem yields nothing.
    bool ok = false;
    AnswerReader reader(*record);
    reader.Read("ok", ok);
    if (!reader.Ok()) {
        problem = reader.Problem();
        return std::nullopt;
    }
    return PlayerConsentConfirmationResponse(ok);
}

}  // namespace Korvel::Ads
