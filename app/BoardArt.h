#pragma once

#include "engine/math/Vector2Int.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "game/settings/CollectionLook.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Korvel::Engine {
class Texture;
}

namespace Korvel::App {

// The board's pictures, painted from an icon collection's look at the size they are drawn: the card
// (face gradient, frame, the faint pattern, a gloss and the shadow), the glow ring a selected or hinted
// card shows (white, tinted by its renderer) and the background (a gradient with a soft pattern).
// Pictures are cached by look and size, so a board paints each once, not once per tile; the game's
// boards share one cache (Shared), so a level start in a collection seen lately paints nothing.
class BoardArt {
public:
    // The process's cache, main thread only.
    static BoardArt& Shared();

    // Card pictures are painted for cards between these sizes in pixels, in steps of CARD_STEP, so a
    // resize repaints only when the cards change size noticeably.
    static constexpr int MIN_CARD_PIXELS = 32;
    static constexpr int MAX_CARD_PIXELS = 256;
    static constexpr int CARD_STEP = 16;
    // The background is painted at this fraction of the screen and scaled up: it is soft anyway.
    static constexpr int BACKGROUND_DIVISOR = 2;

    static int CardPixelsFor(float screenPixels);

    static Engine::Image PaintCard(const Game::Settings::CollectionLook& look, int cardPixels);
    // The glow's picture is larger than the card by its halo; centred like the card's.
    static Engine::Image PaintGlow(int cardPixels);
    static Engine::Image PaintBackground(const Game::Settings::CollectionLook& look, Engine::Vector2Int size);

    // Sprites sized so the card is `cardSize` world units wide at unit scale.
    Engine::Sprite Card(const Game::Settings::CollectionLook& look, int cardPixels, float cardSize);
    Engine::Sprite Glow(int cardPixels, float cardSize);
    // One pixel per world unit: the caller scales it to cover the view.
    Engine::Sprite Background(const Game::Settings::CollectionLook& look, Engine::Vector2Int size);

    std::size_t CachedCount() const { return _entries.size(); }

private:
    enum class Kind { Card, Glow, Background };
    struct Entry {
        Kind kind;
        Game::Settings::CollectionLook look;
        Engine::Vector2Int size;
        std::shared_ptr<const Engine::Texture> texture;
    };
    // Per kind: a board uses one of each; a few collections' cards are small, backgrounds are the size
    // of the screen, so only the last few stay.
    static std::size_t Capacity(Kind kind);

    template <class Paint>
    std::shared_ptr<const Engine::Texture> Find(Kind kind, const Game::Settings::CollectionLook& look,
                                                Engine::Vector2Int size, Paint&& paint);

    std::vector<Entry> _entries;
};

}  // namespace Korvel::App
