/*
 * Builds the simulator's test ad and banner once, then redraws them each frame from the
 * simulator's state. Create makes the object that holds the component, Awake builds both parts
 * hidden and keeps pointers to the pieces that change, and Update copies the current state into
 * them. Control flows back in one place only: a tap on the close control calls the simulator's
 * Close, and the next Update shows the result. Update uses the kept pointers without a null check,
 * so Awake has to run first.
 */
#include "ads/simulator/SimulatorScreen.h"

#include "ads/simulator/VexaSimulator.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Object.h"
#include "engine/render/Graphics.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"

#include <cmath>

namespace Korvel::Ads {
namespace {

using Engine::Color;
using Engine::Vector2;

// The game's popup colours, so that a test ad reads as part of the same product.
constexpr Color BACKDROP{0.03f, 0.02f, 0.08f, 0.94f};
constexpr Color PANEL = Color::FromHex(0x2A2150);
constexpr Color ACCENT = Color::FromHex(0x5B3DF5);
constexpr Color TEXT = Color::FromHex(0xFFFFFF);
constexpr Color TEXT_SOFT = Color::FromHex(0xB9B4E0);
constexpr Color CLOSE_READY = Color::FromHex(0x2DB84F);
constexpr Color CLOSE_WAITING = Color::FromHex(0x5A5670);
constexpr Color BANNER = Color::FromHex(0xFFC35C);
constexpr Color BANNER_TEXT = Color::FromHex(0x3A3F5C);
constexpr const char* BOLD_FONT = "DejaVuSans-Bold";
// Used for both the element and its sprite, so the pill is not stretched.
constexpr Vector2 CLOSE_SIZE{300, 110};
constexpr int COUNTDOWN_SIZE = 150;
// Smaller than the countdown digits because it is used for words such as "Reward earned".
constexpr int DONE_SIZE = 80;

// Places a new child by anchors given as fractions of its parent. Where the anchors coincide, size
// is the extent itself; where they span a range, size is added to that range, so the default of
// zero fills it exactly. For example, anchors from 0.62 to 0.74 in the 1100-high panel give a
// label 132 high.
Engine::RectTransform& Element(Engine::Transform& parent, std::string name, Vector2 anchorMin,
                               Vector2 anchorMax, Vector2 position = {}, Vector2 size = {}) {
    Engine::GameObject& object = Engine::GameObject::Create<Engine::RectTransform>(std::move(name), &parent);
    // The cast holds because the object was created with a RectTransform as its transform.
    auto& rect = static_cast<Engine::RectTransform&>(object.Transform());
    rect.Configure(anchorMin, anchorMax, {0.5f, 0.5f}, position, size);
    return rect;
}

Engine::UiImage& Fill(Engine::RectTransform& element, Color color) {
    Engine::UiImage& image = element.GameObject().AddComponent<Engine::UiImage>();
    image.SetColor(color);
    return image;
}

Engine::Text& Label(Engine::RectTransform& element, int fontSize, Color color, bool bold = false) {
    Engine::Text& text = element.GameObject().AddComponent<Engine::Text>();
    text.SetFontSize(fontSize);
    text.SetColor(color);
    if (bold) {
        text.SetFont(BOLD_FONT);
    }
    text.SetAlignment(Engine::HorizontalAlignment::Center, Engine::VerticalAlignment::Middle);
    // Labels lie over the close control, and a label that took taps would keep them from the
    // button beneath.
    text.SetRaycastTarget(false);
    return text;
}

// A white pill tinted by the image colour, painted for its exact size.
Engine::UiImage& Pill(Engine::RectTransform& element, Vector2 size) {
    Engine::RoundedRectStyle style;
    style.size = {static_cast<int>(size.x), static_cast<int>(size.y)};
    // Half the height turns the ends into half circles: 55 for the 110-high close control.
    style.cornerRadius = size.y / 2;
    style.shadow = Color::Clear();
    Engine::UiImage& image = element.GameObject().AddComponent<Engine::UiImage>();
    image.SetSprite(Engine::Graphics::Current().Sprites().RoundedRect(style));
    return image;
}

}  // namespace

SimulatorScreen& SimulatorScreen::Create(VexaSimulator& simulator) {
    // The existing screen keeps the simulator it was made with; the argument is not used in that
    // case.
    if (auto* existing = Engine::Object::FindObjectOfType<SimulatorScreen>()) {
        return *existing;
    }
    Engine::GameObject& object = Engine::GameObject::Create<Engine::RectTransform>(OBJECT_NAME);
    Engine::Object::DontDestroyOnLoad(object);
    return object.AddComponent<SimulatorScreen>(simulator);
}

void SimulatorScreen::Awake() {
    auto& canvas = static_cast<Engine::RectTransform&>(GameObject().Transform());
    Engine::Canvas& layer = GameObject().AddComponent<Engine::Canvas>();
    layer.SetSortingOrder(SORTING_ORDER);
    // The whole test ad on any window, and a banner as high as the play screen's room for it.
    layer.SetScaleMode(Engine::CanvasScaleMode::Expand);
    BuildBanner(canvas);
    BuildAd(canvas);
}

void SimulatorScreen::BuildAd(Engine::RectTransform& canvas) {
    Engine::RectTransform& ad = Element(canvas, "Test Ad", {0, 0}, {1, 1});
    Fill(ad, BACKDROP);  // catches every tap meant for the game below
    _ad = &ad.GameObject();

    Engine::RectTransform& panel =
        Element(ad, "Test Ad Panel", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 40}, {900, 1100});
    Fill(panel, PANEL);
    // Anchored to the panel's top edge with its centre 90 below it, so the 180-high header ends
    // flush with that edge.
    Engine::RectTransform& header = Element(panel, "Test Ad Header", {0, 1}, {1, 1}, {0, -90}, {0, 180});
    Fill(header, ACCENT);
    _title = &Label(Element(header, "Test Ad Title", {0, 0}, {1, 1}), 64, TEXT, true);
    _placement = &Label(Element(panel, "Test Ad Placement", {0, 0.62f}, {1, 0.74f}), 40, TEXT_SOFT);
    _countdown =
        &Label(Element(panel, "Test Ad Countdown", {0, 0.3f}, {1, 0.6f}), COUNTDOWN_SIZE, TEXT, true);
    Label(Element(panel, "Test Ad Note", {0, 0.18f}, {1, 0.28f}), 34, TEXT_SOFT)
        .SetText("Desktop ads simulator: no real advertisement");

