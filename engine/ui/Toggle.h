#pragma once

#include "engine/objects/ObjectRef.h"
#include "engine/signals/Event.h"
#include "engine/ui/Button.h"

namespace Korvel::Engine {

class Graphic;

// An on/off control: a primary click on it flips IsOn and raises ValueChanged with the new state. The
// optional graphic (a check mark, on a child object) has its object switched on while it is on.
class Toggle : public Button {
public:
    bool IsOn() const { return _isOn; }
    // Raises ValueChanged when the state changes.
    void SetIsOn(bool isOn);
    void SetIsOnWithoutNotify(bool isOn);
    Graphic* GetGraphic() const { return _graphic.Get(); }
    void SetGraphic(Graphic* graphic);

    void OnPointerClick(const PointerEventData& event) override;

    Event<bool> ValueChanged;

protected:
    void Awake() override;

private:
    void ShowState();

    bool _isOn = false;
    ObjectRef<Graphic> _graphic;
};

}  // namespace Korvel::Engine
