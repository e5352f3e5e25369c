/*
 * Composes one full frame by hand in a draw list, without scene objects, and draws it with a fixed
 * camera into a software target. World items (tiles, icons, path, stars) are placed in units,
 * while backdrop, texts, bar and timer are placed in pixels from the top left; layer and order
 * keys stack them together. The frame is then written as a PNG and read back, so the pixel checks
 * at the end cover the file as well as the drawing.
 */
#include "engine/image/PngWriter.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/ProceduralSprites.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextLayout.h"
#include "engine/render/Texture.h"
#include "engine/sdl/SdlFontLoader.h"
#include "engine/sdl/SoftwareTarget.h"
#include "support/PngReader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>

namespace Korvel::Engine {
namespace {

// A game-like frame in the software target, saved as a PNG for a person to look at: gradient
// background, rounded tiles with shadows and emoji icons, a selected tile, the path line, stars,
// labels (one right-to-left), a filled bar and a radial timer.
TEST(RenderSmoke, GameFrameIsSavedAsPng) {
    const Vector2Int size{540, 960};
    auto target = SoftwareTarget::Create(size);
    ASSERT_NE(nullptr, target);
    const Camera camera(6, size);  // 80 pixels per unit
    const float ppu = camera.PixelsPerUnit();
    ProceduralSprites shapes;
    FontLibrary fonts{std::make_unique<SdlFontLoader>()};
    DrawList list;

    list.AddImage(shapes.Gradient({{64, 512}, Color::FromHex(0x2B3A67), Color::FromHex(0x5B2A6E)}),
                  Rect(0, 0, float(size.x), float(size.y)), Color::White(), {-10, 0});

    // At 80 pixels per unit the card is exactly one unit wide. The grid step of 1.1 units
    // therefore leaves a gap of 8 pixels between tiles.
    const RoundedRectStyle card{{80, 80},
                                14,
                                Color::FromHex(0xFFFFFF),
                                Color::FromHex(0xE4E8F2),
                                Color(0, 0, 0, 0.08f),
                                1.5f,
                                Color(0, 0, 0, 0.4f),
                                7,
                                {0, 4}};
    // A copy keeps the size and corner radius, so the translucent overlay matches the card; the
    // colours are what changes.
    RoundedRectStyle highlight = card;
    highlight.top = highlight.bottom = Color(1, 0.8196079f, 0, 0.55f);
    highlight.border = Color::Clear();
    highlight.shadow = Color::Clear();
    const char* icons[] = {"🍎", "🐱", "⭐", "🍋", "🌸", "🚀", "🍇", "🐸", "⚽", "🎈"};
    const int columns = 5, rows = 6;
    const float step = 1.1f;
    // Centres the columns on x = 0 and counts rows downwards while world y goes up. Cell (0, 0) is
    // at (-2.2, 2.35) and cell (4, 5) at (2.2, -3.15). Row -1 is valid too and gives y = 3.45,
    // just above the grid, which the path uses.
    auto cellCentre = [&](int x, int y) {
        return Vector2((x - (columns - 1) / 2.0f) * step, ((rows - 1) / 2.0f - y) * step - 0.4f);
    };
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < columns; ++x) {
            const Affine2 at = Affine2::Translation(cellCentre(x, y));
            list.AddSprite(shapes.RoundedRect(card, ppu), at, Color::White(), {0, 0});
            // Order 1 puts the icon above its card. The index formula spreads the icons: the first
            // row takes 0, 3, 6, 9 and 2, and the next row starts at 7.
            list.AddSprite(Sprite(fonts.EmojiTexture(icons[(x * 3 + y * 7) % 10], 52), ppu), at,
                           Color::White(), {0, 1});
        }
    }
    list.AddSprite(shapes.RoundedRect(highlight, ppu), Affine2::Translation(cellCentre(1, 1)), Color::White(),
                   {0, 2});

    // The path around the grid's top edge: two turns through the margin.
    const Vector2 path[] = {cellCentre(1, 1), cellCentre(1, -1), cellCentre(3, -1), cellCentre(3, 2)};
    list.AddLine(path, 0.12f, Color(1, 0.82f, 0.1f, 0.95f), DrawSpace::World, {1, 0});
    // Dividing by 3 places the four stars from one end of the path's top stretch to the other,
    // both ends included. A star is half a unit wide before scaling, so they grow from 0.3 to
    // 0.525 units.
    for (int i = 0; i < 4; ++i) {
        const Vector2 p = Vector2::Lerp(path[1], path[2], i / 3.0f) + Vector2(0, 0.35f);
        list.AddSprite(shapes.Star({48}, 48 / 0.5f),
                       Affine2::TRS(p, i * 12.0f, {0.6f + 0.15f * i, 0.6f + 0.15f * i}), Color::White(),
                       {2, 0});
    }

