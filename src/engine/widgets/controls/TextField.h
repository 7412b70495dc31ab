#pragma once

#include "engine/input/Input.h"
#include "engine/widgets/controls/Selectable.h"
#include "engine/widgets/text/TextBlock.h"
#include "engine/widgets/text/TextEditor.h"

namespace vellora::engine {

/// One line of text that the player edits, inside the widget's padding. It never reads markup.
class TextField : public Selectable, public IDragHandler {
public:
    /// `accent` colours the caret, the selection and, while the field has the caret, the border.
    TextField(const BoxStyle& look, const Feedback& states, const TextStyle& text, Color accent)
        : Selectable(look, states), textStyle(text), accentColor(accent) {}

    std::string Text() const;
    /// Raises `ValueChanged` when the text changes.
    TextField& SetText(std::string_view utf8);
    TextField& SetCharacterLimit(int count);
    /// Shows dots, and keeps the text off the clipboard.
    TextField& SetPassword(bool value);
    /// Drawn while the field is empty.
    TextField& SetPlaceholder(Widget& widget);

    bool IsFocused() const;
    void SelectAll() { editor.SelectAll(); }
    void Type(std::string_view utf8);
    void HandleKey(const KeyEvent& event);

    SelectionState State() const override { return IsFocused() ? SelectionState::Selected : Selectable::State(); }
    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerMove(const Pointer& pointer) override;

    Event<const std::string&> ValueChanged;
    /// The field got the caret, and lost it.
    Event<> Selected;
    Event<> Deselected;
    /// Enter was pressed; the field has lost the caret by then.
    Event<> Submitted;

protected:
    void OnDisable() override;
    float ContentHeight(float) override { return textStyle.Size * textStyle.LineHeight; }
    void OnLaidOut() override;
    void Paint(Painter& painter) override;

private:
    void MoveCaret(const KeyEvent& event);
    void HandleShortcut(Key key);
    void Edit(const std::function<void()>& change);
    void PaintLine(Painter& painter) const;
    /// In the widget's units.
    float PositionOf(std::size_t index) const;
    std::size_t IndexAt(Vector2 pixel) const;

    TextStyle textStyle;
    Color accentColor;
    TextEditor editor;
    bool password = false;
    Ref<Widget> placeholder;
    std::optional<TextBlock> block;
    /// How far the line is moved left to keep the caret in view.
    float scroll = 0.0f;
    double blinkStart = 0.0;
};

} // namespace vellora::engine
