#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace vellora::engine {

struct Glyph {
    /// 0 is the font's sign for a character that it lacks.
    std::uint32_t Index = 0;
    /// In ems, like every measure of a font.
    float Advance = 0.0f;
};

/// Coverage from 0 to 255, top row first. `Left` and `Top` lead from the pen to the top-left corner, in pixels.
struct GlyphBitmap {
    int Width = 0;
    int Height = 0;
    int Left = 0;
    int Top = 0;
    std::vector<std::uint8_t> Coverage;
};

/// One typeface. Its measures do not depend on a size, so text breaks at the same words on every screen.
class Font {
public:
    /// Null, with one error line, when the file is not a usable font.
    static std::unique_ptr<Font> Load(const std::string& path);
    ~Font();

    /// With `tabular`, every digit has the same width.
    Glyph GlyphOf(char32_t character, bool tabular = false);
    /// For icon fonts; none when no glyph has that name.
    std::optional<Glyph> GlyphNamed(const std::string& name);
    /// What to add to the left character's advance.
    float Kerning(char32_t left, char32_t right);

    float CapHeight() const { return capHeight; }
    /// The height above the baseline of the middle of the em box.
    float Middle() const { return middle; }

    /// `shift` moves the outline right by a fraction of a pixel.
    GlyphBitmap Rasterize(std::uint32_t glyph, float pixelsPerEm, float shift);

private:
    struct Faces;

    explicit Font(std::unique_ptr<Faces> loaded);
    std::vector<Glyph> Shape(std::u32string_view characters, bool tabular);

    std::unique_ptr<Faces> faces;
    float capHeight = 0.0f;
    float middle = 0.0f;
    std::unordered_map<char32_t, Glyph> glyphs[2];
    std::unordered_map<std::uint64_t, float> kernings;
};

/// The fonts of one folder, each loaded on first use.
class FontLibrary {
public:
    explicit FontLibrary(std::string fontFolder) : folder(std::move(fontFolder)) {}

    /// Null when the file cannot be loaded, which is reported once.
    Font* Find(std::string_view fileName);

private:
    std::string folder;
    std::map<std::string, std::unique_ptr<Font>, std::less<>> fonts;
};

} // namespace vellora::engine
