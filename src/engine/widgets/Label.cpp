/*
 * Turns a source string into positioned letters in cached stages. `Text` resolves the string for
 * the selected language, `Block` builds letters from it, and `Fit` wraps, shrinks or cuts them for
 * a width. `Paint` and `LinkAt` then walk the fitted letters through `ForEachLetter`, so what is
 * seen and what is hit agree. The block measures in ems, so its widths are multiplied by a font
 * size here.
 */
#include "engine/widgets/Label.h"

#include "engine/localization/Localization.h"
#include "engine/widgets/WidgetSystem.h"
#include "engine/widgets/draw/Painter.h"

namespace vellora::engine {
namespace {

/// The share of its size down to which a text is shrunk before it is cut.
constexpr float SmallestShrink = 0.7f;
/// In ems.
constexpr float ShadowDrop = 0.04f;
constexpr float UnderlineDrop = 0.14f;
constexpr float UnderlineThickness = 0.06f;

} // namespace

const std::string& Label::Text() const {
    const auto* localization = source.IsVerbatim() || source.IsEmpty() ? nullptr : TryUse<Localization>();
    const Locale* locale = localization ? &localization->SelectedLocale() : nullptr;
    // Comparing the locale's address notices a change of language without being told of it.
    // Verbatim and empty sources have a null locale and ignore such changes.
    if (!resolved || locale != textLocale) {
        resolved = true;
        textLocale = locale;
        // The block is dropped only when the words really differ, so setting an equal text costs
        // no new letters.
        if (std::string current = localization ? localization->Get(source) : source.Key(); current != text) {
            text = std::move(current);
            block.reset();
        }
    }
    return text;
}

Label& Label::SetText(LocalizedString value) {
    source = std::move(value);
    resolved = false;
    return *this;
}

Label& Label::SetStyle(const TextStyle& value) {
    style = value;
    block.reset();
    return *this;
}

Label& Label::SetColor(Color color) {
    style.Tint = color;
    return *this;
}

Label& Label::SetTextAlign(Align value) {
    // Alignment is applied while the letters are visited, so neither the block nor its fit has to
    // be dropped.
    textAlign = value;
    return *this;
}

Label& Label::SetWraps(bool value) {
    wraps = value;
    // Makes the next `Fit` run even at an unchanged width. Until then `ForEachLetter` visits
    // nothing.
    fittedWidth.reset();
    return *this;
}

Label& Label::SetMarkup(bool value) {
    markup = value;
    block.reset();
    return *this;
}

std::optional<std::string> Label::LinkAt(Vector2 pixel) const {
    const Vector2 point = ToLocal(pixel);
    std::optional<std::string> id;
    ForEachLetter([&](const TextBlock::Letter& letter, const Rect& cell) {
        if (letter.Character.Link >= 0 && cell.Contains(point)) {
            id = block->LinkId(letter.Character.Link);
        }
    });
    return id;
}

float Label::ContentWidth() {
    return Block() ? block->NaturalWidth() * style.Size : 0.0f;
}

float Label::ContentHeight(float width) {
    Fit(width);
    // Uses the full style size, so a text that `Fit` shrinks keeps its height. Three lines at a
    // line height of 1.2 and size 20 take 72; without a block, one line is counted.
    return static_cast<float>(block ? block->Lines().size() : 1) * style.LineHeight * style.Size;
}

TextBlock* Label::Block() {
    // `Text` has to run before the check, because it may drop the block.
    const std::string& current = Text();
    if (!block) {
        auto* system = TryUse<WidgetSystem>();
        if (Font* font = system && !style.FontFile.empty() ? system->Fonts().Find(style.FontFile) : nullptr) {
            block.emplace(*font, ReadText(current, style, markup), style);
            fittedWidth.reset();
        }
    }
    return block ? &*block : nullptr;
}

void Label::Fit(float width) {
    // `Block` goes first, since building a block clears `fittedWidth` and so forces a new fit.
    if (!Block() || fittedWidth == width) {
        return;
    }
    fittedWidth = width;
    fittedSize = style.Size;
    if (wraps) {
        block->Wrap(width / fittedSize);
        return;
    }
    if (const float needed = block->NaturalWidth() * style.Size; needed > width + 0.01f) {
        // At size 20, a text needing 200 in a width of 160 is set at 16. In a width of 100 it
        // stops at 14, still needs 140, and is cut below.
        fittedSize *= std::max(width / needed, SmallestShrink);
    }
    block->Truncate(width / fittedSize);
}

void Label::Paint(Painter& painter) {
    if (style.Shadow.A > 0.0f) {
        // Painted first so that the letters cover it. Its opacity follows the tint's, so a faded
        // text has an equally faded shadow.
        PaintLetters(painter, {0.0f, -ShadowDrop * fittedSize}, style.Shadow.WithAlpha(style.Shadow.A * style.Tint.A));
    }
    PaintLetters(painter, Vector2(0.0f), std::nullopt);
}

void Label::PaintLetters(Painter& painter, Vector2 offset, std::optional<Color> tint) const {
    ForEachLetter([&](const TextBlock::Letter& letter, const Rect& cell) {
        Font& font = block->GetFont();
        const MarkupStyle* marked = letter.Character.Style;
        const Color color = tint.value_or(marked ? marked->Tint : style.Tint);
        // Puts the baseline half a capital's height below the middle of the cell, which centres
        // capitals in the line.
        const Vector2 base = offset + Vector2(cell.Min.x, cell.Center().y - font.CapHeight() * fittedSize / 2.0f);
        painter.DrawGlyph(font, letter.GlyphIndex, base + Vector2(letter.Indent * fittedSize, 0.0f), fittedSize, color);
        if (marked && marked->Underlined) {
            const Vector2 start = base - Vector2(0.0f, (UnderlineDrop + UnderlineThickness) * fittedSize);
            // Each letter draws its own piece of the line; the small overlap hides the seams
            // between them.
            const Vector2 overlap(1.0f / painter.Current.CanvasScale, 0.0f);
            const Vector2 extent(cell.Size().x, UnderlineThickness * fittedSize);
            painter.FillBox({start, start + extent + overlap}, {.Fill = color});
        }
    });
}

void Label::ForEachLetter(const std::function<void(const TextBlock::Letter&, const Rect&)>& visit) const {
    if (!block || !fittedWidth) {
        return;
    }
    const Rect area = ContentRect();
    const float lineHeight = style.LineHeight * fittedSize;
    // Y points up, so the lines start half their total height above the centre. Two lines of 24
    // around 50 start at 74 and end at 26.
    float top = area.Center().y + static_cast<float>(block->Lines().size()) * lineHeight / 2.0f;
    for (const TextBlock::Line& line : block->Lines()) {
        float left = area.Min.x + (area.Size().x - line.Width * fittedSize) * ShareBefore(textAlign);
        for (const TextBlock::Letter& letter : line.Letters) {
            const float right = left + letter.Advance * fittedSize;
            visit(letter, {{left, top - lineHeight}, {right, top}});
            left = right;
        }
        top -= lineHeight;
    }
}

} // namespace vellora::engine
