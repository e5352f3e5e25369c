/*
 * Restarts the picture's fill at 0 and tweens it to 1, linking the tween to this component.
 */
#include "ui/widgets/FillingTile.h"

#include "engine/tweens/IFillTarget.h"
#include "engine/tweens/Tweens.h"

namespace Korvel::UI::Widgets {

void FillingTile::StartFilling() {
    if (!_image)
        return;
    _image->SetFill(0);
    Engine::Tweens::Fill(*_image, 1, _duration).SetEase(_ease).SetLink(*this);
}

}  // namespace Korvel::UI::Widgets
