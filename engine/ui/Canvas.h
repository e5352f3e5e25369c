#pragma once

#include "engine/math/Vector2.h"
#include "engine/objects/Component.h"
#include "engine/render/IDrawable.h"

namespace Korvel::Engine {

class RectTransform;

// ConstantPixelSize: one pixel per UI unit. ScaleWithScreenSize: see MatchWidthOrHeight. Expand: the
// smaller of the width and height ratios, so the whole reference layout fits on any screen and the
// canvas reaches past it on the other axis.
enum class CanvasScaleMode { ConstantPixelSize, ScaleWithScreenSize, Expand };

// The root of a screen-space overlay UI, on an object with a RectTransform. It covers the screen: its
// rectangle is the screen's size in UI units and its scale turns UI units into pixels. With
// ScaleWithScreenSize (the default) a layout made for the reference resolution keeps its proportions on
// any screen: the scale is the screen's width or height over the reference's, or between the two by
// MatchWidthOrHeight (0 width, 1 height, blended logarithmically). Its elements draw over the world in
// hierarchy order; canvases with a higher sorting order draw over those with a lower one.
//
// The layout is refreshed when the canvas wakes and in the LateUpdate of a frame in which the screen's size
// or the scale changed, so a resized screen re-places every element before the frame is drawn. Between
// those an element is re-placed, with its descendants, by its own setters.
class Canvas : public Component, public IDrawable {
public:
    static constexpr Vector2 DEFAULT_REFERENCE_RESOLUTION{1080, 1920};

    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    CanvasScaleMode ScaleMode() const { return _scaleMode; }
    void SetScaleMode(CanvasScaleMode mode) { _scaleMode = mode; }
    Vector2 ReferenceResolution() const { return _referenceResolution; }
    void SetReferenceResolution(Vector2 resolution) { _referenceResolution = resolution; }
    float MatchWidthOrHeight() const { return _matchWidthOrHeight; }
    void SetMatchWidthOrHeight(float match) { _matchWidthOrHeight = match; }

    // Pixels per UI unit for the current screen.
    float ScaleFactor() const;
    // Fits the canvas to the screen and re-places every element under it.
    void RefreshLayout();
    // The canvas's rectangle transform; null when the object was made with a plain one.
    RectTransform* GetRectTransform() const;

    void BeginScope(RenderFrame& frame) override;
    void EndScope(RenderFrame& frame) override;

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    int _sortingOrder = 0;
    CanvasScaleMode _scaleMode = CanvasScaleMode::ScaleWithScreenSize;
    Vector2 _referenceResolution = DEFAULT_REFERENCE_RESOLUTION;
    float _matchWidthOrHeight = 0;
    // The screen and scale of the last refresh.
    Vector2 _laidOutScreen{-1, -1};
    float _laidOutScale = 0;
};

}  // namespace Korvel::Engine
