#pragma once

#include "engine/objects/Component.h"
#include "game/generators/IIconsGenerator.h"
#include "game/settings/IIconsGeneratorSettings.h"

namespace Korvel::Game::Generators {

// The game scene's icon generator over the game's icon settings, a component without hooks. Random
// choices come from the engine's random generator, so a seeded run draws the same pictures.
class IconsGenerator final : public Engine::Component, public IIconsGenerator {
public:
    void Constructor(const Settings::IIconsGeneratorSettings& generatorSettings);

    std::shared_ptr<const Settings::IIconsCollection> GetRandomIconsCollection(
        std::span<const Settings::IIconsCollection* const> excludedCollections = {}) const override;
    std::vector<std::shared_ptr<const Settings::IIconsCollection>> IconsCollections() const override;
    std::vector<std::string> GetRandomIcons(const Settings::IIconsCollection* collection,
                                            std::int32_t count) const override;

private:
    const Settings::IIconsGeneratorSettings* _generatorSettings = nullptr;
};

}  // namespace Korvel::Game::Generators
