/*
 * Builds a demonstration scene in code: first a world with tappable cards, a flashing path, flying
 * stars and a rising score, then a canvas with a title, a button and an animated popup. Looping
 * tweens are started during the build. DemoCard answers taps in the world; DemoController, added
 * last because it takes pointers to the finished widgets, links the popup's buttons, progress bar
 * and toggle. Its Awake subscribes and sets the toggle text, Start opens the popup and Update
 * refreshes the percentage.
 */
#include "engine/ui/ToolkitDemo.h"

#include "engine/input/BoxCollider2D.h"
#include "engine/input/IPointerClickHandler.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/ObjectRef.h"
#include "engine/render/CameraComponent.h"
#include "engine/render/Graphics.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ShapeRasterizer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/scenes/Scene.h"
#include "engine/signals/Connection.h"
#include "engine/text/Format.h"
#include "engine/tweens/Sequence.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/AnimationPlayer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiImage.h"

#include <cmath>
#include <vector>

namespace Korvel::Engine {

namespace {

constexpr float CELL = 1.35f;   // world units between card centres
constexpr float GRID_Y = 1.6f;  // centre of the card grid
constexpr int COLUMNS = 4, ROWS = 3;
constexpr Color INK = Color::FromHex(0x2B2D42);
constexpr Color GOLD = Color::FromHex(0xFFD100);

// Row 0 is the top row and the columns are centred on x 0: cell (0, 0) lies at x -1.5 * 1.35 =
// -2.025 and y 1.6 + 1.35 = 2.95. Indexes may leave the grid; row -1 gives y 4.3, which the path
// line uses.
Vector3 Cell(int column, int row) {
    return {(column - (COLUMNS - 1) / 2.0f) * CELL, GRID_Y + ((ROWS - 1) / 2.0f - row) * CELL, 0};
}

RectTransform& Ui(const char* name, Engine::Transform& parent, Vector2 anchorMin, Vector2 anchorMax,
                  Vector2 pivot, Vector2 position, Vector2 size) {
    GameObject& object = GameObject::Create<RectTransform>(name, &parent);
    // The cast holds because the object was created with a RectTransform. It already has its
    // parent here, so Configure can resolve the anchors against the parent's rectangle.
    auto& rect = static_cast<RectTransform&>(object.Transform());
    rect.Configure(anchorMin, anchorMax, pivot, position, size);
    return rect;
}

Text& Label(RectTransform& rect, const char* text, int size, Color color, HorizontalAlignment horizontal,
            const char* font = "DejaVuSans-Bold") {
    auto& label = rect.GameObject().AddComponent<Text>();
    label.SetText(text);
    label.SetFontSize(size);
    label.SetColor(color);
    label.SetFont(font);
    label.SetAlignment(horizontal, VerticalAlignment::Middle);
    // Labels take no pointer hits, so a press on a button's caption can reach the image beneath
    // it.
    label.SetRaycastTarget(false);
    return label;
}

// A card that pulses and toggles its highlight when tapped with the primary button.
class DemoCard : public Component, public IPointerClickHandler {
public:
    explicit DemoCard(Engine::GameObject& highlight) : _highlight(highlight) {}

