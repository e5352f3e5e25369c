#pragma once

#include "engine/objects/ObjectRef.h"
#include "engine/signals/Connection.h"
#include "ui/popups/RewardedVideoPopup.h"

namespace Korvel::Engine {
class SignalBus;
}
namespace Korvel::Game::Features {
class BombExplodedSignal;
class BombFeature;
}  // namespace Korvel::Game::Features

namespace Korvel::UI::Popup {

// Opens when a bomb's countdown runs out and offers to go on without bombs for a rewarded video, or a
// restart. The reward disarms the exploded bomb's feature for the rest of the play.
class BombExplodedPopup : public RewardedVideoPopup {
public:
    BombExplodedPopup() : RewardedVideoPopup("BombExplodedPopup") {}

    void Constructor(Engine::SignalBus& signalBus, Game::Management::GameManager& manager);

    void BombExploded(const Game::Features::BombExplodedSignal& signal);
    // The watch-video control.
    void WithoutBomb();
    // Marks the next level load as a restart; the calling control reloads the level.
    void Restart();

protected:
    void OnEnable() override;
    void OnDisable() override;
    // Disarms the bombs, then reports the started video: here the event follows the reward.
    void Grant() override;

private:
    void Subscribe();

    Engine::SignalBus* _signalBus = nullptr;
    Engine::Connection _bombExploded;
    Game::Features::BombFeature* _feature = nullptr;
};

}  // namespace Korvel::UI::Popup
