#pragma once

namespace Korvel::Game::Features {

// Registers the game's feature classes with BaseFeature::Types() under their "type" names, so that
// level assets can name them. Call it at start-up, before any level is loaded; calling it again does
// nothing.
class FeatureTypes {
public:
    static void Register();
};

}  // namespace Korvel::Game::Features
