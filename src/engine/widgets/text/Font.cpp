/*
 * Loads a typeface into two libraries at once and answers questions about its glyphs. Shape runs
 * characters through HarfBuzz, and GlyphOf and Kerning keep its answers in maps, so a character or
 * pair is shaped only the first time it is asked for. Rasterize goes through FreeType instead and
 * keeps nothing. These methods share one HarfBuzz buffer and one FreeType face and change them as
 * they work, so calls on the same font must not overlap.
 */
#include "engine/widgets/text/Font.h"

#include "base/Console.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb-ot.h>

#include <cmath>
#include <iterator>

namespace vellora::engine {
namespace {

/// FreeType counts in 64ths of a pixel.
FT_F26Dot6 ToSixtyFourths(float pixels) {
    return std::lround(pixels * 64.0f);
}

hb_feature_t Feature(const char (&tag)[5], bool on) {
    return {hb_tag_from_string(tag, 4), on ? 1u : 0u, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
}

} // namespace

/// FreeType draws the outlines; HarfBuzz reads the kerning and the alternative digits, which FreeType does not.
struct Font::Faces {
    // Also runs when Load gives up halfway, with Shaper still null, which HarfBuzz accepts.
    // FT_Done_FreeType frees the library's faces too, so Outlines needs no call of its own.
    ~Faces() {
        hb_buffer_destroy(Buffer);
        hb_font_destroy(Shaper);
        FT_Done_FreeType(Library);
    }

    // Holds for HarfBuzz's values as well: the shaper is given no scale, and its default scale is
    // the font's units per em. In a font of 1000 units, an advance of 600 is 0.6 em.
    float ToEms(int fontUnits) const { return static_cast<float>(fontUnits) / Outlines->units_per_EM; }

    FT_Library Library = nullptr;
    FT_Face Outlines = nullptr;
    hb_font_t* Shaper = nullptr;
    hb_buffer_t* Buffer = hb_buffer_create();
};

std::unique_ptr<Font> Font::Load(const std::string& path) {
    auto faces = std::make_unique<Faces>();
    // FreeType returns 0 for success, so the first call that fails ends the chain. The scalable
    // check comes last because it reads the face that the call before it opened.
    if (FT_Init_FreeType(&faces->Library) || FT_New_Face(faces->Library, path.c_str(), 0, &faces->Outlines) ||
        !FT_IS_SCALABLE(faces->Outlines)) {
        Console::Error("Cannot load the font {}", path);
        return nullptr;
    }
    hb_blob_t* file = hb_blob_create_from_file(path.c_str());
    hb_face_t* face = hb_face_create(file, 0);
    faces->Shaper = hb_font_create(face);
    // The font holds a reference to its face, and the face to its blob, so dropping these two here
    // frees nothing that is still in use.
    hb_face_destroy(face);
    hb_blob_destroy(file);
    return std::unique_ptr<Font>(new Font(std::move(faces)));
}

Font::Font(std::unique_ptr<Faces> loaded) : faces(std::move(loaded)) {
    hb_position_t height = 0;
    hb_ot_metrics_get_position_with_fallback(faces->Shaper, HB_OT_METRICS_TAG_CAP_HEIGHT, &height);
    capHeight = faces->ToEms(height);
    // The descender is negative below the baseline, so half the sum is the middle: 800 and -200 in
    // an em of 1000 give 0.3.
    middle = faces->ToEms(faces->Outlines->ascender + faces->Outlines->descender) / 2.0f;
}

// Defined here, where Faces is a complete type, as the unique_ptr needs in order to delete it.
Font::~Font() = default;

Glyph Font::GlyphOf(char32_t character, bool tabular) {
    // Only digits have a tabular form here, so other characters share the plain map's entry
    // whichever way they are asked for.
    tabular = tabular && character >= '0' && character <= '9';
    const auto [entry, isNew] = glyphs[tabular].try_emplace(character);
    if (isNew) {
        const auto shaped = Shape({&character, 1}, tabular);
        entry->second = shaped.empty() ? Glyph() : shaped.front();
    }
    return entry->second;
}

std::optional<Glyph> Font::GlyphNamed(const std::string& name) {
    const FT_UInt index = FT_Get_Name_Index(faces->Outlines, name.c_str());
    // FreeType answers 0, the index of the missing glyph, for a name it does not find.
    if (index == 0) {
        return std::nullopt;
    }
    return Glyph{index, faces->ToEms(hb_font_get_glyph_h_advance(faces->Shaper, index))};
}

float Font::Kerning(char32_t left, char32_t right) {
    const auto [entry, isNew] = kernings.try_emplace(std::uint64_t{left} << 32 | right, 0.0f);
    if (isNew) {
        const char32_t pair[] = {left, right};
        if (const auto shaped = Shape({pair, 2}, false); shaped.size() == 2) {
            entry->second = shaped.front().Advance - GlyphOf(left).Advance;
        }
    }
    return entry->second;
}

std::vector<Glyph> Font::Shape(std::u32string_view characters, bool tabular) {
    hb_buffer_t* buffer = faces->Buffer;
    hb_buffer_clear_contents(buffer);
    // Clearing the buffer also resets its content type, direction and script, so they are set anew
    // for each text.
    hb_buffer_set_content_type(buffer, HB_BUFFER_CONTENT_TYPE_UNICODE);
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    hb_buffer_set_script(buffer, HB_SCRIPT_LATIN);
    for (const char32_t character : characters) {
        hb_buffer_add(buffer, character, hb_buffer_get_length(buffer));
    }
    // Ligatures and contextual forms are off so that characters keep glyphs of their own, which
    // the callers count on when they take the first glyph or expect two.
    const hb_feature_t features[] = {Feature("tnum", tabular), Feature("liga", false), Feature("calt", false)};
    hb_shape(faces->Shaper, buffer, features, std::size(features));

    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, nullptr);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, nullptr);
    std::vector<Glyph> shaped;
    for (unsigned index = 0; index < hb_buffer_get_length(buffer); ++index) {
        // After shaping, `codepoint` holds the glyph's index and no longer the character.
        shaped.push_back({infos[index].codepoint, faces->ToEms(positions[index].x_advance)});
    }
    return shaped;
}

