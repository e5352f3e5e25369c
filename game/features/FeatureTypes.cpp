#include "game/features/FeatureTypes.h"

#include "game/features/BaseFeature.h"
#include "game/features/BombTutorialFeature.h"

namespace Korvel::Game::Features {

namespace {

template <class TFeature>
void RegisterOnce(Engine::TypeRegistry<BaseFeature>& types) {
    if (!types.Contains(TFeature::TYPE))
        types.Register<TFeature>(TFeature::TYPE);
}

}  // namespace

void FeatureTypes::Register() {
    auto& types = BaseFeature::Types();
    RegisterOnce<BombTutorialFeature>(types);
}

}  // namespace Korvel::Game::Features
