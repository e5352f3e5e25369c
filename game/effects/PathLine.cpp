/*
 * Puts the path's points on the line and an optional glow, clears their alpha, and starts matching
 * fades on both. Without a line nothing starts, not even the glow.
 */
#include "game/effects/PathLine.h"

#include "engine/objects/GameObject.h"
#include "engine/render/LineRenderer.h"
#include "engine/tweens/Tweens.h"

#include <vector>

namespace Korvel::Game::Effects {

Engine::LineRenderer* PathLine::Line() {
    if (!_line)
        _line = GameObject().GetComponent<Engine::LineRenderer>();
    return _line;
}

Engine::Tween PathLine::Show(std::span<const Engine::Vector3> points) {
    Engine::LineRenderer* line = Line();
    if (!line)
        return {};
    line->SetPositions(std::vector<Engine::Vector3>(points.begin(), points.end()));
    line->SetColor(line->GetColor().WithAlpha(0));
    if (_glow) {
        _glow->SetPositions(line->Positions());
        _glow->SetColor(_glow->GetColor().WithAlpha(0));
        // The caller receives only the line's tween, so the glow's is linked to this object here.
        Engine::Tweens::Fade(*_glow, _glowAlpha, _animationDuration)
            .SetEase(_ease)
            .SetLoops(2, Engine::LoopType::Yoyo)
            .SetLink(GameObject());
    }
    // Two yoyo loops of 0.25 s make one flash: up to full alpha, then back to 0, half a second in
    // all.
    return Engine::Tweens::Fade(*line, 1, _animationDuration)
        .SetEase(_ease)
        .SetLoops(2, Engine::LoopType::Yoyo);
}

}  // namespace Korvel::Game::Effects
