/*
 * Reads the bomb every frame but touches the label only for a new whole second: 2.9 and 2.1 both
 * give 3.
 */
#include "app/BombCountdownLabel.h"

#include "engine/render/TextRenderer.h"
#include "engine/text/Format.h"
#include "game/features/Bomb.h"

#include <algorithm>
#include <cmath>

namespace Korvel::App {

void BombCountdownLabel::LateUpdate() {
    const int seconds = static_cast<int>(std::ceil(std::max(_bomb.CurrentTime(), 0.0f)));
    if (seconds == _shown)
        return;
    _shown = seconds;
    _label.SetText(Engine::Format("{0}", seconds));
}

}  // namespace Korvel::App
