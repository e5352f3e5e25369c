#pragma once

namespace Korvel::Game::Features {

class BombFeature;

// Fired on the game scene's signal bus when a bomb's countdown ran out; the bomb-exploded popup takes it
// from there.
class BombExplodedSignal {
public:
    explicit BombExplodedSignal(BombFeature& feature) : _feature(&feature) {}
    BombFeature& Feature() const { return *_feature; }

private:
    BombFeature* _feature;
};

}  // namespace Korvel::Game::Features
