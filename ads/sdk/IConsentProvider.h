#pragma once

#include "ads/sdk/SdkEvent.h"

#include <optional>
#include <string>

namespace VexaSdk {

// What the consent flow needs of the ads SDK: its consent state, the addresses its consent screens link
// to (known once ConsentInitialized was raised) and the calls that start it and grant consent.
class IConsentProvider {
public:
    virtual ~IConsentProvider() = default;

    virtual const std::string& PolicyURL() const = 0;
    virtual const std::string& VendorsURL() const = 0;
    virtual bool ShouldShowConsentDialog() = 0;
    // Nothing while the SDK has not decided.
    virtual std::optional<bool> IsGDPRApplicable() = 0;
    virtual SdkEvent<>& ConsentInitialized() = 0;
    virtual void InitForConsent(bool ccpaApplied, bool limitTracking) = 0;
    virtual void GrantConsent() = 0;
};

}  // namespace VexaSdk
