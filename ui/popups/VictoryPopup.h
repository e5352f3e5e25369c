#pragma once

#include "engine/objects/ObjectRef.h"
#include "engine/signals/Connection.h"
#include "engine/signals/Event.h"
#include "game/settings/Reward.h"
#include "ui/popups/BasePopup.h"
#include "ui/popups/CongratulatoryText.h"
#include "ui/popups/RewardForType.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Korvel::Engine {
class SignalBus;
}
namespace Korvel::UI::Widgets {
class SoundSource;
}

namespace Korvel::Game::Management {
class VictorySignal;
}

namespace Korvel::UI::Popup {

class ProgressBar;

// The result screen of a won level. On VictorySignal it reports whether the level had a time limit (only
// then is there a time bonus to show), the score, the whole seconds left and their sum (the result), the
// stars the result earns, the praise for the result's band, lights a marker along the progress bar for
// every level reward the result reached and counts them per reward type, raises ClaimRewards with the
// result (the screen hands it to the level progression, which credits the rewards and advances the level)
// and opens. The doubled claim, behind a rewarded video, is the screen's ClaimX2Rewards; it doubles the
// shown counts.
class VictoryPopup : public BasePopup {
public:
    static constexpr const char* DEFAULT_CONGRATULATORY_FORMAT = "{0}";

    Engine::Event<const std::string&> UpdateCongratulatoryTextEvent;
    Engine::Event<bool> UpdateTimedEvent;
    Engine::Event<std::int32_t> UpdateScoreEvent;
    Engine::Event<std::int32_t> UpdateTimeLeftEvent;
    Engine::Event<std::int32_t> UpdateResultEvent;
    // Receives the stars the result earns on the level (1 to 3, Game::Management::LevelRecords).
    Engine::Event<std::int32_t> UpdateStarsEvent;
    Engine::Event<std::int32_t> ClaimRewards;
    Engine::Event<std::int32_t> ClaimX2Rewards;
    Engine::Event<> NotRewards;

    void Constructor(Engine::SignalBus& signalBus);

    // Bands in order of rising limits; the format has one placeholder for the band's text.
    void SetCongratulatoryTexts(std::vector<CongratulatoryText> texts,
                                std::string format = DEFAULT_CONGRATULATORY_FORMAT);
    void SetProgressBar(ProgressBar* bar, Widgets::SoundSource* audio = nullptr);
    // The sound of the bar as it fills, for a scene whose view made the bar without one.
    void SetProgressBarAudio(Widgets::SoundSource* audio) { _progressBarAudio = audio; }
    // The markers along the bar, in bar order.
    void SetProgressBarRewards(std::vector<Engine::ObjectRef<Reward>> markers) {
        _progressBarRewards = std::move(markers);
    }
    void SetRewardForTypes(std::vector<RewardForType> counters) { _rewardForTypes = std::move(counters); }

    std::int32_t ResultScore() const { return _resultScore; }

    void OnVictory(const Game::Management::VictorySignal& signal);
    void OnClaim();
    void OnClaimX2Rewards();
    // The bar's sound, for its animation: only when some reward was earned.
    void ProgressBarSound();
    // Marks the next level load as a restart; the calling control reloads the level.
    void Restart();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Subscribe();
    // The number of rewards the result reached.
    std::int32_t ShowRewards(const std::vector<const Game::Settings::Reward*>& levelRewards);

    std::string _congratulatoryFormat = DEFAULT_CONGRATULATORY_FORMAT;
    std::vector<CongratulatoryText> _congratulatoryTexts;
    Engine::ObjectRef<ProgressBar> _progressBar;
    Widgets::SoundSource* _progressBarAudio = nullptr;
    std::vector<Engine::ObjectRef<Reward>> _progressBarRewards;
    std::vector<RewardForType> _rewardForTypes;
    Engine::SignalBus* _signalBus = nullptr;
    Engine::Connection _victory;
    std::int32_t _resultScore = 0;
};

}  // namespace Korvel::UI::Popup
