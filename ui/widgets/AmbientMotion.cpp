#include "ui/widgets/AmbientMotion.h"

#include "engine/loop/Time.h"
#include "ui/widgets/AmbientCovers.h"

namespace Korvel::UI::Widgets {

void AmbientMotion::Start() {
    _covers = AmbientCovers::Above(*this);
}

void AmbientMotion::Update() {
    if (_covers && _covers->Covered())
        return;
    Move(Engine::Time::DeltaTime());
}

}  // namespace Korvel::UI::Widgets
