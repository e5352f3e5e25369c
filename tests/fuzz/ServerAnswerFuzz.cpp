// The servers' answers: the first byte picks the exchange, the rest is the body.
#include "ads/config/ConfigResponse.h"
#include "ads/consent/NewApplicationInstallResponse.h"
#include "ads/consent/PlayerConsentConfirmationResponse.h"
#include "ads/network/UserIpResponse.h"
#include "analytics/services/IpGeolocationRecord.h"
#include "fuzz/FuzzInput.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Korvel::Ads;
    const Korvel::Fuzz::InputWorld world;
    if (size == 0)
        return 0;
    const std::string body = Korvel::Fuzz::Text(data + 1, size - 1);
    std::string problem;
    bool read = false;
    switch (data[0] % 5) {
        case 0:
            read = ConfigResponse::FromAnswer(body, problem).has_value();
            break;
        case 1:
            read = NewApplicationInstallResponse::FromAnswer(body, problem).has_value();
            break;
        case 2:
            read = PlayerConsentConfirmationResponse::FromAnswer(body, problem).has_value();
            break;
        case 3:
            read = UserIpResponse::FromAnswer(body, problem).has_value();
            break;
        default:
            (void)Korvel::Analytics::IpGeolocationRecord::Parse(body, &problem);
            return 0;
    }
    // An answer refused is always refused with a reason for the log.
    if (!read && problem.empty())
        std::abort();
    return 0;
}
