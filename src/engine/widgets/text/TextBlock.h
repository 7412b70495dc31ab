#pragma once

#include "engine/widgets/text/Markup.h"

namespace vellora::engine {

class Font;

/// A text set in one font and broken into lines. Its measures are in ems.
class TextBlock {
public:
    struct Letter {
        StyledCharacter Character;
        std::uint32_t GlyphIndex = 0;
        /// From the left of the letter's cell to its pen.
        float Indent = 0.0f;
        float Advance = 0.0f;
    };

    struct Line {
        std::span<const Letter> Letters;
        float Width = 0.0f;
    };

    TextBlock(Font& typeface, StyledText text, const TextStyle& style);
    TextBlock(const TextBlock&) = delete;
    TextBlock& operator=(const TextBlock&) = delete;

    /// Breaks lines at blanks and hyphens, and inside a word that is wider than a line.
    void Wrap(float width);
    /// Breaks only where the text says so, and ends a line that is too wide with an ellipsis.
    void Truncate(float width);

    Font& GetFont() const { return font; }
    /// At least one.
    const std::vector<Line>& Lines() const { return lines; }
    /// The width of the longest line when nothing is wrapped or cut.
    float NaturalWidth() const { return naturalWidth; }
    bool IsTruncated() const { return !shortenedLines.empty(); }
    const std::string& LinkId(int link) const { return links[static_cast<std::size_t>(link)]; }

private:
    using Letters = std::span<const Letter>;

    void WrapParagraph(Letters paragraph, float width);
    Letters Shorten(Letters line, float width);
    void AddLine(Letters line);

    Font& font;
    std::vector<Letter> letters;
    std::vector<std::string> links;
    std::vector<Letters> paragraphs;
    std::vector<std::vector<Letter>> shortenedLines;
    std::vector<Line> lines;
    float naturalWidth = 0.0f;
};

} // namespace vellora::engine
