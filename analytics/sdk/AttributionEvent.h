#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Korvel::Analytics::Sdk {

// An attribution-SDK event: the six-character event token issued by the attribution service, and what
// the game adds to it before tracking.
struct AttributionEvent {
    using Pairs = std::vector<std::pair<std::string, std::string>>;

    explicit AttributionEvent(std::string eventToken) : token(std::move(eventToken)) {}

    void AddCallbackParameter(std::string key, std::string value) {
        callbackParameters.emplace_back(std::move(key), std::move(value));
    }
    void AddPartnerParameter(std::string key, std::string value) {
        partnerParameters.emplace_back(std::move(key), std::move(value));
    }
    void SetRevenue(double amount, std::string currencyCode) {
        revenue = amount;
        currency = std::move(currencyCode);
    }

    std::string token;
    Pairs callbackParameters;
    Pairs partnerParameters;
    std::optional<double> revenue;
    std::string currency;
    std::string transactionId;
    std::string callbackId;
};

}  // namespace Korvel::Analytics::Sdk
