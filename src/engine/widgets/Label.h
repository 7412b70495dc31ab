#pragma once

#include "engine/localization/LocalizedString.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/text/TextBlock.h"

namespace vellora::engine {

struct Locale;

/// A text, centred vertically. One that does not wrap and is too wide is set smaller and then cut with an ellipsis.
class Label : public Widget {
public:
    explicit Label(const TextStyle& look = {}) : style(look) {}

    /// As it reads in the selected language, with its markup.
    const std::string& Text() const;
    Label& SetText(std::string plain) { return SetText(LocalizedString::Verbatim(std::move(plain))); }
    /// The label follows the selected language.
    Label& SetText(LocalizedString value);
    const LocalizedString& Source() const { return source; }

    /// Changes one variable of the localised text.
    template <typename T>
    Label& SetVariable(std::string_view name, T&& value) {
        source.Set(name, std::forward<T>(value));
        resolved = false;
        return *this;
    }

    const TextStyle& Style() const { return style; }
    Label& SetStyle(const TextStyle& value);
    Color GetColor() const { return style.Tint; }
    Label& SetColor(Color color);
    Label& SetTextAlign(Align value);
    Label& SetWraps(bool value);
    /// Off at first, so that text from players and servers is shown as it is.
    Label& SetMarkup(bool value);

    /// The width at which nothing is wrapped, shrunk or cut.
    float PreferredWidth() { return ContentWidth() + GetLayout().Padding.Total().x; }
    /// Whether the last layout had to cut the text short.
    bool IsTruncated() const { return block && block->IsTruncated(); }
    /// The id of the link on that pixel; none where there is no link.
    std::optional<std::string> LinkAt(Vector2 pixel) const;

protected:
    float ContentWidth() override;
    float ContentHeight(float width) override;
    void OnLaidOut() override { Fit(ContentRect().Size().x); }
    void Paint(Painter& painter) override;

private:
    /// Null when the font is missing.
    TextBlock* Block();
    void Fit(float width);
    void PaintLetters(Painter& painter, Vector2 offset, std::optional<Color> tint) const;
    /// Calls `visit` with each letter and its cell.
    void ForEachLetter(const std::function<void(const TextBlock::Letter&, const Rect&)>& visit) const;

    TextStyle style;
    LocalizedString source;
    Align textAlign = Align::Start;
    bool wraps = false;
    bool markup = false;

    mutable std::string text;
    mutable const Locale* textLocale = nullptr;
    mutable bool resolved = true;
    /// Dropped whenever the text or its setting changes.
    mutable std::optional<TextBlock> block;
    std::optional<float> fittedWidth;
    float fittedSize = 0.0f;
};

} // namespace vellora::engine
