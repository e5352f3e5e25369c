#pragma once

#include <nlohmann/json.hpp>

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace VexaSdk {

// Reading the SDK's JSON messages. An absent or null member reads as empty (the SDK leaves out what it
// has not got); a member of another type makes the message malformed, and the reason is returned.
class VexaJson {
public:
    // The SDK's messages are a few hundred bytes; a larger one is refused before it is parsed.
    static constexpr std::size_t MESSAGE_BYTES = 64 * 1024;

    // The message as an object, or the reason it is not one.
    static std::optional<nlohmann::json> ParseObject(const std::string& text, std::string& reason);
    static bool ReadString(const nlohmann::json& object, const char* key, std::string& value,
                           std::string& reason);
    static bool ReadStringArray(const nlohmann::json& object, const char* key,
                                std::vector<std::string>& values, std::string& reason);
};

}  // namespace VexaSdk
