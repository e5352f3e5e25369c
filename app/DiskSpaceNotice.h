#pragma once

#include "engine/objects/Component.h"
#include "engine/world/World.h"

namespace Korvel::Engine {
class GameObject;
class RectTransform;
}  // namespace Korvel::Engine

namespace Korvel::App {

// Tells the player once a run that progress cannot be saved, when the stored settings have a write the
// file refused (a full disk). The values stay in memory and go to the file with a later write, so the
// play goes on; the notice shows for a few seconds over whichever scene is open.
class DiskSpaceNotice : public Engine::Component {
public:
    static constexpr const char* TERM = "disk_full";
    static constexpr double SHOWN_SECONDS = 6;

    explicit DiskSpaceNotice(Engine::GameObject& notice) : _notice(notice) {}

    // The notice's strip, its lower edge at bottom (a fraction of the canvas's height), hidden until
    // needed, and this component on the canvas.
    static void Build(Engine::RectTransform& canvas, float bottom);

protected:
    void Update() override;

private:
    Engine::GameObject& _notice;
    double _hideAt = -1;
    // Kept by the current world: told once a run.
    struct SharedState {
        bool _told = false;
    };
    static SharedState& Shared() { return Engine::World::Current().Get<SharedState>(); }
};

}  // namespace Korvel::App