    void OnPointerClick(const PointerEventData& event) override {
        if (!event.IsPrimary())
            return;
        if (Engine::GameObject* highlight = _highlight.Get())
            highlight->SetActive(!highlight->ActiveSelf());
        // A tap during the 0.3 seconds of a running pulse still flips the highlight, but starts no
        // second sequence that would drive the same scale.
        if (_pulse.IsActive())
            return;
        _pulse = Sequence::Create()
                     .Append(Tweens::Scale(Transform(), 0.88f, 0.1f).SetEase(Ease::OutQuad))
                     .Append(Tweens::Scale(Transform(), 1, 0.2f).SetEase(Ease::OutBack));
    }

private:
    ObjectRef<Engine::GameObject> _highlight;
    Tween _pulse;
};

// Wires the popup: its clips play from the buttons, the bar's percentage follows the fill and the
// toggle names its state.
class DemoController : public Component {
public:
    // Borrowed pointers; all must be set and outlive the controller, since they are used without a
    // null test.
    struct Parts {
        AnimationPlayer* popup = nullptr;
        UiImage* fill = nullptr;
        Text* percent = nullptr;
        Toggle* toggle = nullptr;
        Text* toggleLabel = nullptr;
        Button* show = nullptr;
        Button* close = nullptr;
    };
    explicit DemoController(Parts parts) : _parts(parts) {}

protected:
    void Awake() override {
        _connections.push_back(
            _parts.show->Click.AddListener([this](const PointerEventData&) { Play("show"); }));
        _connections.push_back(
            _parts.close->Click.AddListener([this](const PointerEventData&) { Play("close"); }));
        _connections.push_back(_parts.toggle->ValueChanged.AddListener([this](bool on) { ShowToggle(on); }));
        for (Button* button : {_parts.show, _parts.close}) {
            // The handler captures a reference to the transform itself, so it does not depend on
            // the loop variable button.
            Engine::Transform& transform = button->Transform();
            _connections.push_back(button->PointerDown.AddListener([&transform](const PointerEventData&) {
                Sequence::Create()
                    .Append(Tweens::Scale(transform, 0.95f, 0.08f))
                    .Append(Tweens::Scale(transform, 1, 0.12f));
            }));
        }
        // The toggle was switched on before this listener existed, so the label gets its first
        // text here.
        ShowToggle(_parts.toggle->IsOn());
    }
    void Start() override { Play("show"); }
    void Update() override {
        // The fill is moved by a tween, so its amount is polled each frame; 0.154 shows as 15%.
        _parts.percent->SetText(
            Format("{0}%", static_cast<int>(std::round(_parts.fill->FillAmount() * 100))));
    }

private:
    void Play(const char* clip) { _parts.popup->Play(clip); }
    void ShowToggle(bool on) { _parts.toggleLabel->SetText(on ? "Sound: on" : "Sound: off"); }

