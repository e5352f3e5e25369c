#pragma once

#include <optional>
#include <string>

namespace Korvel::Engine {
class JsonReader;
}

namespace Korvel::Analytics {

// One parameter of product events: a key, whether events send it, and a text value computed when it is
// read (so every send carries the current session id, time, stored setting...). Parameter assets are
// shared by the events that list them and live for the process. The base holds whatever was last set.
class Parameter {
public:
    Parameter() = default;
    virtual ~Parameter() = default;
    Parameter(const Parameter&) = delete;
    Parameter& operator=(const Parameter&) = delete;

    bool ShouldSend() const { return _shouldSend; }
    const std::string& Key() const { return _key; }
    void SetShouldSend(bool shouldSend) { _shouldSend = shouldSend; }
    void SetKey(std::string key) { _key = std::move(key); }

    // Absent until something sets it, for the base; kinds compute it.
    virtual std::optional<std::string> Value() const { return _value; }
    virtual void SetValue(std::optional<std::string> value) { _value = std::move(value); }

    // "<b>[Parameter]:</b> Key: key; Value: value"; a debugging aid.
    void Log() const;

    // Reads the asset's members "key" and "shouldSend"; kinds read their own after calling this.
    virtual void Read(Engine::JsonReader& reader);

private:
    bool _shouldSend = true;
    std::string _key = "Key";
    std::optional<std::string> _value;
};

}  // namespace Korvel::Analytics
