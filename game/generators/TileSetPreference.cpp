/*
 * Remembers the chosen tile set by name and resolves that name against the collections enabled at
 * the moment. Choices does the filtering for both Find and Next, so a stored set that is disabled
 * or too small is treated as no choice, though its name stays stored.
 */
#include "game/generators/TileSetPreference.h"

#include "engine/settings/StoredSettings.h"

#include <algorithm>

namespace Korvel::Game::Generators {

std::string TileSetPreference::Stored() {
    return Engine::StoredSettings::GetString(KEY, "");
}

void TileSetPreference::Store(const std::string& name) {
    if (name.empty()) {
        Engine::StoredSettings::DeleteKey(KEY);
    } else {
        Engine::StoredSettings::SetString(KEY, name);
    }
}

std::shared_ptr<const Settings::IIconsCollection> TileSetPreference::Find(const Collections& enabled,
                                                                          std::int32_t iconCount) {
    const std::string name = Stored();
    if (name.empty())
        return nullptr;
    // The null test skips the leading entry for random; of two collections with the same name the
    // first wins.
    for (const auto& collection : Choices(enabled, iconCount))
        if (collection && collection->Name() == name)
            return collection;
    return nullptr;
}

TileSetPreference::Collections TileSetPreference::Choices(const Collections& enabled,
                                                          std::int32_t iconCount) {
    // Null stands for random and always comes first, so the list is never empty.
    Collections choices{nullptr};
    for (const auto& collection : enabled)
        if (collection && static_cast<std::int64_t>(collection->Icons().size()) >= iconCount)
            choices.push_back(collection);
    return choices;
}

std::shared_ptr<const Settings::IIconsCollection> TileSetPreference::Next(const Collections& enabled,
                                                                          std::int32_t iconCount) {
    const Collections choices = Choices(enabled, iconCount);
    // Find returns null or a pointer from this same filtered list, so the search always succeeds
    // and stepping one further is valid. With choices {null, A, B}, no stored name gives A, and a
    // stored B gives null again.
    const auto current = std::find(choices.begin(), choices.end(), Find(enabled, iconCount));
    const auto next = current + 1;
    return next == choices.end() ? nullptr : *next;
}

}  // namespace Korvel::Game::Generators
