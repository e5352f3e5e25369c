#pragma once

#include "engine/resources/JsonReader.h"
#include "game/features/BaseFeature.h"
#include "game/settings/GridSettingsAsset.h"
#include "game/settings/ILevel.h"
#include "game/settings/MatrixLine.h"

#include <memory>
#include <vector>

namespace Korvel::Game::Settings {

// A level as a data asset, one file per level under assets/levels (assets/levels/README.md describes
// the members). The asset is shared and never changed by a play: Clone gives the play its own lists and
// a fresh copy of every feature, while grid settings and rewards stay shared.
class Level : public ILevel {
public:
    Level() = default;

    float Weight() const override { return _weight; }
    std::int32_t UniqueImages() const override { return _uniqueImages; }
    float Time() const override { return _time; }
    const Grid::IGridSettings* GridSettings() const override { return _gridSettings.get(); }
    IconMatrix Matrix() const override;
    std::vector<const Reward*> Rewards() const override;
    std::vector<const Reward*> GetRewards(std::int32_t score) const override;
    std::vector<Features::IFeature*> Features() override;
    std::vector<const Features::IFeature*> Features() const override;
    std::unique_ptr<ILevel> Clone() const override;
    std::string ToString() const override;

    // The level's own rewards as written, empty entries included; Rewards gives the ones that apply.
    const std::vector<std::shared_ptr<const Reward>>& OwnRewards() const { return _rewards; }
    // The fixed layout as written, one line per row from the top.
    const std::vector<MatrixLine>& ListLines() const { return _matrix; }
    void SetListLines(std::vector<MatrixLine> lines) { _matrix = std::move(lines); }

    // Reports what a play could not work with: no grid settings (or ones the grid cannot be built
    // with), a negative weight, fewer than one icon, negative icon numbers in the layout, unknown
    // feature types.
    static Level FromJson(Engine::JsonReader& reader);

private:
    float _weight = 1.0f;
    std::shared_ptr<const GridSettingsAsset> _gridSettings;
    std::int32_t _uniqueImages = 8;
    float _time = 120.0f;
    std::vector<MatrixLine> _matrix;
    std::vector<std::shared_ptr<const Reward>> _rewards;
    // Empty entries are kept: they count in ToString.
    std::vector<std::shared_ptr<Features::BaseFeature>> _features;
};

}  // namespace Korvel::Game::Settings
