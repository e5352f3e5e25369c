#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>

namespace Korvel::Ads {

// Reads the members of a server's JSON answer into a record. An absent or null member keeps the
// record's default, as the servers leave out what does not apply; a member of another type makes the
// whole answer unreadable, with the first such problem kept for the log.
class AnswerReader {
public:
    // The body's JSON object; nothing, with the problem set, when the body is no JSON object.
    static std::optional<nlohmann::json> ParseObject(const std::string& body, std::string& problem);

    explicit AnswerReader(const nlohmann::json& object, std::string path = {})
        : _object(object), _path(std::move(path)) {}

    void Read(const char* name, std::string& value);
    void Read(const char* name, bool& value);
    void Read(const char* name, std::int32_t& value);
    void Read(const char* name, float& value);
    // A nested object: read(AnswerReader&) runs on it when present.
    template <class F>
    void Object(const char* name, F&& read) {
        const nlohmann::json* member = Find(name);
        if (member == nullptr) {
            return;
        }
        if (!member->is_object()) {
            Fail(name, "is not an object");
            return;
        }
        AnswerReader nested(*member, Path(name));
        read(nested);
        if (!nested.Ok() && Ok()) {
            _problem = nested.Problem();
        }
    }

    bool Ok() const { return _problem.empty(); }
    const std::string& Problem() const { return _problem; }

private:
    const nlohmann::json* Find(const char* name) const;
    std::string Path(const char* name) const;
    void Fail(const char* name, const char* what);

    const nlohmann::json& _object;
    std::string _path;
    std::string _problem;
};

}  // namespace Korvel::Ads