    // Centred 110 above the panel's bottom and 110 high, it spans 55 to 165, below the note, which
    // starts at 0.18 of 1100, or 198.
    Engine::RectTransform& close = Element(panel, CLOSE_NAME, {0.5f, 0}, {0.5f, 0}, {0, 110}, CLOSE_SIZE);
    _closeFace = &Pill(close, CLOSE_SIZE);
    _close = &close.GameObject().AddComponent<Engine::Button>();
    _closeLabel = &Label(Element(close, "Test Ad Close Label", {0, 0}, {1, 1}), 44, TEXT, true);
    // The answer of Close is dropped: if the simulator refuses, its state stays as it is and so
    // does the screen.
    _closeClick = _close->Click.AddListener([this](const Engine::PointerEventData&) { _simulator.Close(); });
    _ad->SetActive(false);
}

void SimulatorScreen::BuildBanner(Engine::RectTransform& canvas) {
    _bannerRect = &Element(canvas, BANNER_NAME, {0, 0}, {1, 0}, {0, BANNER_HEIGHT / 2}, {0, BANNER_HEIGHT});
    Fill(*_bannerRect, BANNER);
    _bannerLabel = &Label(Element(*_bannerRect, "Test Banner Label", {0, 0}, {1, 1}), 40, BANNER_TEXT, true);
    _banner = &_bannerRect->GameObject();
    _banner->SetActive(false);
}

void SimulatorScreen::Update() {
    ShowAd();
    ShowBanner();
}

void SimulatorScreen::ShowAd() {
    const auto& showing = _simulator.Showing();
    // The active flag is touched only when it differs, not on every frame.
    if (_ad->ActiveSelf() != showing.has_value()) {
        _ad->SetActive(showing.has_value());
    }
    if (!showing) {
        return;
    }
    const bool rewarded = showing->kind == VexaSimulator::AdKind::Rewarded;
    _title->SetText(rewarded ? "Rewarded video" : "Test ad");
    _placement->SetText(Engine::Format("Placement: {0}", showing->placement));
    // Rounded up, so 4.2 seconds left reads 5, and 0 appears only when no time is left.
    const int seconds = static_cast<int>(std::ceil(showing->secondsLeft));
    _countdown->SetFontSize(showing->played ? DONE_SIZE : COUNTDOWN_SIZE);
    _countdown->SetText(showing->played ? (rewarded ? "Reward earned" : "Ad over")
                                        : Engine::Format("{0}", seconds));
    // Three looks follow from two flags: not closable shows the wait, closable but not played
    // offers a skip, closable and played offers a plain close.
    _close->SetInteractable(showing->canClose);
    // A rewarded video closed before its end earns nothing: its control says so until then.
    if (!showing->canClose) {
        _closeFace->SetColor(CLOSE_WAITING);
        _closeLabel->SetText(Engine::Format("Close in {0}", seconds));
    } else if (!showing->played) {
        _closeFace->SetColor(ACCENT);
        _closeLabel->SetText("Skip");
    } else {
        _closeFace->SetColor(CLOSE_READY);
        _closeLabel->SetText("Close");
    }
}

void SimulatorScreen::ShowBanner() {
    const bool visible = _simulator.BannerVisible();
    if (_banner->ActiveSelf() != visible) {
        _banner->SetActive(visible);
    }
    if (!visible) {
        return;
    }
    // Any position other than Top, None included, puts the strip at the bottom.
    const bool top = _simulator.GetBannerPosition() == VexaSdk::BannerPosition::Top;
    const float y = top ? 1.0f : 0.0f;
    // Set again on each visible frame, so a new position takes effect while the banner is up. The
    // centre moves half the height inwards, -75 at the top and 75 at the bottom, which keeps the
    // whole strip on screen.
    _bannerRect->Configure({0, y}, {1, y}, {0.5f, 0.5f}, {0, (top ? -1 : 1) * BANNER_HEIGHT / 2},
                           {0, BANNER_HEIGHT});
    _bannerLabel->SetText(top ? "Test banner (top)" : "Test banner (bottom)");
}

}  // namespace Korvel::Ads
