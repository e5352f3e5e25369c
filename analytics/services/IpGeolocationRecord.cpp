/*
 * Turns the geolocation service's JSON answer into a record without throwing on malformed text.
 * Parse checks that the body is an object, then a small reader fills the fields one by one,
 * leaving the default wherever a member is absent, null or mistyped.
 */
#include "analytics/services/IpGeolocationRecord.h"

#include <nlohmann/json.hpp>

namespace Korvel::Analytics {
namespace {

// Reads one member; a null or absent one is left out, a mistyped one is noted once.
class MemberReader {
public:
    // Keeps a reference to the object and the caller's pointer, so both must outlive the reader.
    MemberReader(const nlohmann::json& object, std::string* problem) : _object(object), _problem(problem) {}

    void Read(const char* name, std::string& value) {
        if (const nlohmann::json* member = Find(name)) {
            // The void cast gives both arms of the conditional the same type, since Note returns
            // nothing.
            member->is_string() ? void(value = member->get<std::string>()) : Note(name, "is not a text");
        }
    }
    void Read(const char* name, float& value) {
        if (const nlohmann::json* member = Find(name)) {
            // Whole numbers pass as well: a latitude of 52 is read as 52.0.
            member->is_number() ? void(value = member->get<float>()) : Note(name, "is not a number");
        }
    }

private:
    const nlohmann::json* Find(const char* name) const {
        const auto member = _object.find(name);
        return member == _object.end() || member->is_null() ? nullptr : &*member;
    }
    void Note(const char* name, const char* what) {
        // Only an empty string is written to, which keeps the first problem. A caller has to pass
        // in an empty string, or nothing is noted; null turns the notes off.
        if (_problem != nullptr && _problem->empty()) {
            *_problem = std::string("\"") + name + "\" " + what;
        }
    }

    const nlohmann::json& _object;
    std::string* _problem;
};

}  // namespace

std::optional<IpGeolocationRecord> IpGeolocationRecord::Parse(std::string_view body,
                                                              std::string* typeProblem) {
    // With exceptions switched off, malformed text yields a discarded value, which the next check
    // turns into nothing.
    const nlohmann::json json = nlohmann::json::parse(body, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        return std::nullopt;
    }
    IpGeolocationRecord record;
    MemberReader reader(json, typeProblem);
    // The order of the reads decides which problem is named: if both "country" and "lat" are
    // mistyped, "country" is reported.
    reader.Read("status", record.status);
    reader.Read("country", record.country);
    reader.Read("countryCode", record.countryCode);
    reader.Read("region", record.region);
    reader.Read("regionName", record.regionName);
    reader.Read("city", record.city);
    reader.Read("zip", record.zip);
    reader.Read("lat", record.lat);
    reader.Read("lon", record.lon);
    reader.Read("timezone", record.timezone);
    reader.Read("isp", record.isp);
    reader.Read("org", record.org);
    reader.Read("as", record.as);
    reader.Read("query", record.query);
    return record;
}

}  // namespace Korvel::Analytics
