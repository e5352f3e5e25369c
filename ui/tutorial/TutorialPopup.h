#pragma once

#include "engine/objects/Component.h"
#include "engine/objects/ObjectRef.h"
#include "engine/routines/Routine.h"
#include "engine/signals/Event.h"
#include "engine/ui/AnimationPlayer.h"
#include "game/features/ITutorialOverlay.h"
#include "ui/tutorial/Step.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Korvel::UI::Tutorial {

// The overlay the first-level tutorial drives: a sequence of numbered steps, each a clip of the overlay
// plus pointers moved onto anchors first, so that a hand can sit on a particular tile. Its controls
// call OnNext (go on) and SkipTutorial (skipped or ended). Without an animation player the steps still
// place their elements and raise their events, but report that nothing played.
class TutorialPopup : public Engine::Component, public Game::Features::ITutorialOverlay {
public:
    static constexpr const char* DEFAULT_SHOW_ANIMATION = "Tutorial_Show";
    static constexpr const char* DEFAULT_HIDE_ANIMATION = "Tutorial_Hide";

    enum class PlayMode { StopSameLayer, StopAll };

    Engine::Event<> Show;

    void SetAnimation(Engine::AnimationPlayer* animation) { _animation = animation; }
    void SetShowAnimationName(std::string name) { _showAnimationName = std::move(name); }
    void SetHideAnimationName(std::string name) { _hideAnimationName = std::move(name); }
    // Appends a step; the reference stays valid for the overlay's life.
    Step& AddStep(std::string animationName, std::vector<RectAndAnchor> rectAndAnchors = {});
    Step& GetStep(std::int32_t index) { return *_steps.at(static_cast<std::size_t>(index)); }
    // The step played last; null before the first.
    Step* CurrentStep() const { return _currentStep; }

    std::int32_t StepsCount() const override { return static_cast<std::int32_t>(_steps.size()); }
    // True when the clip started.
    bool PlayAnimation(std::string_view animationName, PlayMode playMode = PlayMode::StopSameLayer);
    bool TryShow() override;
    Engine::Routine ShowRoutine() override;
    bool TryHide();
    Engine::Routine HideRoutine();
    // Plays the hide clip and raises Skip, shown or not.
    void SkipTutorial();
    // Ends the current step, begins the next, places its elements and plays its clip.
    bool TryPlayStep(std::int32_t index);
    void PlayStep(std::int32_t index) override { TryPlayStep(index); }
    Engine::Routine PlayStepRoutine(std::int32_t index) override;
    // The step's clip length; 0 outside the steps, without a player or without such a clip.
    float GetStepDuration(std::int32_t index) const;
    void OnNext();

    Engine::Event<>& Skip() override { return _skip; }
    Engine::Event<>& Next() override { return _next; }
    Engine::Component& RoutineHost() override { return *this; }

private:
    Engine::ObjectRef<Engine::AnimationPlayer> _animation;
    std::string _showAnimationName = DEFAULT_SHOW_ANIMATION;
    std::string _hideAnimationName = DEFAULT_HIDE_ANIMATION;
    Engine::Event<> _skip;
    std::vector<std::unique_ptr<Step>> _steps;
    Step* _currentStep = nullptr;
    Engine::Event<> _next;
};

}  // namespace Korvel::UI::Tutorial
