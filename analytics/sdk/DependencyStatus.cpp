/*
 * Converts dependency statuses to names and back. The reverse lookup compares against
 * DependencyStatusName, so the spellings exist in one place.
 */
#include "analytics/sdk/DependencyStatus.h"

namespace Korvel::Analytics::Sdk {

std::string_view DependencyStatusName(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available:
            return "Available";
        case DependencyStatus::UnavailableMissing:
            return "UnavailableMissing";
        case DependencyStatus::UnavailableOther:
            return "UnavailableOther";
    }
    return "UnavailableOther";
}

std::optional<DependencyStatus> DependencyStatusFromName(std::string_view name) {
    // A new status has to be added to this list as well as to the switch above, or its name will
    // not be recognised.
    for (DependencyStatus status : {DependencyStatus::Available, DependencyStatus::UnavailableMissing,
                                    DependencyStatus::UnavailableOther}) {
        if (DependencyStatusName(status) == name) {
            return status;
        }
    }
    return std::nullopt;
}

}  // namespace Korvel::Analytics::Sdk