    Parts _parts;
    std::vector<Connection> _connections;
};

void BuildWorld(Scene& scene, Graphics& graphics) {
    GameObject& cameraObject = scene.CreateGameObject("Main Camera");
    cameraObject.Transform().SetPosition({0, 0, -10});
    auto& camera = cameraObject.AddComponent<CameraComponent>();
    camera.SetOrthographicSize(6);
    camera.SetBackgroundColor(Color::FromHex(0x1B1F3B));
    ProceduralSprites& shapes = graphics.Sprites();

    // One gradient stretched well past the view, whatever the window's aspect.
    auto& background = scene.CreateGameObject("Background").AddComponent<SpriteRenderer>();
    background.SetSprite(shapes.Gradient({{64, 256}, Color::FromHex(0x2B3A67), Color::FromHex(0x6B2A6E)}));
    background.SetSortingLayer(-10);
    // The divisors are the sprite's 64 by 256 pixels over 100, so the scales of 62.5 and about
    // 5.08 stretch it to 40 by 13 world units.
    background.Transform().SetLocalScale({40 / 0.64f, 13 / 2.56f, 1});

    const RoundedRectStyle face{{115, 115},
                                18,
                                Color::FromHex(0xFFFFFF),
                                Color::FromHex(0xE3E7F3),
                                Color(0, 0, 0, 0.08f),
                                1.5f,
                                Color(0, 0, 0, 0.45f),
                                8,
                                {0, 5}};
    // Only the colours change; size, radius, blur and offset stay those of the face, so the
    // highlight lines up with the card.
    RoundedRectStyle glow = face;
    glow.top = glow.bottom = Color(1, 0.82f, 0, 0.55f);
    glow.border = glow.shadow = Color::Clear();
    // One icon per cell, row by row: column 3 of row 1 reads index 1 * 4 + 3 = 7. The list must
    // grow with COLUMNS and ROWS, or the index runs past its end.
    const char* icons[] = {"🍎", "🐱", "🚀", "🍋", "🌸", "⭐", "🐱", "🍋", "🚀", "🍎", "⭐", "🌸"};
    for (int row = 0; row < ROWS; ++row) {
        for (int column = 0; column < COLUMNS; ++column) {
            GameObject& card = scene.CreateGameObject(Format("Card {0}-{1}", column, row));
            card.Transform().SetPosition(Cell(column, row));
            card.AddComponent<SpriteRenderer>().SetSprite(shapes.RoundedRect(face));
            // Matches the 115-pixel face at 100 pixels per unit and leaves a gap of 0.2 between
            // neighbouring cards, whose centres are 1.35 apart.
            card.AddComponent<BoxCollider2D>().SetSize({1.15f, 1.15f});
            GameObject& icon = GameObject::Create("Icon", &card.Transform());
            auto& iconSprite = icon.AddComponent<SpriteRenderer>();
            iconSprite.SetSprite(Sprite(graphics.Fonts().EmojiTexture(icons[row * COLUMNS + column], 76)));
            iconSprite.SetSortingOrder(2);
            GameObject& highlight = GameObject::Create("Highlight", &card.Transform());
            auto& highlightSprite = highlight.AddComponent<SpriteRenderer>();
            highlightSprite.SetSprite(shapes.RoundedRect(glow));
            // Below the icon's order of 2, so the glow covers the card face but not the icon,
            // although it is created later.
            highlightSprite.SetSortingOrder(1);
            highlight.SetActive(row == 0 && column == 0);
            card.AddComponent<DemoCard>(highlight);
        }
    }

    // A connection around the top of the grid, two turns through the margin, flashing.
    const std::vector<Vector3> path{Cell(0, 0), Cell(0, -1), Cell(3, -1), Cell(3, 0)};
    auto& line = scene.CreateGameObject("Path Line").AddComponent<LineRenderer>();
    line.SetPositions(path);
    line.SetWidth(0.12f);
    line.SetColor(Color(1, 0.82f, 0.1f, 0.95f));
    line.SetSortingLayer(1);
    // Swings between the alpha 0.95 set above and 0.35, taking 0.9 seconds each way.
    Tweens::Fade(line, 0.35f, 0.9f).SetLoops(-1, LoopType::Yoyo).SetEase(Ease::InOutSine);

    // Stars flying along the path, turning and breathing.
    const Sprite star = shapes.Star({64}, 64 / 0.55f);
    for (int i = 0; i < 5; ++i) {
        GameObject& object = scene.CreateGameObject(Format("Star {0}", i));
        object.Transform().SetPosition(path[0]);
        auto& sprite = object.AddComponent<SpriteRenderer>();
        sprite.SetSprite(star);
        sprite.SetSortingLayer(2);
        Sequence flight = Sequence::Create();
        // The star already stands on point 0, so the legs start at 1. Each takes 0.5 seconds
        // whatever its length, so the 4.05-unit middle leg is flown three times as fast as the
        // 1.35-unit ones. The delay below spaces the stars 0.22 seconds apart.
        for (std::size_t leg = 1; leg < path.size(); ++leg)
            flight.Append(Tweens::Move(object.Transform(), path[leg], 0.5f).SetEase(Ease::Linear));
        flight.AppendInterval(0.6f).SetLoops(-1).SetDelay(i * 0.22f);
        Tweens::Rotate(object.Transform(), {0, 0, 180}, 0.8f).SetLoops(-1, LoopType::Yoyo);
        Tweens::Scale(object.Transform(), 1.35f, 0.45f).SetLoops(-1, LoopType::Yoyo).SetEase(Ease::InOutSine);
    }

    // A world label drifting up from a card.
    GameObject& score = scene.CreateGameObject("Score Label");
    score.Transform().SetPosition(Cell(3, 0) + Vector3(0, 0.2f, 0));
    auto& label = score.AddComponent<TextRenderer>();
    label.SetText("+4");
    label.SetFontSize(56);
    label.SetPixelsPerUnit(90);
    label.SetColor(GOLD);
    label.SetSortingLayer(3);
    // The label rises from 0.2 to 0.9 above the card's centre while Join fades it over the same
    // 1.2 seconds. It has no parent, so the world coordinates from Cell also serve as local ones.
    Sequence::Create()
        .Append(Tweens::MoveLocal(score.Transform(), Cell(3, 0) + Vector3(0, 0.9f, 0), 1.2f)
                    .SetEase(Ease::OutCubic))
        .Join(Tweens::Fade(label, 0, 1.2f).SetEase(Ease::InQuad))
        .AppendInterval(0.4f)
        .SetLoops(-1);
}

Sprite RoundedPanel(Graphics& graphics, Vector2Int size, float radius, Color top, Color bottom, bool shadow) {
    RoundedRectStyle style{size, radius, top, bottom, Color::Clear(), 0, Color::Clear(), 0, {}};
    // Without a shadow the style keeps its clear colour, zero blur and zero offset.
    if (shadow) {
        style.shadow = Color(0, 0, 0, 0.4f);
        style.shadowBlur = 14;
        style.shadowOffset = {0, 8};
    }
    return graphics.Sprites().RoundedRect(style);
}

void BuildUi(Scene& scene, Graphics& graphics) {
    GameObject& canvasObject = scene.CreateGameObject<RectTransform>("Canvas");
    canvasObject.AddComponent<Canvas>().SetScaleMode(CanvasScaleMode::Expand);
    Engine::Transform& root = canvasObject.Transform();

    // Anchors (0, 1) and (1, 1) stretch the box along the canvas's top edge, so a width of 0 adds
    // nothing to the full width. The pivot is on the box's top edge, so y -36 leaves 36 units
    // above it.
    Label(Ui("Title", root, {0, 1}, {1, 1}, {0.5f, 1}, {0, -36}, {0, 110}), "✨ Toolkit demo", 76,
          Color::White(), HorizontalAlignment::Center);
    Label(Ui("Hint", root, {0, 1}, {1, 1}, {0.5f, 1}, {0, -140}, {0, 56}), "Tap a card", 40,
          Color(1, 1, 1, 0.7f), HorizontalAlignment::Center, "DejaVuSans");

    RectTransform& showRect = Ui("Show Button", root, {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 30}, {460, 96});
    showRect.GameObject().AddComponent<UiImage>().SetSprite(
        RoundedPanel(graphics, {460, 96}, 48, Color::FromHex(0x6FA8FF), Color::FromHex(0x3C6FE0), true));
    auto& show = showRect.GameObject().AddComponent<Button>();
    // Anchors at opposite corners with a zero size delta make the caption fill the button.
    Label(Ui("Label", showRect, {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {}), "Show popup", 48, Color::White(),
          HorizontalAlignment::Center);

    // The popup, hidden until its show clip plays; made after the show button, so it draws over it.
    const RoundedRectStyle panelStyle{{200, 200},     44, Color::FromHex(0xFFFFFF), Color::FromHex(0xE9ECF6),
                                      Color::Clear(), 0,  Color(0, 0, 0, 0.45f),    16,
                                      {0, 10}};
    // The slice border takes in the shadow margin, the rounded corner and 4 more pixels, so
    // stretching the 200 by 200 panel to the popup's 940 by 700 does not distort the corners.
    const float panelBorder = float(ShapeRasterizer::ShadowMargin(panelStyle)) + panelStyle.cornerRadius + 4;
    RectTransform& popup = Ui("Popup", root, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -470}, {940, 700});
    auto& panel = popup.GameObject().AddComponent<UiImage>();
    panel.SetSprite(graphics.Sprites().RoundedRect(panelStyle));
    panel.SetType(ImageType::Sliced);
    panel.SetBorder({panelBorder, panelBorder, panelBorder, panelBorder});
    auto& group = popup.GameObject().AddComponent<CanvasGroup>();
    // Alpha 0 and the scale 0.85 below are also where the close clip ends, so the first show
    // starts from the same state as later ones.
    group.SetAlpha(0);
    popup.SetLocalScale({0.85f, 0.85f, 1});
    auto& clips = popup.GameObject().AddComponent<AnimationPlayer>();
    // The references name components on the popup's object, not locals, so the closures still work
    // after BuildUi returns. The clips below capture fade itself by copy, because it is a local.
    const auto fade = [&group](float to, float seconds) {
        return Tweens::Float([&group] { return group.Alpha(); }, [&group](float a) { group.SetAlpha(a); }, to,
                             seconds)
            .SetLink(group);
    };
    // A hidden popup lets taps through to what lies behind it.
    group.SetBlocksRaycasts(false);
    // A call builds a new sequence. The scale outlasts the fade, 0.35 against 0.25 seconds, and
    // the appended callback follows both, so the popup takes taps only once it is fully open.
    clips.AddClip("show", [&popup, &group, fade] {
        return Sequence::Create()
            .Append(fade(1, 0.25f))
            .Join(Tweens::Scale(popup, 1, 0.35f).SetEase(Ease::OutBack))
            .AppendCallback([&group] { group.SetBlocksRaycasts(true); });
    });
    // Taps are let through only after the 0.2 seconds of closing, so the popup still blocks them
    // while it fades.
    clips.AddClip("close", [&popup, &group, fade] {
        return Sequence::Create()
            .Append(fade(0, 0.2f))
            .Join(Tweens::Scale(popup, 0.85f, 0.2f).SetEase(Ease::InQuad))
            .AppendCallback([&group] { group.SetBlocksRaycasts(false); });
    });

    Label(Ui("Heading", popup, {0, 1}, {1, 1}, {0.5f, 1}, {0, -60}, {0, 90}), "Level complete!", 62, INK,
          HorizontalAlignment::Center);

    RectTransform& bar = Ui("Progress", popup, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -185}, {720, 60});
    bar.GameObject().AddComponent<UiImage>().SetSprite(
        RoundedPanel(graphics, {720, 60}, 30, Color::FromHex(0xCBD2E4), Color::FromHex(0xDCE1EE), false));
    // Stretched over the bar with a size delta of -12, the fill measures 720 - 12 = 708 by 60 - 12
    // = 48, the size of its sprite, and leaves a rim of 6 units.
    RectTransform& fillRect = Ui("Fill", bar, {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {-12, -12});
    auto& fill = fillRect.GameObject().AddComponent<UiImage>();
    fill.SetSprite(
        RoundedPanel(graphics, {708, 48}, 24, Color::FromHex(0x7CE37A), Color::FromHex(0x2FA84F), false));
    fill.SetType(ImageType::Filled);
    fill.SetFillMethod(FillMethod::Horizontal);
    fill.SetFillAmount(0.15f);
    Tweens::Fill(fill, 1, 2.4f).SetLoops(-1, LoopType::Yoyo).SetEase(Ease::InOutSine);
    // Starts empty because the controller's Update writes the percentage.
    Text& percent = Label(Ui("Percent", popup, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -255}, {720, 56}), "", 40,
                          INK, HorizontalAlignment::Center, "DejaVuSans");

