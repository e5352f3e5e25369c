#pragma once

#include "engine/resources/JsonReader.h"
#include "game/settings/RewardType.h"

#include <cstdint>
#include <string>

namespace Korvel::Game::Settings {

// A reward a level pays when its result score reaches Score: one charge of Type, shown on the victory
// screen with Icon. A data asset ({"type": "Hint", "icon": "💡", "score": 40}), shared by every level
// that lists it.
class Reward {
public:
    Reward() = default;
    Reward(RewardType type, std::string icon, std::int32_t score);

    RewardType Type() const { return _type; }
    // The picture's name: an emoji the renderer draws with the colour emoji font.
    const std::string& Icon() const { return _icon; }
    std::int32_t Score() const { return _score; }

    static Reward FromJson(Engine::JsonReader& reader);

private:
    RewardType _type = RewardType::Hint;
    std::string _icon;
    std::int32_t _score = 0;
};

}  // namespace Korvel::Game::Settings
