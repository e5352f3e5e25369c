/*
 * Accepts an answer only if its body parses as a JSON object, then keeps the original text, not
 * the parsed form.
 */
#include "ads/config/ConfigNewResponse.h"

#include "ads/network/AnswerReader.h"

namespace Korvel::Ads {

std::optional<ConfigNewResponse> ConfigNewResponse::FromAnswer(const std::string& body,
                                                               std::string& problem) {
    if (!AnswerReader::ParseObject(body, problem)) {
        return std::nullopt;
    }
    return ConfigNewResponse(body);
}

}  // namespace Korvel::Ads
