#pragma once

#include "engine/objects/ObjectRef.h"
#include "game/settings/RewardType.h"
#include "ui/popups/Reward.h"

namespace Korvel::UI::Popup {

// The marker that counts the earned rewards of one reward type on the victory popup.
struct RewardForType {
    Engine::ObjectRef<Reward> reward;
    Game::Settings::RewardType type = Game::Settings::RewardType::Hint;
};

}  // namespace Korvel::UI::Popup
