#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace Korvel::Engine {

// A font file opened with SDL_ttf for every pixel size opened from it (SdlFont), through a few faces
// instead of one per size: a face with its shaping tables and glyph cache costs about 170 KB, and fitting
// a label probes many sizes. A size no face has takes the face used least recently; setting a face's size
// runs the font's hinting program and empties SDL_ttf's glyph cache, so the labels of one screen, which
// use a handful of sizes frame after frame, each keep a face at their size. Main thread only, as the
// fonts it serves.
class SdlFontFile {
public:
    static constexpr std::size_t MAX_FACES = 6;

    // Null, with a logged error, when the file cannot be opened as a font.
    static std::shared_ptr<SdlFontFile> Open(const std::filesystem::path& file, int pixelSize);
    ~SdlFontFile();
    SdlFontFile(const SdlFontFile&) = delete;
    SdlFontFile& operator=(const SdlFontFile&) = delete;

    // A face at `pixelSize`; null, logged, when SDL_ttf cannot open one or set it to that size.
    TTF_Font* At(int pixelSize);
    // A face at whatever size, for what no size changes (which glyphs the file has).
    TTF_Font* AnySize() const { return _faces.front().font; }
    // Drops the pixels SDL_ttf keeps of each glyph the face at `pixelSize` rendered (up to 256).
    void ForgetRenderedGlyphs(int pixelSize);
    std::size_t FaceCount() const { return _faces.size(); }

private:
    struct Face {
        TTF_Font* font = nullptr;
        int pixelSize = 0;  // 0: between sizes after a failure
        std::uint64_t lastUse = 0;
    };

    explicit SdlFontFile(std::filesystem::path file) : _file(std::move(file)) {}
    TTF_Font* OpenFace(int pixelSize);
    bool SetSize(Face& face, int pixelSize);

    std::filesystem::path _file;
    std::vector<Face> _faces;
    std::uint64_t _uses = 0;
};

}  // namespace Korvel::Engine
