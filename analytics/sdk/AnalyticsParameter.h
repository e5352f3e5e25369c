#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace Korvel::Analytics::Sdk {

// One typed parameter of an analytics-SDK event.
struct AnalyticsParameter {
    std::string name;
    std::variant<std::int64_t, double, std::string> value;

    friend bool operator==(const AnalyticsParameter&, const AnalyticsParameter&) = default;
};

}  // namespace Korvel::Analytics::Sdk
