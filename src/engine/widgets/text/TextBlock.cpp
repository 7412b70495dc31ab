/*
 * Sets text as letters with advances in ems and breaks them into lines. The constructor makes one
 * array of letters and a span of it for each paragraph; Wrap and Truncate then rebuild the lines
 * from those paragraphs, so either can be called again with another width. Lines are views too,
 * into the letters or, when cut, into `shortenedLines`, so a new call invalidates the lines handed
 * out before.
 */
#include "engine/widgets/text/TextBlock.h"

#include "engine/widgets/text/Font.h"

namespace vellora::engine {
namespace {

using Letter = TextBlock::Letter;

/// A width that went to canvas units and back must still fit its text.
constexpr float RoundingSlack = 1e-3f;

// Inside a fixed cell the glyph is centred: a cell of 0.6 and an advance of 0.5 indent it by 0.05.
// Kerning is left out beside such a cell and with tabular digits, where it would upset the
// columns. The last character of the text gets no letter spacing, as nothing follows it.
Letter SetLetter(Font& font, const StyledCharacter& character, const StyledCharacter* next, const TextStyle& style) {
    const Glyph glyph = font.GlyphOf(character.Code, style.TabularDigits || character.Cell > 0.0f);
    const float spacing = next ? style.LetterSpacing : 0.0f;
    if (character.Cell > 0.0f) {
        return {character, glyph.Index, (character.Cell - glyph.Advance) / 2.0f, character.Cell + spacing};
    }
    const bool kerned = next && next->Cell == 0.0f && !style.TabularDigits;
    const float kerning = kerned ? font.Kerning(character.Code, next->Code) : 0.0f;
    return {character, glyph.Index, 0.0f, glyph.Advance + kerning + spacing};
}

float WidthOf(std::span<const Letter> letters) {
    float width = 0.0f;
    for (const Letter& letter : letters) {
        width += letter.Advance;
    }
    return width;
}

// `width` is used up letter by letter: with 1.0 and advances of 0.4 it goes to 0.6, 0.2 and -0.2,
// so two fit.
std::size_t CountThatFits(std::span<const Letter> letters, float width) {
    std::size_t count = 0;
    while (count < letters.size() && (width -= letters[count].Advance) >= -RoundingSlack) {
        ++count;
    }
    return count;
}

/// How many letters go on a line that has room for `fitting` of them, which is fewer than all.
std::size_t LineLength(std::span<const Letter> letters, std::size_t fitting) {
    // Walks back to the last place where a blank follows or a hyphen ends the line. For "ab cd"
    // with room for 4 it returns 2, and the blank is left to WrapParagraph. `letters[length]`
    // exists because `fitting` is below the size.
    for (std::size_t length = fitting; length > 0; --length) {
        if (letters[length].Character.Code == ' ' || letters[length - 1].Character.Code == '-') {
            return length;
        }
    }
    // At least one letter, even if none fits, or WrapParagraph would never get to the end.
    return std::max<std::size_t>(fitting, 1);
}

} // namespace

TextBlock::TextBlock(Font& typeface, StyledText text, const TextStyle& style)
    : font(typeface), links(std::move(text.Links)) {
    const auto& characters = text.Characters;
    // The paragraphs are spans into this array, so it must not reallocate while it fills. Line
    // breaks add no letter, so the number of characters is enough.
    letters.reserve(characters.size());
    std::size_t paragraphStart = 0;
    for (std::size_t index = 0; index < characters.size(); ++index) {
        if (characters[index].Code == '\n') {
            paragraphs.push_back(Letters(letters).subspan(paragraphStart));
            paragraphStart = letters.size();
        } else {
            const StyledCharacter* next = index + 1 < characters.size() ? &characters[index + 1] : nullptr;
            letters.push_back(SetLetter(font, characters[index], next, style));
        }
    }
    // The last paragraph has no line break after it. This also gives an empty text one empty
    // paragraph, and so one line.
    paragraphs.push_back(Letters(letters).subspan(paragraphStart));

    for (const Letters paragraph : paragraphs) {
        AddLine(paragraph);
        naturalWidth = std::max(naturalWidth, lines.back().Width);
    }
}

void TextBlock::Wrap(float width) {
    lines.clear();
    shortenedLines.clear();
    for (const Letters paragraph : paragraphs) {
        WrapParagraph(paragraph, width);
    }
}

void TextBlock::WrapParagraph(Letters paragraph, float width) {
    // Tests at the end so that an empty paragraph still yields its empty line.
    do {
        const std::size_t fitting = CountThatFits(paragraph, width);
        const std::size_t length = fitting == paragraph.size() ? fitting : LineLength(paragraph, fitting);
        AddLine(paragraph.first(length));
        paragraph = paragraph.subspan(length);
        // Blanks at a break belong to neither line. Those that open a paragraph stay, since this
        // runs only after a line is set.
        while (!paragraph.empty() && paragraph.front().Character.Code == ' ') {
            paragraph = paragraph.subspan(1);
        }
    } while (!paragraph.empty());
}

void TextBlock::Truncate(float width) {
    lines.clear();
    shortenedLines.clear();
    for (const Letters paragraph : paragraphs) {
        const bool fits = CountThatFits(paragraph, width) == paragraph.size();
        AddLine(fits ? paragraph : Shorten(paragraph, width));
    }
}

TextBlock::Letters TextBlock::Shorten(Letters line, float width) {
    const Glyph ellipsis = font.GlyphOf(U'…');
    // Leaves room for the ellipsis: with a width of 2.0 and an ellipsis of 0.8, the letters must
    // fit in 1.2. When none do, the ellipsis stands alone.
    const Letters kept = line.first(CountThatFits(line, width - ellipsis.Advance));
    // Growing the outer vector moves the inner ones without moving their letters, so lines already
    // made stay valid. The ellipsis is added before the span is taken, because that can
    // reallocate.
    auto& shortened = shortenedLines.emplace_back(kept.begin(), kept.end());
    shortened.push_back({{U'…'}, ellipsis.Index, 0.0f, ellipsis.Advance});
    return shortened;
}

void TextBlock::AddLine(Letters line) {
    lines.push_back({line, WidthOf(line)});
}

} // namespace vellora::engine
