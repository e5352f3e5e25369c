#pragma once

#include "engine/objects/Component.h"
#include "engine/objects/ObjectRef.h"
#include "engine/routines/Routine.h"
#include "engine/scenes/LoadSceneMode.h"

#include <functional>
#include <string>
#include <string_view>

namespace Korvel::Ads {
class AdsManager;
class AdsTimer;
}  // namespace Korvel::Ads

namespace Korvel::Game {

// The game's scene loader. A change by name through LoadSceneTransitionByName counts a play
// transition for the ad pacing and asks for an interstitial, then goes through the "Transition" scene;
// without the advertising singletons (none handed to Constructor) it goes through the transition scene
// without an interstitial.
class SceneLoader : public Engine::Component {
public:
    static constexpr const char* TRANSITION_SCENE = "Transition";

    using Progress = std::function<void(float)>;
    using Done = std::function<void()>;

    // The ad pacing and the ad manager of a run with ads; both null without.
    void Constructor(Ads::AdsTimer* adsTimer, Ads::AdsManager* adsManager);

    void LoadSceneByIndex(int index);
    void LoadSceneByName(std::string_view name);
    void LoadSceneTransitionByName(std::string_view name);
    // Loads asynchronously, reporting the progress at once and then whenever it moved by more than
    // 0.0001; done once the load is over. Both callbacks may be empty.
    Engine::Routine LoadSceneByIndexRoutine(int index, Engine::LoadSceneMode loadMode, Progress progress,
                                            Done done);
    // The same for the scene of that name (an unknown name is logged and loads nothing, then done).
    Engine::Routine LoadSceneByNameRoutine(std::string name, Engine::LoadSceneMode loadMode,
                                           Progress progress, Done done);

private:
    Engine::ObjectRef<Ads::AdsTimer> _adsTimer;
    Engine::ObjectRef<Ads::AdsManager> _adsManager;
};

}  // namespace Korvel::Game
