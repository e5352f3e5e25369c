#pragma once

#include "game/features/IFeature.h"
#include "game/grid/IGridSettings.h"
#include "game/settings/IconMatrix.h"
#include "game/settings/Reward.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Korvel::Game::Settings {

// A level as the play sees it: grid, icons, time limit, fixed layout, rewards and features. Every play
// works on a Clone, whose features are fresh copies.
class ILevel {
public:
    virtual ~ILevel() = default;

    // Relative chance of the level when levels are drawn past the defined list.
    virtual float Weight() const = 0;
    // Number of different icons drawn for a play.
    virtual std::int32_t UniqueImages() const = 0;
    // Time limit in seconds; 0 or less is no limit.
    virtual float Time() const = 0;
    // None only for a level built without grid settings; loaded levels always have them.
    virtual const Grid::IGridSettings* GridSettings() const = 0;
    // The fixed layout, Size.x × Size.y; cells the layout leaves out hold 0. 0 × 0 without a layout.
    virtual IconMatrix Matrix() const = 0;
    // The rewards that apply: the grid settings' when they have any, else the level's own; no empty
    // entries, in list order.
    virtual std::vector<const Reward*> Rewards() const = 0;
    // The rewards whose threshold Score is at most score, in list order.
    virtual std::vector<const Reward*> GetRewards(std::int32_t score) const = 0;
    // The features that are present, in list order.
    virtual std::vector<Features::IFeature*> Features() = 0;
    virtual std::vector<const Features::IFeature*> Features() const = 0;
    virtual std::unique_ptr<ILevel> Clone() const = 0;
    // "(Unique Images: 8; Time: 120; Features count: 1 Grid: (Size: ...))".
    virtual std::string ToString() const = 0;
};

}  // namespace Korvel::Game::Settings
