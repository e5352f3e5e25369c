/*
 * Opens fonts by name and size and remembers both successes and failures, so a repeated request is
 * a lookup and a missing font is reported once. Get is the centre: Emoji calls it, and GlyphFor
 * and EmojiTexture call Emoji. GlyphFor chooses the text or emoji font for a codepoint and leaves
 * rendering to the glyph cache, while EmojiTexture renders a whole sequence into a shared texture.
 */
#include "engine/render/FontLibrary.h"

#include "engine/log/Log.h"
#include "engine/render/Font.h"
#include "engine/render/IFontLoader.h"
#include "engine/render/Texture.h"
#include "engine/text/Format.h"
#include "engine/text/Utf8.h"

#include <algorithm>
#include <cstdlib>

namespace Korvel::Engine {

namespace {

// Locate joins the name to a folder path, so separators and dots are excluded: "DejaVuSans-Bold"
// passes, "../DejaVuSans" does not.
bool IsBareName(std::string_view name) {
    return !name.empty() && name.size() <= 64 && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
               c == '_';
    });
}

}  // namespace

FontLibrary::FontLibrary(std::unique_ptr<IFontLoader> loader)
    : FontLibrary(std::move(loader), DefaultFolders()) {}

FontLibrary::FontLibrary(std::unique_ptr<IFontLoader> loader, std::vector<std::filesystem::path> folders)
    : _loader(std::move(loader)), _folders(std::move(folders)) {}

FontLibrary::~FontLibrary() = default;

std::vector<std::filesystem::path> FontLibrary::DefaultFolders() {
    const char* overridden = std::getenv("KORVEL_FONTS_DIR");
    // A variable set to nothing counts as unset.
    if (overridden != nullptr && overridden[0] != '\0')
        return {overridden};
    return {"/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/truetype/noto"};
}

std::filesystem::path FontLibrary::Locate(std::string_view name) {
    for (const auto& folder : _folders) {
        std::filesystem::path candidate = folder / (std::string(name) + ".ttf");
        std::error_code error;
        // The error_code overload returns false for an absent folder instead of throwing, so the
        // search goes on; the first folder with a match wins.
        if (std::filesystem::is_regular_file(candidate, error))
            return candidate;
    }
    return {};
}

Font* FontLibrary::Get(std::string_view name, int pixelSize) {
    // Clamped before the lookup, so sizes 0 and 1 share one entry.
    pixelSize = std::clamp(pixelSize, 1, 1024);
    if (auto found = _fonts.find(std::pair{std::string(name), pixelSize}); found != _fonts.end()) {
        return found->second.get();
    }
    // Misses are kept by name alone: a failure at one size rules out the other sizes too, except
    // those already open, which the lookup above finds first.
    if (_missing.contains(name))
        return nullptr;
    if (!IsBareName(name)) {
        Log::Error(
            Format("<b>[FontLibrary]</b> Refused font name \"{0}\": a font is named by its file stem", name));
        _missing.emplace(name);
        return nullptr;
    }
    const std::filesystem::path file = Locate(name);
    std::unique_ptr<Font> font = file.empty() ? nullptr : _loader->Open(file, pixelSize);
    if (!font) {
        std::string folders;
        for (const auto& folder : _folders)
            folders += (folders.empty() ? "" : ", ") + folder.string();
        Log::Error(Format("<b>[FontLibrary]</b> Font {0} not found in {1}", name, folders));
        _missing.emplace(name);
        return nullptr;
    }
    // Taken before the move empties `font`. The pointer stays valid while the library lives, since
    // the map owns the heap object and its entries are not erased.
    Font* result = font.get();
    _fonts.emplace(std::pair{std::string(name), pixelSize}, std::move(font));
    return result;
}

Font* FontLibrary::Emoji() {
    return Get(EMOJI_FONT, EMOJI_NATIVE_SIZE);
}

