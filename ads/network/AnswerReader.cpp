/*
 * Turns a JSON body into typed fields without throwing on bad input. ParseObject gives the object
 * a reader is built on; each Read looks its member up through Find, writes the caller's variable
 * only when the type fits, and otherwise reports to Fail. No Read returns a result, so a caller
 * has to check Ok() after the last one.
 */
#include "ads/network/AnswerReader.h"

#include <limits>

namespace Korvel::Ads {

std::optional<nlohmann::json> AnswerReader::ParseObject(const std::string& body, std::string& problem) {
    // The false turns exceptions off, so malformed text comes back as a discarded value.
    nlohmann::json parsed = nlohmann::json::parse(body, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        problem = "not a JSON object";
        return std::nullopt;
    }
    return parsed;
}

const nlohmann::json* AnswerReader::Find(const char* name) const {
    const auto member = _object.find(name);
    return member == _object.end() || member->is_null() ? nullptr : &*member;
}

std::string AnswerReader::Path(const char* name) const {
    // A member b read inside object a is named a.b; at the top level no dot is added.
    return _path.empty() ? std::string(name) : _path + "." + name;
}

void AnswerReader::Fail(const char* name, const char* what) {
    if (Ok()) {
        _problem = "\"" + Path(name) + "\" " + what;
    }
}

void AnswerReader::Read(const char* name, std::string& value) {
    if (const nlohmann::json* member = Find(name)) {
        member->is_string() ? void(value = member->get<std::string>()) : Fail(name, "is not a text");
    }
}

void AnswerReader::Read(const char* name, bool& value) {
    if (const nlohmann::json* member = Find(name)) {
        member->is_boolean() ? void(value = member->get<bool>()) : Fail(name, "is not a boolean");
    }
}

void AnswerReader::Read(const char* name, std::int32_t& value) {
    const nlohmann::json* member = Find(name);
    if (member == nullptr) {
        return;
    }
    if (member->is_number_integer()) {
        const std::int64_t number = member->get<std::int64_t>();
        // The parser stores non-negative integers as unsigned and negative ones as signed, hence
        // two range checks: -5 passes here, 7 passes below and 2147483648 fails both. Without the
        // unsigned test, 18446744073709551615 would have wrapped to -1 in number and been
        // accepted.
        if (!member->is_number_unsigned() && number >= std::numeric_limits<std::int32_t>::min() &&
            number <= std::numeric_limits<std::int32_t>::max()) {
            value = static_cast<std::int32_t>(number);
            return;
        }
        if (member->is_number_unsigned() &&
            member->get<std::uint64_t>() <=
                static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) {
            value = static_cast<std::int32_t>(member->get<std::uint64_t>());
            return;
        }
    }
    Fail(name, "is not a 32-bit integer");
}

void AnswerReader::Read(const char* name, float& value) {
    if (const nlohmann::json* member = Find(name)) {
        member->is_number() ? void(value = member->get<float>()) : Fail(name, "is not a number");
    }
}

}  // namespace Korvel::Ads
