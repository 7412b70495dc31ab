#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace vellora::engine {

class Font;
class Texture;

/// A one-channel picture that holds every glyph in use, each drawn for the exact size at which it is shown. Its
/// glyphs are drawn straight into the texture that shows them, which keeps them in main memory only until the GPU has
/// them.
class GlyphAtlas {
public:
    static constexpr int Side = 2048;
    /// The top-left corner is a block of full coverage, so that plain shapes can share a batch with text.
    static constexpr int SolidSide = 4;

    struct Entry {
        /// The top-left pixel in the atlas.
        int X = 0;
        int Y = 0;
        int Width = 0;
        int Height = 0;
        /// From the pen to the top-left corner.
        int Left = 0;
        int Top = 0;
    };

    GlyphAtlas();
    ~GlyphAtlas();

    /// Starts afresh if the last frame found the atlas full.
    void BeginFrame();

    /// `shift` is the pen's fraction of a pixel. The entry is empty for a blank, and while the atlas is full.
    Entry Find(Font& font, std::uint32_t glyph, float pixelsPerEm, float shift);

    /// Row 0 is the top one. It changes whenever a glyph is added.
    const std::shared_ptr<Texture>& GetTexture() const { return texture; }

private:
    struct Shelf {
        int Y;
        int Height;
        int Used;
    };

    Entry Insert(Font& font, std::uint32_t glyph, float pixelsPerEm, float shift);
    Shelf* ShelfFor(int width, int height);
    void Clear();

    std::shared_ptr<Texture> texture;
    std::vector<Shelf> shelves;
    std::unordered_map<const Font*, std::unordered_map<std::uint64_t, Entry>> entries;
    /// Until the first frame has cleared it.
    bool isEmpty = true;
    bool full = false;
};

} // namespace vellora::engine
