/*
 * Turns a victory signal into the events, markers and counts of the result screen. The
 * subscription is dropped when the component is disabled and made again when it is enabled.
 * OnVictory adds the whole seconds left to the score and stores the sum in _resultScore before
 * anything that depends on it: the stars, the praise, the reward markers and the claim. The popup
 * opens last, and a later doubled claim sends the same stored result again.
 */
#include "ui/popups/VictoryPopup.h"

#include "engine/objects/GameObject.h"
#include "engine/signals/SignalBus.h"
#include "engine/text/Format.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "game/management/LevelManager.h"
#include "game/management/LevelRecords.h"
#include "game/management/VictorySignal.h"
#include "game/settings/ILevel.h"
#include "ui/popups/ProgressBar.h"
#include "ui/widgets/SoundSource.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Korvel::UI::Popup {

namespace {

using Limits = std::numeric_limits<std::int32_t>;

// Truncated towards zero; a time that is not a number counts as none.
std::int32_t WholeSeconds(float seconds) {
    if (std::isnan(seconds))
        return 0;
    // Clamped as a double, which holds both int32 limits exactly, because casting a value out of
    // range is undefined. 12.9 gives 12, and infinity gives the largest int32.
    double whole = std::trunc(static_cast<double>(seconds));
    return static_cast<std::int32_t>(std::clamp(whole, double(Limits::min()), double(Limits::max())));
}

// Adds in 64 bits, so a sum past the range stops at the limit: 2147483647 + 5 stays 2147483647.
std::int32_t SaturatingSum(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(
        std::clamp(std::int64_t{a} + b, std::int64_t{Limits::min()}, std::int64_t{Limits::max()}));
}

void ShowObject(Reward& marker) {
    if (!marker.GameObject().ActiveSelf())
        marker.GameObject().SetActive(true);
}

}  // namespace

void VictoryPopup::SetCongratulatoryTexts(std::vector<CongratulatoryText> texts, std::string format) {
    _congratulatoryTexts = std::move(texts);
    _congratulatoryFormat = std::move(format);
}

void VictoryPopup::SetProgressBar(ProgressBar* bar, Widgets::SoundSource* audio) {
    _progressBar = bar;
    _progressBarAudio = audio;
}

void VictoryPopup::Constructor(Engine::SignalBus& signalBus) {
    _signalBus = &signalBus;
    // The scene switches components on before it injects them.
    if (IsActiveAndEnabled())
        Subscribe();
}

void VictoryPopup::OnEnable() {
    Subscribe();
}

void VictoryPopup::Subscribe() {
    // Constructor and OnEnable both come here, in either order; the connection check keeps one
    // victory from being handled twice.
    if (_signalBus && !_victory.IsConnected())
        _victory = _signalBus->Subscribe<Game::Management::VictorySignal>(
            [this](const Game::Management::VictorySignal& signal) { OnVictory(signal); });
}

void VictoryPopup::OnDisable() {
    _victory.Disconnect();
}

void VictoryPopup::OnVictory(const Game::Management::VictorySignal& signal) {
    // The level may be null: the result then counts as untimed, no stars are reported and the
    // reward list is empty.
    const Game::Settings::ILevel* level = signal.Level();
    UpdateTimedEvent.Invoke(level != nullptr && level->Time() > 0);
    UpdateScoreEvent.Invoke(signal.Score());
    std::int32_t timeLeft = WholeSeconds(signal.Time());
    UpdateTimeLeftEvent.Invoke(timeLeft);
    _resultScore = SaturatingSum(signal.Score(), timeLeft);
    UpdateResultEvent.Invoke(_resultScore);
    if (signal.Level())
        UpdateStarsEvent.Invoke(Game::Management::LevelRecords::Stars(*signal.Level(), _resultScore));

    // When no band is chosen, the praise event is not raised.
    if (const CongratulatoryText* band = CongratulatoryText::Choose(_congratulatoryTexts, _resultScore))
        UpdateCongratulatoryTextEvent.Invoke(Engine::Format(_congratulatoryFormat, band->text));

    std::vector<const Game::Settings::Reward*> rewards;
    if (level != nullptr)
        rewards = level->Rewards();
    std::int32_t claimed = ShowRewards(rewards);
    if (claimed == 0)
        NotRewards.Invoke();
    OnClaim();
    ShowPopup();
}

std::int32_t VictoryPopup::ShowRewards(const std::vector<const Game::Settings::Reward*>& levelRewards) {
    std::vector<const Game::Settings::Reward*> rewards = levelRewards;
    // Sorts a copy, so the level's own order stays as it is; rewards with equal scores keep their
    // relative order.
    std::stable_sort(rewards.begin(), rewards.end(),
                     [](const auto* a, const auto* b) { return a->Score() < b->Score(); });
    // Rewards and markers are paired by index, so the shorter list sets how many are handled and
    // the bar's maximum.
    std::size_t count = std::min(rewards.size(), _progressBarRewards.size());
    std::int32_t claimed = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const Game::Settings::Reward& reward = *rewards[i];
        bool isClaimed = _resultScore >= reward.Score();
        if (Reward* marker = _progressBarRewards[i].Get()) {
            ShowObject(*marker);
            marker->SetIcon(reward.Icon());
            marker->SetIsClaimed(isClaimed);
        }
        if (!isClaimed)
            continue;
        auto counter =
            std::find_if(_rewardForTypes.begin(), _rewardForTypes.end(),
                         [&reward](const RewardForType& entry) { return entry.type == reward.Type(); });
        if (counter != _rewardForTypes.end() && counter->reward) {
            ShowObject(*counter->reward);
            counter->reward->SetCount(counter->reward->Count() + 1);
        }
        // Scores rise along the list, so the reached rewards come first and the last reached index
        // plus one is their number: scores 100, 200 and 300 with a result of 250 give 2.
        claimed = static_cast<std::int32_t>(i) + 1;
    }
    if (ProgressBar* bar = _progressBar.Get()) {
        // The maximum goes first because SetValue clamps to it: with the default maximum of 1, a
        // value of 2 would be held at 1.
        bar->SetMaxValue(static_cast<float>(count));
        bar->SetValue(static_cast<float>(claimed));
    }
    return claimed;
}

void VictoryPopup::OnClaim() {
    ClaimRewards.Invoke(_resultScore);
}

void VictoryPopup::OnClaimX2Rewards() {
    ClaimX2Rewards.Invoke(_resultScore);
    // The same rewards are credited again: the counts show what the player now has from this level.
    for (const RewardForType& entry : _rewardForTypes)
        if (Reward* counter = entry.reward.Get())
            counter->SetCount(counter->Count() * 2);
}

void VictoryPopup::ProgressBarSound() {
    ProgressBar* bar = _progressBar.Get();
    // IntValue truncates, so a bar still at its initial 0.5 reads 0 and stays silent, as it does
    // when no reward was reached.
    if (_progressBarAudio && bar && bar->IntValue() > 0)
        _progressBarAudio->Play();
}

void VictoryPopup::Restart() {
    Game::Management::LevelManager::SetIsRestarted(true);
}

}  // namespace Korvel::UI::Popup
