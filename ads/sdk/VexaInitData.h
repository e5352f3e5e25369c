#pragma once

#include <optional>
#include <string>

namespace VexaSdk {

// The SDK's initialisation message ("SdkInitialized"): the addresses the consent screens link to.
struct VexaInitData {
    std::string privacyPolicyUrl;
    std::string vendorListUrl;

    // The record of a message, or nothing (logged) when the text is malformed.
    static std::optional<VexaInitData> FromJson(const std::string& json);
};

}  // namespace VexaSdk
