#pragma once

namespace Korvel::Engine {

class Container;

// An object that may be injected through a base reference (a feature held as its interface, a component
// found in a scene). The container cannot see the Constructor of the dynamic type, so the object hands
// itself over. Implement it in every concrete class as
//     void InjectDependencies(Container& container) override { container.InjectConstructor(*this); }
// Container::Inject calls it; never call Container::Inject from it (that would dispatch back here).
class IInjectable {
public:
    virtual ~IInjectable() = default;
    virtual void InjectDependencies(Container& container) = 0;
};

}  // namespace Korvel::Engine
