#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace vellora::engine {

class Font;

/// A one-channel picture that holds every glyph in use, each drawn for the exact size at which it is shown.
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

    struct Rows {
        int First = 0;
        int Count = 0;
    };

    /// Starts afresh if the last frame found the atlas full.
    void BeginFrame();

    /// `shift` is the pen's fraction of a pixel. The entry is empty for a blank, and while the atlas is full.
    Entry Find(Font& font, std::uint32_t glyph, float pixelsPerEm, float shift);

    /// Top row first.
    const std::vector<std::uint8_t>& Pixels() const { return pixels; }
    /// The rows that changed since the last call.
    Rows TakeChangedRows();

private:
    struct Shelf {
        int Y;
        int Height;
        int Used;
    };

    Entry Insert(Font& font, std::uint32_t glyph, float pixelsPerEm, float shift);
    Shelf* ShelfFor(int width, int height);
    void MarkChanged(int first, int count);

    std::vector<std::uint8_t> pixels;
    std::vector<Shelf> shelves;
    std::unordered_map<const Font*, std::unordered_map<std::uint64_t, Entry>> entries;
    Rows changed;
    bool full = false;
};

} // namespace vellora::engine
