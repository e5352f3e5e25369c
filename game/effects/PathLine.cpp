#include "game/effects/PathLine.h"

#include "engine/objects/GameObject.h"
#include "engine/tweens/Tweens.h"
#include "game/effects/IPathLineRenderer.h"

namespace Korvel::Game::Effects {

IPathLineRenderer* PathLine::Line() {
    if (!_line)
        _line = GameObject().GetComponent<IPathLineRenderer>();
    return _line;
}

Engine::Tween PathLine::Show(std::span<const Engine::Vector3> points) {
    IPathLineRenderer* line = Line();
    if (!line)
        return {};
    line->SetPoints(points);
    line->SetColor(line->GetColor().WithAlpha(0));
    return Engine::Tweens::Fade(*line, 1, _animationDuration)
        .SetEase(_ease)
        .SetLoops(2, Engine::LoopType::Yoyo);
}

}  // namespace Korvel::Game::Effects
