/*
 * Edits a line of text through two positions, the caret and the anchor, with the selection between
 * them. Changes to the text go through Insert, which keeps both positions within it and applies
 * the filter and the limit.
 */
#include "engine/widgets/text/TextEditor.h"

namespace vellora::engine {
namespace {

bool IsPrintable(char32_t character) {
    return character >= ' ' && (character < 0x7F || character > 0x9F);
}

} // namespace

void TextEditor::SetText(std::u32string_view value) {
    SelectAll();
    Insert(value);
}

void TextEditor::MoveTo(std::size_t position, bool extend) {
    caret = std::min(position, text.size());
    anchor = extend ? anchor : caret;
}

void TextEditor::SelectAll() {
    anchor = 0;
    caret = text.size();
}

// A word starts where a blank is followed by something else. In "one two" a word forwards from 0
// is 4, and back from 6 is also 4; without a start on the way, it is the end of the text.
// `position != end` must come first, as it keeps both indices inside the text.
std::size_t TextEditor::Neighbour(bool forwards, bool byWord) const {
    const std::size_t end = forwards ? text.size() : 0;
    const auto startsWord = [this](std::size_t position) { return text[position - 1] == ' ' && text[position] != ' '; };
    std::size_t position = caret;
    while (position != end) {
        position = forwards ? position + 1 : position - 1;
        if (!byWord || (position != end && startsWord(position))) {
            break;
        }
    }
    return position;
}

// The selection goes first, so its room counts towards the limit. With a limit of 5 and "bc"
// selected in "abcd", inserting "xyzw" gives "axyzd" with the caret at 4.
void TextEditor::Insert(std::u32string_view characters) {
    const std::size_t start = SelectionStart();
    text.erase(start, SelectionEnd() - start);
    caret = start;
    for (const char32_t character : characters) {
        if (IsPrintable(character) && text.size() < limit) {
            text.insert(caret++, 1, character);
        }
    }
    anchor = caret;
}

void TextEditor::Erase(bool forwards, bool byWord) {
    if (caret == anchor) {
        // Selects up to the neighbour, so that inserting nothing erases it. At the edge of the
        // text the neighbour is the caret itself and nothing goes.
        MoveTo(Neighbour(forwards, byWord), true);
    }
    Insert({});
}

} // namespace vellora::engine
