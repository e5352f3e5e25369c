#pragma once

#include "analytics/services/FirebaseUserProperty.h"

#include <string>
#include <string_view>

namespace Korvel::Engine {
class JsonReader;
}

namespace Korvel::Analytics {

// The two-letter region code of the device's region setting, from the locale of the environment;
// UNKNOWN_REGION when no locale names one (a "C" locale), so that the property is never empty.
class CountryCodeUserProperty : public FirebaseUserProperty {
public:
    // The code that ISO 3166 leaves for private use and CLDR gives the unknown region.
    static constexpr const char* UNKNOWN_REGION = "ZZ";

    CountryCodeUserProperty() = default;
    explicit CountryCodeUserProperty(std::string name) : _name(std::move(name)) {}

    std::string Name() const override { return _name; }
    std::string Value() const override;

    // The region of a locale name, upper case: "ru_RU.UTF-8" and "pt-BR" give "RU" and "BR"; empty when
    // it names none ("C", "en", "POSIX").
    static std::string RegionOf(std::string_view localeName);

    // Reads "name".
    void Read(Engine::JsonReader& reader);

private:
    std::string _name = "country_code";
};

}  // namespace Korvel::Analytics