    TextLayout title(fonts), timer(fonts), rtl(fonts);
    title.SetText("Level 12");
    title.SetStyle({.size = 40, .horizontal = HorizontalAlignment::Center});
    timer.SetText("⏰ 1:59");
    timer.SetStyle({.size = 30, .color = Color::FromHex(0xFFD100), .horizontal = HorizontalAlignment::Right});
    rtl.SetText("مرحبا بالعالم");
    rtl.SetStyle(
        {.size = 28, .horizontal = HorizontalAlignment::Center, .vertical = VerticalAlignment::Middle});
    // Placement aligns the text inside the given box, and the texture is drawn at the resulting
    // position. The timer's box ends 24 pixels before the right edge, which becomes its margin.
    list.AddText(title.GetTexture(), title.Placement({0, 24, float(size.x), 50}).Position());
    list.AddText(timer.GetTexture(), timer.Placement({0, 80, float(size.x) - 24, 40}).Position());
    list.AddText(rtl.GetTexture(), rtl.Placement({0, 850, float(size.x), 40}).Position());

    const Sprite bar = shapes.RoundedRect({{300, 24},
                                           12,
                                           Color::FromHex(0x7CE37A),
                                           Color::FromHex(0x3FB34A),
                                           Color::Clear(),
                                           0,
                                           Color::Clear(),
                                           0,
                                           {}});
    // The same sprite is drawn twice: faint and whole as the track, then opaque with 0.6 of its
    // width, 180 of 300 pixels, one order higher.
    list.AddImage(bar, Rect(40, 900, 300, 24), Color(1, 1, 1, 0.25f), {0, 0});
    list.AddImage(bar, Rect(40, 900, 300, 24), Color::White(), {0, 1}, {FillMethod::Horizontal, 0.6f});
    list.AddImage(shapes.Circle({56, 0, Color::FromHex(0xFF6B6B)}), Rect(420, 884, 56, 56), Color::White(),
                  {0, 0}, {FillMethod::Radial360, 0.7f, FillOrigin::Top});
    // The ring is 4 pixels thick and its box starts 4 pixels further out, so the 56 pixel disc
    // fits exactly inside it.
    list.AddImage(shapes.Circle({64, 4, Color::White()}), Rect(416, 880, 64, 64), Color::White(), {0, 1});

    target->GetRenderer().Clear(Color::Black());
    target->GetRenderer().Draw(list, camera);
    const Image frame = target->ReadPixels();

    const std::filesystem::path file =
        std::filesystem::path(::testing::TempDir()) / "korvel_render_smoke.png";
    ASSERT_TRUE(PngWriter::Write(frame, file));
    std::cout << "Render smoke frame: " << file.string() << "\n";
    const auto saved = PngReader::Read(file);
    ASSERT_TRUE(saved.has_value());
    ASSERT_EQ(size.x, saved->Width());
    ASSERT_EQ(size.y, saved->Height());

    // A tile's face is near white just inside its corner; the background between tiles is the gradient.
    const Vector2 tile = camera.WorldToScreenPoint(cellCentre(4, 5));
    // The tile centre is near (446, 732). An offset of 34 stays within the half width of 40 and
    // inside the rounded corner, yet clear of the icon.
    const Pixel face = saved->At(int(tile.x) + 34, int(tile.y) - 34);
    EXPECT_GT(face.r, 200);
    EXPECT_GT(face.b, 200);
    // The tile ends 40 pixels from its centre and the next begins at 48, so 44 is the middle of
    // the gap.
    const Pixel gap = saved->At(int(tile.x) - 44, int(tile.y));
    EXPECT_LT(gap.r, 140);
    // The icon on it is in colour.
    int coloured = 0;
    for (int dy = -20; dy <= 20; ++dy) {
        for (int dx = -20; dx <= 20; ++dx) {
            const Pixel p = saved->At(int(tile.x) + dx, int(tile.y) + dy);
            // The spread between the strongest and weakest channel measures colour: the card's own
            // greys stay far below 80, so the counted pixels come from the icon.
            coloured += std::max({p.r, p.g, p.b}) - std::min({p.r, p.g, p.b}) > 80;
        }
    }
    EXPECT_GT(coloured, 100);
}

}  // namespace
}  // namespace Korvel::Engine
