/*
 * Reads UTF-8 into characters that each carry the style in force where they stand. Read walks the
 * text once: at each position it tries a tag, which changes `current`, and otherwise decodes one
 * character, which Append stamps with `current` and stores. The reader gives its text away at the
 * end, so each one serves for a single Read.
 */
#include "engine/widgets/text/Markup.h"

#include "engine/widgets/text/Utf8.h"

#include <charconv>

namespace vellora::engine {
namespace {

std::string_view Unquoted(std::string_view value) {
    const bool quoted = value.size() >= 2 && value.front() == '"' && value.back() == '"';
    return quoted ? value.substr(1, value.size() - 2) : value;
}

// Stops at the first character that is not part of the number, so "0.6em" gives 0.6. Text with no
// number gives 0, and so do "inf" and "nan", which from_chars would accept.
float LeadingNumber(std::string_view value) {
    float number = 0.0f;
    std::from_chars(value.data(), value.data() + value.size(), number);
    return std::isfinite(number) ? number : 0.0f;
}

class TextReader {
public:
    explicit TextReader(const TextStyle& textStyle) : style(textStyle) {}

    StyledText Read(std::string_view utf8, bool markup) {
        while (!utf8.empty()) {
            if (!markup || !TakeTag(utf8)) {
                Append(TakeCharacter(utf8));
            }
        }
        return std::move(text);
    }

private:
    // Moves `utf8` on only when the tag is known. Otherwise Read takes the "<" alone as text and
    // tries again after it, so in `a < b <style="X">` the first "<" is kept and the tag is still
    // found.
    bool TakeTag(std::string_view& utf8) {
        const std::size_t end = utf8.starts_with('<') ? utf8.find('>') : std::string_view::npos;
        if (end == std::string_view::npos || !ApplyTag(utf8.substr(1, end - 1))) {
            return false;
        }
        utf8.remove_prefix(end + 1);
        return true;
    }

    bool ApplyTag(std::string_view tag) {
        // Without a "=", find gives npos, and adding 1 wraps to 0, so the value is the whole tag;
        // the closing tags do not use it.
        const std::string_view value = Unquoted(tag.substr(tag.find('=') + 1));
        if (tag.starts_with("mspace=")) {
            current.Cell = LeadingNumber(value);
        } else if (tag == "/mspace") {
            // Tags do not nest: a closing tag goes back to the default, not to the value before
            // the opening one.
            current.Cell = 0.0f;
        } else if (tag.starts_with("link=")) {
            current.Link = static_cast<int>(text.Links.size());
            text.Links.emplace_back(value);
        } else if (tag == "/link") {
            current.Link = -1;
        } else if (tag.starts_with("style=")) {
            // An unknown name gives null, so the text loses any style it had, and the tag is still
            // swallowed.
            current.Style = FindStyle(value);
        } else if (tag == "/style") {
            current.Style = nullptr;
        } else {
            return false;
        }
        return true;
    }

    const MarkupStyle* FindStyle(std::string_view name) const {
        const auto found =
            std::find_if(style.Markup.begin(), style.Markup.end(), [&](const auto& s) { return s.Name == name; });
        // Points into the array behind the style's span, so that array must outlive the text.
        return found == style.Markup.end() ? nullptr : &*found;
    }

    void Append(char32_t code) {
        // Drops tabs and carriage returns too, so "\r\n" counts as one line break.
        if (code < ' ' && code != '\n') {
            return;
        }
        if (style.Capitals && code == U'ß') {
            Append('S');
            Append('S');
            return;
        }
        // In both ranges the capital lies 32 below: à (E0) becomes À (C0). The division sign sits
        // among the letters and would turn into a multiplication sign, so it is left out.
        const bool isSmallLatin = (code >= 'a' && code <= 'z') || (code >= U'à' && code <= U'þ' && code != U'÷');
        current.Code = style.Capitals && isSmallLatin ? code - ('a' - 'A') : code;
        text.Characters.push_back(current);
    }

    const TextStyle& style;
    StyledCharacter current;
    StyledText text;
};

} // namespace

StyledText ReadText(std::string_view utf8, const TextStyle& style, bool markup) {
    return TextReader(style).Read(utf8, markup);
}

} // namespace vellora::engine
