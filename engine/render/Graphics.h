#pragma once

#include "engine/render/FontLibrary.h"
#include "engine/render/ProceduralSprites.h"
#include "engine/render/Screen.h"

#include <memory>

namespace Korvel::Engine {

class IFontLoader;
class Localization;

// The drawing services renderer and UI components share: the screen they lay themselves out on, the
// fonts (opened by the backend's loader), the procedural sprites and, optionally, the term tables labels
// read. One per process, like the Runtime (tests make a fresh one per test), reached through
// Graphics::Current(). Main thread only.
class Graphics {
public:
    // std::logic_error when one exists already.
    explicit Graphics(std::unique_ptr<IFontLoader> fontLoader);
    ~Graphics();
    Graphics(const Graphics&) = delete;
    Graphics& operator=(const Graphics&) = delete;

    // std::logic_error when there is none.
    static Graphics& Current();
    static Graphics* TryCurrent();

    Screen& GetScreen() { return _screen; }
    const Screen& GetScreen() const { return _screen; }
    FontLibrary& Fonts() { return _fonts; }
    ProceduralSprites& Sprites() { return _sprites; }

    // Labels with a term key show the term's text from here; null leaves them showing their own text.
    Localization* Terms() const { return _terms; }
    void SetTerms(Localization* terms) { _terms = terms; }

private:
    Screen _screen;
    FontLibrary _fonts;
    ProceduralSprites _sprites;
    Localization* _terms = nullptr;
};

}  // namespace Korvel::Engine
