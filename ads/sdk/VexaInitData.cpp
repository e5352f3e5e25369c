/*
 * Reads the two consent addresses from a message; a missing address gives an empty string and
 * still counts as success, while a wrongly typed one rejects the whole record and logs the first
 * reason found.
 */
#include "ads/sdk/VexaInitData.h"

#include "ads/sdk/VexaJson.h"
#include "engine/log/Log.h"

namespace VexaSdk {

std::optional<VexaInitData> VexaInitData::FromJson(const std::string& json) {
    std::string reason;
    std::optional<nlohmann::json> object = VexaJson::ParseObject(json, reason);
    VexaInitData data;
    const bool ok = object &&
                    VexaJson::ReadString(*object, "privacyPolicyUrl", data.privacyPolicyUrl, reason) &&
                    VexaJson::ReadString(*object, "vendorListUrl", data.vendorListUrl, reason);
    if (!ok) {
        Korvel::Engine::Log::Error("<b>[VexaInitData]</b> Malformed initialisation message: " + reason);
        return std::nullopt;
    }
    return data;
}

}  // namespace VexaSdk
