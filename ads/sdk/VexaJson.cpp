/*
 * Parses and type-checks messages without throwing on malformed text: failures come back as
 * nullopt or false with the reason filled in. On success the reason is left as it was, so callers
 * must go by the result.
 */
#include "ads/sdk/VexaJson.h"

#include "engine/text/Format.h"

namespace VexaSdk {

using Korvel::Engine::Format;

std::optional<nlohmann::json> VexaJson::ParseObject(const std::string& text, std::string& reason) {
    // The limit counts bytes, not characters: 65536 still pass, 65537 are refused.
    if (text.size() > MESSAGE_BYTES) {
        reason = Format("{0} bytes, more than the {1} a message may hold", text.size(), MESSAGE_BYTES);
        return std::nullopt;
    }
    // The last argument turns parse exceptions off; bad text gives a discarded value instead,
    // tested next.
    nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
    if (document.is_discarded()) {
        reason = "not valid JSON";
        return std::nullopt;
    }
    if (!document.is_object()) {
        reason = "not a JSON object";
        return std::nullopt;
    }
    return document;
}

bool VexaJson::ReadString(const nlohmann::json& object, const char* key, std::string& value,
                          std::string& reason) {
    auto member = object.find(key);
    if (member == object.end() || member->is_null()) {
        // Cleared so that a reused string does not keep an earlier message's value.
        value.clear();
        return true;
    }
    if (!member->is_string()) {
        reason = Format("{0} is not a string", key);
        return false;
    }
    value = member->get<std::string>();
    return true;
}

bool VexaJson::ReadStringArray(const nlohmann::json& object, const char* key,
                               std::vector<std::string>& values, std::string& reason) {
    values.clear();
    auto member = object.find(key);
    if (member == object.end() || member->is_null()) {
        return true;
    }
    if (!member->is_array()) {
        reason = Format("{0} is not an array", key);
        return false;
    }
    for (std::size_t i = 0; i < member->size(); ++i) {
        const nlohmann::json& item = (*member)[i];
        if (!item.is_string()) {
            // For ["a", 5] under eventKeys the reason is "eventKeys[1] is not a string", and
            // values still holds "a", so drop it on false.
            reason = Format("{0}[{1}] is not a string", key, i);
            return false;
        }
        values.push_back(item.get<std::string>());
    }
    return true;
}

}  // namespace VexaSdk