    RectTransform& box =
        Ui("Sound Toggle", popup, {0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {-230, -370}, {84, 84});
    box.GameObject().AddComponent<UiImage>().SetSprite(
        RoundedPanel(graphics, {84, 84}, 20, Color::FromHex(0xCBD2E4), Color::FromHex(0xB8C0D6), false));
    RectTransform& check = Ui("Check", box, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {56, 56});
    auto& checkImage = check.GameObject().AddComponent<UiImage>();
    checkImage.SetSprite(
        RoundedPanel(graphics, {56, 56}, 14, Color::FromHex(0x7CE37A), Color::FromHex(0x2FA84F), false));
    // The click has to land on the box, whose object carries the toggle.
    checkImage.SetRaycastTarget(false);
    auto& toggle = box.GameObject().AddComponent<Toggle>();
    // With the toggle still off, this hides the check mark; switching it on in the next step shows
    // it again.
    toggle.SetGraphic(&checkImage);
    toggle.SetIsOn(true);
    // The left-middle pivot puts the text's left edge at x -160, 28 units right of the box, which
    // ends at -230 + 42 = -188. The shared y of -370 centres both on one line.
    Text& toggleLabel =
        Label(Ui("Sound Label", popup, {0.5f, 1}, {0.5f, 1}, {0, 0.5f}, {-160, -370}, {420, 80}), "", 44, INK,
              HorizontalAlignment::Left, "DejaVuSans");

    // The string is given in logical order; Text puts it in visual order when it is shown.
    Label(Ui("Arabic", popup, {0, 1}, {1, 1}, {0.5f, 1}, {0, -445}, {0, 80}), "مرحبا بالعالم", 52,
          Color::FromHex(0x6B2A6E), HorizontalAlignment::Center);

    RectTransform& closeRect =
        Ui("Close Button", popup, {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 44}, {380, 104});
    closeRect.GameObject().AddComponent<UiImage>().SetSprite(
        RoundedPanel(graphics, {380, 104}, 52, Color::FromHex(0xFFB347), Color::FromHex(0xF0782A), false));
    auto& close = closeRect.GameObject().AddComponent<Button>();
    Label(Ui("Label", closeRect, {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {}), "Close", 48, Color::White(),
          HorizontalAlignment::Center);

    // The values follow the order of the fields in Parts. The two Text and the two Button pointers
    // have the same types, so swapping either pair would still compile.
    canvasObject.AddComponent<DemoController>(
        DemoController::Parts{&clips, &fill, &percent, &toggle, &toggleLabel, &show, &close});
}

}  // namespace

void ToolkitDemo::Build(Scene& scene) {
    // Needs a current Graphics, since both halves draw their sprites from it.
    Graphics& graphics = Graphics::Current();
    BuildWorld(scene, graphics);
    BuildUi(scene, graphics);
}

}  // namespace Korvel::Engine