bool FontLibrary::IsEmojiPresentation(char32_t c, char32_t next) {
    // The variation selector outranks the table below: U+2764 is emoji only with U+FE0F after it,
    // and U+231A turns to text with U+FE0E.
    if (next == 0xFE0F)
        return true;
    if (next == 0xFE0E)
        return false;
    // Pictographs, emoticons, transport and the later emoji blocks, drawn from the emoji font even
    // where the standard leaves a few of them to text.
    if (c >= 0x1F300 && c <= 0x1FAFF)
        return true;
    // The other default-emoji codepoints.
    static constexpr std::pair<char32_t, char32_t> DEFAULT_EMOJI[] = {
        {0x1F004, 0x1F004}, {0x1F0CF, 0x1F0CF}, {0x1F18E, 0x1F18E}, {0x1F191, 0x1F19A}, {0x1F1E6, 0x1F1FF},
        {0x1F201, 0x1F201}, {0x1F21A, 0x1F21A}, {0x1F22F, 0x1F22F}, {0x1F232, 0x1F236}, {0x1F238, 0x1F23A},
        {0x1F250, 0x1F251}, {0x231A, 0x231B},   {0x23E9, 0x23EC},   {0x23F0, 0x23F0},   {0x23F3, 0x23F3},
        {0x25FD, 0x25FE},   {0x2614, 0x2615},   {0x2648, 0x2653},   {0x267F, 0x267F},   {0x2693, 0x2693},
        {0x26A1, 0x26A1},   {0x26AA, 0x26AB},   {0x26BD, 0x26BE},   {0x26C4, 0x26C5},   {0x26CE, 0x26CE},
        {0x26D4, 0x26D4},   {0x26EA, 0x26EA},   {0x26F2, 0x26F3},   {0x26F5, 0x26F5},   {0x26FA, 0x26FA},
        {0x26FD, 0x26FD},   {0x2705, 0x2705},   {0x270A, 0x270B},   {0x2728, 0x2728},   {0x274C, 0x274C},
        {0x274E, 0x274E},   {0x2753, 0x2755},   {0x2757, 0x2757},   {0x2795, 0x2797},   {0x27B0, 0x27B0},
        {0x27BF, 0x27BF},   {0x2B1B, 0x2B1C},   {0x2B50, 0x2B50},   {0x2B55, 0x2B55}};
    return std::any_of(std::begin(DEFAULT_EMOJI), std::end(DEFAULT_EMOJI),
                       [c](const auto& range) { return c >= range.first && c <= range.second; });
}

const Glyph& FontLibrary::GlyphFor(Font& font, char32_t codepoint, char32_t next) {
    Font* emoji = Emoji();
    // The emoji font must have the glyph before it can win. A digit both fonts contain stays with
    // the text font unless U+FE0F follows, because digits are not emoji by default. When the
    // label's own font is the emoji font, the choice is skipped.
    if (emoji != nullptr && &font != emoji && emoji->HasGlyph(codepoint) &&
        (IsEmojiPresentation(codepoint, next) || !font.HasGlyph(codepoint))) {
        // The text font's size goes in, not the emoji font's, so the cache scales the picture to
        // the surrounding text.
        return _glyphs.Get(*emoji, codepoint, font.PixelSize());
    }
    return _glyphs.Get(font, codepoint, font.PixelSize());
}

std::shared_ptr<const Texture> FontLibrary::EmojiTexture(std::string_view utf8, int height) {
    // The clamped height is part of the key, so a negative height shares the native-size entry of
    // 0.
    const std::pair<std::string, int> key{std::string(utf8), std::clamp(height, 0, 1024)};
    if (auto found = _emojiTextures.find(key); found != _emojiTextures.end())
        return found->second;
    Font* emoji = Emoji();
    const std::u32string codepoints = Utf8::Decode(utf8);
    // Only the first codepoint is checked here; whether the whole sequence can be drawn shows in
    // RenderText's result.
    if (emoji == nullptr || codepoints.empty() || !emoji->HasGlyph(codepoints.front())) {
        Log::Warning(Format("<b>[FontLibrary]</b> No emoji for \"{0}\"", utf8));
        _emojiTextures.emplace(key, nullptr);  // asked every frame, reported once
        return nullptr;
    }
    Image image = emoji->RenderText(key.first);
    if (image.Empty()) {
        Log::Warning(Format("<b>[FontLibrary]</b> Cannot render emoji \"{0}\"", utf8));
        _emojiTextures.emplace(key, nullptr);
        return nullptr;
    }
    if (key.second > 0 && key.second != image.Height()) {
        // Width follows the height in integer arithmetic: 136x128 at height 32 becomes 136 * 32 /
        // 128 = 34 wide. The minimum of 1 keeps a very narrow picture from losing its width.
        image = image.Resized(std::max(1, image.Width() * key.second / image.Height()), key.second);
    }
    auto texture = std::make_shared<const Texture>(std::move(image));
    // The size counts held pictures and misses as well, so this limit starts a sweep and is not a
    // hard cap.
    if (_emojiTextures.size() >= MAX_UNHELD_EMOJI)
        DropUnheldEmoji();
    _emojiTextures.emplace(key, texture);
    return texture;
}

// A use count of 1 means that only the cache holds the picture; a null entry counts 0 and so is
// not matched.
void FontLibrary::DropUnheldEmoji() {
    // Held pictures stay shared; misses (null) stay so that they are reported once.
    std::erase_if(_emojiTextures, [](const auto& entry) { return entry.second.use_count() == 1; });
}

}  // namespace Korvel::Engine
