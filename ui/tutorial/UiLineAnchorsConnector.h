#pragma once

#include "engine/objects/Component.h"
#include "engine/objects/ObjectRef.h"
#include "ui/tutorial/Anchor.h"

#include <vector>

namespace Korvel::UI::Tutorial {

class UiLine;

// Draws lines from a centre anchor to other anchors (a frame joining two tiles of a pair). It follows
// the anchors every frame, so a line to a tile that slides keeps pointing at it.
class UiLineAnchorsConnector : public Engine::Component {
public:
    UiLineAnchorsConnector(UiLine& line, Anchor* centerAnchor, std::vector<Engine::ObjectRef<Anchor>> anchors)
        : _line(line), _centerAnchor(centerAnchor), _anchors(std::move(anchors)) {}

protected:
    void Awake() override;
    // After the world has moved for the frame.
    void LateUpdate() override;

private:
    void MoveToCenter();
    Engine::Vector2 LocalPoint(const Anchor& anchor) const;

    Engine::ObjectRef<UiLine> _line;
    Engine::ObjectRef<Anchor> _centerAnchor;
    std::vector<Engine::ObjectRef<Anchor>> _anchors;
};

}  // namespace Korvel::UI::Tutorial
