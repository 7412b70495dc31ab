#pragma once

#include <string>

namespace vellora::engine {

/// One line of text with a caret and a selection. Positions count characters.
class TextEditor {
public:
    const std::u32string& Text() const { return text; }
    /// Leaves the caret at the end.
    void SetText(std::u32string_view value);
    /// Holds for what is inserted from now on.
    void SetCharacterLimit(std::size_t count) { limit = count; }

    std::size_t Caret() const { return caret; }
    std::size_t SelectionStart() const { return std::min(caret, anchor); }
    std::size_t SelectionEnd() const { return std::max(caret, anchor); }
    std::u32string Selection() const { return text.substr(SelectionStart(), SelectionEnd() - SelectionStart()); }

    /// With `extend` the selection reaches to the new position; without, it ends.
    void MoveTo(std::size_t position, bool extend);
    void SelectAll();
    /// The position one character or one word from the caret.
    std::size_t Neighbour(bool forwards, bool byWord) const;

    /// Replaces the selection. Control characters and what exceeds the limit are left out.
    void Insert(std::u32string_view characters);
    /// Erases the selection, or else from the caret to its neighbour.
    void Erase(bool forwards, bool byWord);

private:
    std::u32string text;
    std::size_t caret = 0;
    std::size_t anchor = 0;
    std::size_t limit = 256;
};

} // namespace vellora::engine
