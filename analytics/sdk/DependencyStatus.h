#pragma once

#include <optional>
#include <string_view>

namespace Korvel::Analytics::Sdk {

// The outcome of the analytics SDK's dependency check.
enum class DependencyStatus { Available, UnavailableMissing, UnavailableOther };

std::string_view DependencyStatusName(DependencyStatus status);
std::optional<DependencyStatus> DependencyStatusFromName(std::string_view name);

}  // namespace Korvel::Analytics::Sdk
