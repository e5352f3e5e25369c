/*
 * Keeps a list of checks that tell whether something covers the screen, and finds the nearest such
 * list up the hierarchy.
 */
#include "ui/widgets/AmbientCovers.h"

#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"

#include <algorithm>
#include <utility>

namespace Korvel::UI::Widgets {

void AmbientCovers::Add(std::function<bool()> shown) {
    _covers.push_back(std::move(shown));
}

bool AmbientCovers::Covered() const {
    // Asked afresh on each call, stopping at the first true; with no covers the answer is false.
    return std::any_of(_covers.begin(), _covers.end(),
                       [](const std::function<bool()>& shown) { return shown(); });
}

AmbientCovers* AmbientCovers::Above(Engine::Component& component) {
    for (Engine::Transform* at = &component.Transform(); at != nullptr; at = at->Parent()) {
        if (auto* covers = at->GameObject().GetComponent<AmbientCovers>())
            return covers;
    }
    return nullptr;
}

}  // namespace Korvel::UI::Widgets
