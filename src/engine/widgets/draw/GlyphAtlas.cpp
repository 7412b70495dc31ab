/*
 * Packs rasterised glyphs into one texture and remembers where each went. `Find` looks a glyph up
 * by font, size and shift, and on a miss `Insert` places it on a shelf, a row for glyphs of
 * similar height. When space runs out, glyphs that don't fit stay empty for the rest of the frame,
 * because quads already made still point at the old places; the next `BeginFrame` clears
 * everything. `BeginFrame` has to run before the first `Find`, as it lays the first shelf.
 */
#include "engine/widgets/draw/GlyphAtlas.h"

#include "engine/render/gpu/Texture.h"
#include "engine/widgets/text/Font.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace vellora::engine {
namespace {

/// Empty pixels after each glyph, so that filtering never reaches its neighbour.
constexpr int Gutter = 2;
constexpr float SizeStepsPerPixel = 4.0f;
constexpr float ShiftStepsPerPixel = 4.0f;
/// Above this size nobody sees that a glyph stands a fraction of a pixel off.
constexpr float LargestShiftedSize = 40.0f;

} // namespace

GlyphAtlas::GlyphAtlas() : texture(Texture::Streamed({Side, Side}, TextureFormat::R8)) {}

GlyphAtlas::~GlyphAtlas() = default;

void GlyphAtlas::BeginFrame() {
    const bool isLost = texture->TakeLoss();
    if (!std::exchange(full, false) && !isEmpty && !isLost) {
        return;
    }
    isEmpty = false;
    entries.clear();
    Clear();
    // Counts as fully used, so no glyph lands beside the solid block, and gives `ShelfFor` a last
    // shelf to build on.
    shelves = {{0, SolidSide + Gutter, Side}};
}

void GlyphAtlas::Clear() {
    // In bands, each of which the texture keeps until the GPU has it.
    constexpr int BandRows = 64;
    const std::vector<std::byte> blank(std::size_t{Side} * BandRows, std::byte{0});
    for (int row = 0; row < Side; row += BandRows) {
        texture->Write({0, row, Side, BandRows}, blank);
    }
    const std::vector<std::byte> solid(SolidSide * SolidSide, std::byte{255});
    texture->Write({0, 0, SolidSide, SolidSide}, solid);
}

GlyphAtlas::Entry GlyphAtlas::Find(Font& font, std::uint32_t glyph, float pixelsPerEm, float shift) {
    const float sizeSteps = std::round(pixelsPerEm * SizeStepsPerPixel);
    // Rounding down keeps a shift below 1 within steps 0 to 3. At 18.1 pixels and a shift of 0.6,
    // the glyph is drawn for 18 pixels and 0.5.
    const float shiftSteps = pixelsPerEm > LargestShiftedSize ? 0.0f : std::floor(shift * ShiftStepsPerPixel);
    const std::uint64_t key = std::uint64_t{glyph} << 32 | static_cast<std::uint64_t>(sizeSteps) << 8 |
                              static_cast<std::uint64_t>(shiftSteps);
    const auto [entry, isNew] = entries[&font].try_emplace(key);
    if (isNew) {
        entry->second = Insert(font, glyph, sizeSteps / SizeStepsPerPixel, shiftSteps / ShiftStepsPerPixel);
    }
    return entry->second;
}

GlyphAtlas::Entry GlyphAtlas::Insert(Font& font, std::uint32_t glyph, float pixelsPerEm, float shift) {
    const GlyphBitmap bitmap = font.Rasterize(glyph, pixelsPerEm, shift);
    // An oversized glyph does not set `full`, as starting afresh would not make it fit.
    if (bitmap.Coverage.empty() || std::max(bitmap.Width, bitmap.Height) > Side / 2) {
        return {};
    }
    Shelf* shelf = ShelfFor(bitmap.Width + Gutter, bitmap.Height + Gutter);
    if (!shelf) {
        full = true;
        return {};
    }
    const Entry entry{shelf->Used, shelf->Y, bitmap.Width, bitmap.Height, bitmap.Left, bitmap.Top};
    shelf->Used += bitmap.Width + Gutter;
    texture->Write({entry.X, entry.Y, bitmap.Width, bitmap.Height}, std::as_bytes(std::span(bitmap.Coverage)));
    return entry;
}

GlyphAtlas::Shelf* GlyphAtlas::ShelfFor(int width, int height) {
    // Rounding up to a multiple of 8 lets similar heights share a shelf: 21 rows take one of 24.
    const int shelfHeight = (height + 7) / 8 * 8;
    for (Shelf& shelf : shelves) {
        if (shelf.Height == shelfHeight && shelf.Used + width <= Side) {
            return &shelf;
        }
    }
    const int top = shelves.back().Y + shelves.back().Height;
    return top + shelfHeight <= Side ? &shelves.emplace_back(Shelf{top, shelfHeight, Gutter}) : nullptr;
}

} // namespace vellora::engine
