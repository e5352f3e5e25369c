/*
 * Fills the shared feature type registry with one entry per concrete feature class, keyed by that
 * class's TYPE string, which is how a name in a level asset selects the class to create.
 */
#include "game/features/FeatureTypes.h"

#include "game/features/BaseFeature.h"
#include "game/features/BombFeature.h"
#include "game/features/BombTutorialFeature.h"
#include "game/features/GravityFeature.h"
#include "game/features/GravityTutorialFeature.h"
#include "game/features/HintsFeatures.h"
#include "game/features/TutorialFeature.h"

namespace Korvel::Game::Features {

namespace {

template <class TFeature>
void RegisterOnce(Engine::TypeRegistry<BaseFeature>& types) {
    // A name already present is skipped, whichever class holds it, so repeated calls leave the
    // first registration in place.
    if (!types.Contains(TFeature::TYPE))
        types.Register<TFeature>(TFeature::TYPE);
}

}  // namespace

void FeatureTypes::Register() {
    auto& types = BaseFeature::Types();
    RegisterOnce<BombFeature>(types);
    RegisterOnce<BombTutorialFeature>(types);
    RegisterOnce<GravityFeature>(types);
    RegisterOnce<GravityTutorialFeature>(types);
    RegisterOnce<HintsFeatures>(types);
    RegisterOnce<TutorialFeature>(types);
}

}  // namespace Korvel::Game::Features
