/*
 * Polls the screen in each late update and rebuilds the display only when its orientation or
 * insets differ from the last ones applied. Portrait is never computed: the constructor records
 * the placements of the columns and their items, so it has to run while they still stand as built,
 * and going back to portrait replays the record. Landscape is computed from the columns' pitches
 * and sizes, with pixel insets divided by the canvas scale. FreeArea then measures the placed
 * columns in pixels, so its answer is only as current as the last layout.
 */
#include "ui/widgets/HudLayout.h"

#include "engine/objects/GameObject.h"
#include "engine/render/Graphics.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "ui/widgets/BottomPanelOffset.h"

#include <algorithm>

namespace Korvel::UI::Widgets {

namespace {

// The gap between the display and the board, in canvas units.
constexpr float BOARD_GAP = 24;
// The distance of the side columns from the window's edges, in canvas units.
constexpr float SIDE_MARGIN = 40;

Engine::SafeAreaInsets Insets() {
    const Engine::Graphics* graphics = Engine::Graphics::TryCurrent();
    return graphics ? graphics->GetScreen().Insets() : Engine::SafeAreaInsets{};
}

Engine::Vector2 ScreenSize() {
    const Engine::Graphics* graphics = Engine::Graphics::TryCurrent();
    if (!graphics)
        return {0, 0};
    return {static_cast<float>(graphics->GetScreen().Width()),
            static_cast<float>(graphics->GetScreen().Height())};
}

}  // namespace

// Corner 0 is taken as the lower left and corner 2 as the upper right, so the result fits an
// element that isn't rotated.
Engine::Rect HudLayout::PixelRect(const Engine::RectTransform& transform) {
    const auto corners = transform.GetWorldCorners();
    return {corners[0].x, corners[0].y, corners[2].x - corners[0].x, corners[2].y - corners[0].y};
}

HudLayout::HudLayout(Engine::Canvas& canvas, Column chips, Column controls, BottomPanelOffset& bottomPanel,
                     std::vector<Engine::Component*> portraitOnly)
    : _canvas(&canvas),
      _chips(chips),
      _controls(controls),
      _bottomPanel(bottomPanel),
      _portraitOnly(std::move(portraitOnly)) {
    for (const Column* column : {&_chips, &_controls}) {
        _portrait.emplace_back(column->column, Of(*column->column));
        for (Engine::RectTransform* item : column->items)
            _portrait.emplace_back(item, Of(*item));
    }
}

HudLayout::Placement HudLayout::Of(const Engine::RectTransform& transform) {
    return {transform.AnchorMin(), transform.AnchorMax(), transform.Pivot(), transform.AnchoredPosition(),
            transform.SizeDelta()};
}

void HudLayout::Place(Engine::RectTransform& transform, const Placement& placement) {
    transform.Configure(placement.anchorMin, placement.anchorMax, placement.pivot, placement.position,
                        placement.size);
}

void HudLayout::LateUpdate() {
    Apply();
}

void HudLayout::Apply() {
    const Engine::Vector2 screen = ScreenSize();
    if (screen.x <= 0 || screen.y <= 0)
        return;
    const bool landscape = IsLandscape(screen);
    const Engine::SafeAreaInsets insets = Insets();
    // An empty _landscape equals neither true nor false, so the first call with a real screen
    // always lays out.
    if (_landscape == landscape && _insets == insets)
        return;
    // Stored first, as LayOut reads _insets and a LaidOut listener may ask for Landscape or
    // FreeArea.
    _landscape = landscape;
    _insets = insets;
    LayOut(landscape);
}

void HudLayout::LayOut(bool landscape) {
    Engine::Canvas* canvas = _canvas.Get();
    if (!canvas)
        return;
    canvas->SetScaleMode(Engine::CanvasScaleMode::Expand);
    canvas->SetReferenceResolution(landscape ? LANDSCAPE_REFERENCE : PORTRAIT_REFERENCE);
    for (Engine::Component* component : _portraitOnly)
        component->SetEnabled(!landscape);
    if (!landscape) {
        for (auto& [transform, placement] : _portrait) {
            Place(*transform, placement);
            transform->SetLocalScale({1, 1, 1});
        }
        // Comes after the restore, which has just put back the panel's position from construction.
        _bottomPanel.Reapply();
    } else {
        // The chips on the left, the controls on the right, each column centred on the safe area's
        // height, clear of the side insets.
        canvas->RefreshLayout();
        const float scale = canvas->ScaleFactor() > 0 ? canvas->ScaleFactor() : 1;
        // Half the difference leads from the window's centre to the safe area's: 60 pixels at the
        // bottom, none at the top and a scale of 2 give 15 units up.
        const float y = (_insets.bottom - _insets.top) / 2 / scale;
        // The anchor doubles as the pivot, so x is measured to the column's outer edge. Items
        // spread about the column's centre, the first on top: four at a pitch of 212 stand at 318,
        // 106, -106 and -318.
        const auto column = [y](const Column& parts, Engine::Vector2 anchor, float x) {
            Place(*parts.column, {anchor, anchor, anchor, {x, y}, parts.landscapeSize});
            parts.column->SetLocalScale({1, 1, 1});
            for (std::size_t i = 0; i < parts.items.size(); ++i)
                Place(*parts.items[i],
                      {{0.5f, 0.5f},
                       {0.5f, 0.5f},
                       {0.5f, 0.5f},
                       {0, parts.itemPitch *
                               (static_cast<float>(parts.items.size() - 1) / 2 - static_cast<float>(i))},
                       parts.items[i]->SizeDelta()});
        };
        column(_chips, {0, 0.5f}, SIDE_MARGIN + _insets.left / scale);
        column(_controls, {1, 0.5f}, -SIDE_MARGIN - _insets.right / scale);
    }
    canvas->RefreshLayout();
    LaidOut.Invoke(landscape);
}

std::optional<Engine::Rect> HudLayout::FreeArea(std::optional<Engine::Rect> banner) const {
    const Engine::Vector2 screen = ScreenSize();
    const Engine::Canvas* canvas = _canvas.Get();
    if (!canvas || !_landscape || screen.x <= 0 || screen.y <= 0)
        return std::nullopt;
    const float gap = BOARD_GAP * canvas->ScaleFactor();
    const Engine::Rect chips = PixelRect(*_chips.column);
    const Engine::Rect controls = PixelRect(*_controls.column);
    float left = 0, right = screen.x, bottom = 0, top = screen.y;
    // At 1920 x 1080, scale 1 and no insets, chips 310 wide end at 350 and controls 220 wide begin
    // at 1660, which leaves 374 to 1636.
    if (*_landscape) {
        left = chips.Max().x + gap;
        right = controls.x - gap;
    } else {
        top = chips.y - gap;
        bottom = controls.Max().y + gap;
    }
    // A banner counts as top or bottom by the half its centre is in, and it can only shrink the
    // area.
    if (banner && banner->Center().y > screen.y / 2)
        top = std::min(top, banner->y - gap);
    else if (banner)
        bottom = std::max(bottom, banner->Max().y + gap);
    if (right <= left || top <= bottom)
        return std::nullopt;
    return Engine::Rect{left / screen.x, bottom / screen.y, (right - left) / screen.x,
                        (top - bottom) / screen.y};
}

}  // namespace Korvel::UI::Widgets
