/*
 * Reads a level from JSON and answers a play's questions about its layout, rewards and features.
 * FromJson reports bad values without stopping and keeps null rewards in their list; the accessors
 * drop nulls each time they are called. Matrix and the reward methods depend on the grid settings,
 * the first for the size, the others for rewards that replace the level's own. Clone copies the
 * whole level first and then swaps in fresh features.
 */
#include "game/settings/Level.h"

#include "engine/text/Format.h"
#include "game/settings/AssetReference.h"

#include <algorithm>
#include <utility>

namespace Korvel::Game::Settings {

IconMatrix Level::Matrix() const {
    if (_matrix.empty() || _gridSettings == nullptr)
        return {};
    const Engine::Vector2Int size = _gridSettings->Size();
    IconMatrix matrix(size.x, size.y);
    // The written layout may differ in size from the grid: surplus rows and columns are dropped,
    // missing ones stay 0. On a grid 5 wide, a line of 7 numbers gives its first 5.
    const auto rows = std::min<std::size_t>(_matrix.size(), static_cast<std::size_t>(matrix.Height()));
    for (std::size_t y = 0; y < rows; ++y) {
        const std::vector<std::int32_t>& line = _matrix[y].Line;
        const auto columns = std::min<std::size_t>(line.size(), static_cast<std::size_t>(matrix.Width()));
        for (std::size_t x = 0; x < columns; ++x)
            matrix(static_cast<std::int32_t>(x), static_cast<std::int32_t>(y)) = line[x];
    }
    return matrix;
}

std::vector<const Reward*> Level::Rewards() const {
    // One list is taken whole, the two are not merged, and the choice is made before null entries
    // are dropped.
    const bool shared = _gridSettings != nullptr && !_gridSettings->Rewards().empty();
    const auto& source = shared ? _gridSettings->Rewards() : _rewards;
    // These pointers do not own: the rewards belong to the level and its grid settings, which must
    // outlive the result.
    std::vector<const Reward*> rewards;
    for (const auto& reward : source)
        if (reward != nullptr)
            rewards.push_back(reward.get());
    return rewards;
}

std::vector<const Reward*> Level::GetRewards(std::int32_t score) const {
    std::vector<const Reward*> earned;
    // The threshold is inclusive: a score of 100 earns a reward with Score 100 but not one with
    // 101.
    for (const Reward* reward : Rewards())
        if (reward->Score() <= score)
            earned.push_back(reward);
    return earned;
}

std::vector<Features::IFeature*> Level::Features() {
    std::vector<Features::IFeature*> features;
    for (const auto& feature : _features)
        if (feature != nullptr)
            features.push_back(feature.get());
    return features;
}

std::vector<const Features::IFeature*> Level::Features() const {
    std::vector<const Features::IFeature*> features;
    for (const auto& feature : _features)
        if (feature != nullptr)
            features.push_back(feature.get());
    return features;
}

std::unique_ptr<ILevel> Level::Clone() const {
    // This copies the shared pointers, so both levels hold the same features until the loop
    // replaces them.
    auto copy = std::make_unique<Level>(*this);
    for (auto& feature : copy->_features) {
        if (feature == nullptr)
            continue;
        std::unique_ptr<Features::IFeature> clone = feature->Clone();
        // The list holds BaseFeature while Clone returns the interface. Ownership is given up only
        // once the cast has succeeded; otherwise the unique pointer still frees the clone.
        if (auto* cloned = dynamic_cast<Features::BaseFeature*>(clone.get())) {
            clone.release();
            feature = std::unique_ptr<Features::BaseFeature>(cloned);
        }
    }
    return copy;
}

std::string Level::ToString() const {
    const std::string grid = _gridSettings != nullptr ? _gridSettings->ToString() : "";
    return Engine::Format("(Unique Images: {0}; Time: {1}; Features count: {2} Grid: {3})", _uniqueImages,
                          _time, _features.size(), grid);
}

Level Level::FromJson(Engine::JsonReader& reader) {
    Level level;
    if (reader.Optional("weight", level._weight) && level._weight < 0)
        reader.Error("weight", "a weight cannot be negative, found " + Engine::ToText(level._weight));
    level._gridSettings =
        AssetReference::ReadMember<GridSettingsAsset>(reader, "gridSettings", Engine::Presence::Required);
    if (reader.Optional("uniqueImages", level._uniqueImages) && level._uniqueImages < 1)
        reader.Error("uniqueImages",
                     Engine::Format("a level needs at least one icon, found {0}", level._uniqueImages));
    reader.Optional("time", level._time);

    std::vector<std::vector<std::int32_t>> lines;
    if (reader.Optional("matrix", lines)) {
        for (std::size_t y = 0; y < lines.size(); ++y) {
            // The path names the row, then the column, both from 0: a bad third number in the
            // first row is reported at matrix[0][2].
            for (std::size_t x = 0; x < lines[y].size(); ++x)
                if (lines[y][x] < 0)
                    reader.Error(Engine::Format("matrix[{0}][{1}]", y, x),
                                 Engine::Format("icon numbers are 0 or more, found {0}", lines[y][x]));
            // The row is moved only after its numbers were checked; one with a reported number is
            // kept as well.
            level._matrix.push_back({std::move(lines[y])});
        }
    }

    reader.Array("rewards", Engine::Presence::Optional, [&](Engine::JsonReader& entry, std::size_t) {
        level._rewards.push_back(AssetReference::Read<Reward>(entry));
    });
    reader.Array("features", Engine::Presence::Optional, [&](Engine::JsonReader& entry, std::size_t) {
        level._features.push_back(Features::BaseFeature::FromJson(entry));
    });
    return level;
}

}  // namespace Korvel::Game::Settings