GlyphBitmap Font::Rasterize(std::uint32_t glyph, float pixelsPerEm, float shift) {
    FT_Face face = faces->Outlines;
    // The shift is given to FreeType in 64ths, so a quarter of a pixel is 16. The transform stays
    // on the face, so each call sets it again, even for a shift of 0.
    FT_Vector offset{ToSixtyFourths(shift), 0};
    FT_Set_Transform(face, nullptr, &offset);
    // Light hinting fits only the horizontal edges to the pixels, which leaves the spacing true.
    if (FT_Set_Char_Size(face, 0, ToSixtyFourths(pixelsPerEm), 72, 72) ||
        FT_Load_Glyph(face, glyph, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP)) {
        return {};
    }
    const FT_Bitmap& source = face->glyph->bitmap;
    GlyphBitmap bitmap{static_cast<int>(source.width), static_cast<int>(source.rows), face->glyph->bitmap_left,
                       face->glyph->bitmap_top};
    for (int row = 0; row < bitmap.Height; ++row) {
        // Rows lie `pitch` bytes apart, which can be more than the width, so they are copied one
        // by one into a tight array. The copy is needed because the next glyph loaded reuses the
        // face's bitmap.
        const std::uint8_t* first = source.buffer + row * source.pitch;
        bitmap.Coverage.insert(bitmap.Coverage.end(), first, first + bitmap.Width);
    }
    return bitmap;
}

// A font that fails to load is stored as null, so later calls find that entry and do not try the
// file again. Pointers handed out stay valid as the map grows, for as long as the library lives.
Font* FontLibrary::Find(std::string_view fileName) {
    auto entry = fonts.find(fileName);
    if (entry == fonts.end()) {
        entry = fonts.emplace(fileName, Font::Load(folder + '/' + std::string(fileName))).first;
    }
    return entry->second.get();
}

} // namespace vellora::engine
