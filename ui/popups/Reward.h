#pragma once

#include "engine/math/Color.h"
#include "engine/objects/Component.h"
#include "engine/objects/ObjectRef.h"

#include <cstdint>
#include <string>

namespace Korvel::Engine {
class Text;
}

namespace Korvel::UI::Popup {

// A reward marker of the victory popup: the reward's icon, lit when the result reached the reward, and
// a count (the markers that count earned rewards per type). Not the level's reward asset of the same
// name, which it shows. Icons are emoji, drawn by a text label with the colour emoji font.
class Reward : public Engine::Component {
public:
    static constexpr Engine::Color ACTIVE_COLOR{1, 1, 1, 1};
    static constexpr Engine::Color NOT_ACTIVE_COLOR{1, 1, 1, 0.5f};

    explicit Reward(Engine::Text* image = nullptr, Engine::Text* text = nullptr,
                    Engine::Color activeColor = ACTIVE_COLOR,
                    Engine::Color notActiveColor = NOT_ACTIVE_COLOR);

    // Empty without an image.
    std::string Icon() const;
    void SetIcon(std::string_view icon);
    bool IsClaimed() const { return _isClaimed; }
    // Tints the image with the active or the inactive colour.
    void SetIsClaimed(bool claimed);
    std::int32_t Count() const { return _count; }
    void SetCount(std::int32_t count);

private:
    Engine::ObjectRef<Engine::Text> _image;
    Engine::ObjectRef<Engine::Text> _text;
    bool _isClaimed = false;
    Engine::Color _activeColor;
    Engine::Color _notActiveColor;
    std::int32_t _count = 0;
};

}  // namespace Korvel::UI::Popup
