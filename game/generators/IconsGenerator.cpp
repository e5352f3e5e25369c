/*
 * Picks a random icon collection and then a random selection of its icons, reading the enabled
 * collections from the generator settings on each call. Constructor has to run first: until then
 * there are no settings, and the collection queries come back empty instead of failing. The
 * collection is chosen in one call and handed back in another, so the caller carries it between
 * them.
 */
#include "game/generators/IconsGenerator.h"

#include "engine/log/Log.h"
#include "engine/platform/Random.h"
#include "engine/text/Format.h"
#include "game/generators/RandomOrder.h"

#include <algorithm>

namespace Korvel::Game::Generators {

// Only the address is kept, so the settings object must outlive this component's use of it.
void IconsGenerator::Constructor(const Settings::IIconsGeneratorSettings& generatorSettings) {
    _generatorSettings = &generatorSettings;
}

std::shared_ptr<const Settings::IIconsCollection> IconsGenerator::GetRandomIconsCollection(
    std::span<const Settings::IIconsCollection* const> excludedCollections) const {
    if (_generatorSettings == nullptr)
        return nullptr;
    std::vector<std::shared_ptr<const Settings::IIconsCollection>> candidates =
        _generatorSettings->IconsCollections();
    // Exclusion goes by object identity, not by name, so a null entry in the exclusion list rules
    // out no real collection.
    std::erase_if(candidates, [&](const auto& collection) {
        return std::find(excludedCollections.begin(), excludedCollections.end(), collection.get()) !=
               excludedCollections.end();
    });
    if (candidates.empty())
        return nullptr;
    auto chosen = candidates[static_cast<std::size_t>(
        Engine::Random::Range(0, static_cast<std::int32_t>(candidates.size())))];
    Engine::Log::Info(Engine::Format("<b>[Icons Generator]</b> Icons collection = {0}", chosen->ToString()));
    return chosen;
}

std::vector<std::shared_ptr<const Settings::IIconsCollection>> IconsGenerator::IconsCollections() const {
    if (_generatorSettings == nullptr)
        return {};
    return _generatorSettings->IconsCollections();
}

std::vector<std::string> IconsGenerator::GetRandomIcons(const Settings::IIconsCollection* collection,
                                                        std::int32_t count) const {
    // This has to precede the cast below, where -1 would turn into a huge unsigned number and
    // select every icon.
    if (count < 0) {
        Engine::Log::Error("Parameter 'count' cannot be negative!");
        return {};
    }
    if (collection == nullptr)
        return {};
    const std::vector<std::string>& icons = collection->Icons();
    const std::vector<std::size_t> order = RandomOrder(icons.size());
    // With 12 icons, a count of 8 takes 8 and a count of 20 takes 12, so callers must allow for a
    // shorter list.
    const std::size_t taken = std::min(order.size(), static_cast<std::size_t>(count));
    std::vector<std::string> chosen;
    chosen.reserve(taken);
    for (std::size_t i = 0; i < taken; ++i)
        chosen.push_back(icons[order[i]]);
    return chosen;
}

}  // namespace Korvel::Game::Generators
