/*
 * Starts the pair finder's endless hint with the configured wait, or does nothing when there is no
 * pair finder.
 */
#include "game/features/HintsFeatures.h"

namespace Korvel::Game::Features {

Engine::Routine HintsFeatures::Append() {
    if (_pairFinder)
        _pairFinder->ShowInfiniteHints(_waitTime);
    co_return;
}

void HintsFeatures::Read(Engine::JsonReader& reader) {
    BaseFeature::Read(reader);
    float waitTime = _waitTime;
    if (reader.Optional("waitTime", waitTime)) {
        // Zero is accepted; a negative value is reported and the previous wait stays.
        if (waitTime < 0)
            reader.Error("waitTime", "must not be negative");
        else
            _waitTime = waitTime;
    }
}

}  // namespace Korvel::Game::Features
