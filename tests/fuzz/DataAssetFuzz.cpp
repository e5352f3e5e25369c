// The game's data assets: the first byte picks the asset type, the rest is the file's text.
#include "engine/resources/Resources.h"
#include "fuzz/FuzzInput.h"
#include "game/features/FeatureTypes.h"
#include "game/settings/GridSettingsAsset.h"
#include "game/settings/IconsCollection.h"
#include "game/settings/IconsGeneratorSettings.h"
#include "game/settings/Level.h"
#include "game/settings/LevelList.h"

namespace {

// The parsed asset is thrown away, since only reading it matters here; the reader is given the
// report for problems in the content.
template <class T>
void Read(const nlohmann::json& root, Korvel::Engine::AssetReport& report) {
    Korvel::Engine::JsonReader reader(root, report);
    (void)T::FromJson(reader);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Korvel::Game::Settings;
    const Korvel::Fuzz::InputWorld world;
    Korvel::Game::Features::FeatureTypes::Register();
    // An empty input has no type byte, and size - 1 would wrap around to a huge length, so this
    // must come before both uses below.
    if (size == 0)
        return 0;
    Korvel::Engine::AssetReport report("asset.json");
    const std::optional<nlohmann::json> root =
        Korvel::Engine::Resources::ParseText(Korvel::Fuzz::Text(data + 1, size - 1), report);
    // Text that does not parse is an ordinary outcome for a fuzzer, not a failure.
    if (!root)
        return 0;
    // The remainder gives every byte value a type: 7 % 5 = 2 reads an IconsCollection, and 4 or 9
    // reach the default. Changing the divisor would change which type existing corpus files
    // exercise.
    switch (data[0] % 5) {
        case 0:
            Read<Level>(*root, report);
            break;
        case 1:
            Read<LevelList>(*root, report);
            break;
        case 2:
            Read<IconsCollection>(*root, report);
            break;
        case 3:
            Read<GridSettingsAsset>(*root, report);
            break;
        default:
            Read<IconsGeneratorSettings>(*root, report);
            break;
    }
    return 0;
}
