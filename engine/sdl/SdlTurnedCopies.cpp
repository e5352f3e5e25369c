/*
 * Keeps rotated pictures as textures, so a quad that holds its angle and size is turned once and
 * afterwards drawn by a plain copy. Draw looks for a match with Find, makes one with Turn when
 * there is none, and marks it as drawn. NewFrame destroys the copies left unmarked since its
 * previous call. The tint is applied at drawing, so a new colour needs no new copy.
 */
#include "engine/sdl/SdlTurnedCopies.h"

#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Korvel::Engine {

namespace {

// Draws that differ by less than this are the same picture.
constexpr float SIZE_STEP = 0.01f;
constexpr double DEGREES_STEP = 0.01;

bool SameRect(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

}  // namespace

SdlTurnedCopies::~SdlTurnedCopies() {
    for (const Copy& copy : _copies)
        SDL_DestroyTexture(copy.turned);
}

SdlTurnedCopies::Copy* SdlTurnedCopies::Find(const std::shared_ptr<const Texture>& picture,
                                             const SDL_Rect& source, Vector2 size, double degrees, bool mirrored) {
    for (Copy& copy : _copies) {
        // The picture must not be null here. An expired one locks to null and so cannot match, and
        // a changed version makes the copy miss too.
        if (copy.picture.lock() == picture && copy.version == picture->Version() && SameRect(copy.source, source) &&
            std::abs(copy.size.x - size.x) < SIZE_STEP && std::abs(copy.size.y - size.y) < SIZE_STEP &&
            std::abs(copy.degrees - degrees) < DEGREES_STEP && copy.mirrored == mirrored)
            return &copy;
    }
    return nullptr;
}

SDL_Texture* SdlTurnedCopies::Turn(SDL_Texture& texture, const SDL_Rect& source, Vector2 size, double degrees,
                                   bool mirrored, int width, int height) {
    SDL_Texture* turned =
        SDL_CreateTexture(_target, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
    if (turned == nullptr)
        return nullptr;
    if (SDL_SetRenderTarget(_target, turned) != 0) {
        SDL_DestroyTexture(turned);
        return nullptr;
    }
    // Copied, not blended, onto a clear picture: the turned copy keeps the picture's own alpha and is
    // blended when it is drawn, as the direct turn would be.
    SDL_SetRenderDrawBlendMode(_target, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(_target, 0, 0, 0, 0);
    SDL_RenderClear(_target);
    // DrawQuad has just put its tint on this texture; left there, it would be baked into the copy
    // and then applied a second time by Draw.
    SDL_SetTextureColorMod(&texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(&texture, 255);
    SDL_SetTextureBlendMode(&texture, SDL_BLENDMODE_NONE);
    // Centred, because SDL turns the picture about the middle of this rectangle and the bounds
    // were measured around it.
    const SDL_FRect dst{(width - size.x) / 2, (height - size.y) / 2, size.x, size.y};
    const int result = SDL_RenderCopyExF(_target, &texture, &source, &dst, degrees, nullptr,
                                         mirrored ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
    // Runs before the result is checked, so a failed turn also leaves the renderer on its default
    // target and blending.
    SDL_SetRenderTarget(_target, nullptr);
    SDL_SetRenderDrawBlendMode(_target, SDL_BLENDMODE_BLEND);
    SDL_SetTextureBlendMode(&texture, SDL_BLENDMODE_BLEND);
    if (result != 0) {
        SDL_DestroyTexture(turned);
        return nullptr;
    }
    SDL_SetTextureBlendMode(turned, SDL_BLENDMODE_BLEND);
    return turned;
}

bool SdlTurnedCopies::Draw(const std::shared_ptr<const Texture>& picture, SDL_Texture& texture,
                           const SDL_Rect& source, Vector2 centre, Vector2 size, double degrees, bool mirrored,
                           SDL_Color tint) {
    Copy* copy = Find(picture, source, size, degrees, mirrored);
    if (copy == nullptr) {
        const double radians = degrees * std::numbers::pi / 180;
        // A picture of 100 by 20 at 30 degrees spans 96.6 by 67.3 pixels, which makes a texture of
        // 99 by 70. The absolute values keep the sums right for angles beyond 90.
        const double c = std::abs(std::cos(radians)), s = std::abs(std::sin(radians));
        // The turned rectangle's bounds and a pixel of room for the filtered edge on each side.
        const int width = static_cast<int>(std::ceil(size.x * c + size.y * s)) + 2;
        const int height = static_cast<int>(std::ceil(size.x * s + size.y * c)) + 2;
        SDL_Texture* turned = Turn(texture, source, size, degrees, mirrored, width, height);
        if (turned == nullptr)
            return false;
        _copies.push_back({picture, picture->Version(), source, size, degrees, mirrored, turned, width, height});
        copy = &_copies.back();
    }
    copy->drawn = true;
    SDL_SetTextureColorMod(copy->turned, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(copy->turned, tint.a);
    // Whole pixels at the texture's own size, so the copy is not filtered again.
    const SDL_FRect dst{std::round(centre.x - copy->width / 2.0f), std::round(centre.y - copy->height / 2.0f),
                        static_cast<float>(copy->width), static_cast<float>(copy->height)};
    return SDL_RenderCopyF(_target, copy->turned, nullptr, &dst) == 0;
}

void SdlTurnedCopies::NewFrame() {
    // A copy last drawn in one frame survives the call that ends it and goes at the next.
    std::erase_if(_copies, [](Copy& copy) {
        const bool gone = !copy.drawn;
        if (gone)
            SDL_DestroyTexture(copy.turned);
        copy.drawn = false;
        return gone;
    });
}

}  // namespace Korvel::Engine
