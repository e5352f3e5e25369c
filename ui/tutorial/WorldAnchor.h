#pragma once

#include "engine/objects/ObjectRef.h"
#include "ui/tutorial/Anchor.h"

namespace Korvel::Engine {
class CameraComponent;
}

namespace Korvel::UI::Tutorial {

// An anchor on an object of the game world (a tile), seen through the world's camera; it follows the
// object wherever it moves.
class WorldAnchor : public Anchor {
public:
    explicit WorldAnchor(Engine::CameraComponent* camera = nullptr) : _camera(camera) {}

    void SetCamera(Engine::CameraComponent* camera) { _camera = camera; }

    // (0, 0) without a camera.
    Engine::Vector2 Position() const override;
    // The smallest component of the object's world scale.
    float Scale() const override;

private:
    Engine::ObjectRef<Engine::CameraComponent> _camera;
};

}  // namespace Korvel::UI::Tutorial
