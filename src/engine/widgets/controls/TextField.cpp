/*
 * Edits one line of text and paints it with its caret and selection. Typing, erasing and `SetText`
 * go through `Edit`, which drops the laid-out `block` and raises the event if the text changed.
 * `OnLaidOut` then builds a new block and settles `scroll`, and painting and hit-testing both
 * measure through `PositionOf`, which depends on the two. `WidgetSystem` holds the focus, so the
 * field asks it instead of keeping a flag.
 */
#include "engine/widgets/controls/TextField.h"

#include "engine/widgets/WidgetSystem.h"
#include "engine/widgets/draw/Painter.h"
#include "engine/widgets/text/Utf8.h"

namespace vellora::engine {
namespace {

constexpr float CaretWidth = 3.0f;
constexpr double BlinkSeconds = 1.06;
constexpr float SelectionOpacity = 0.4f;

} // namespace

std::string TextField::Text() const {
    return EncodeUtf8(editor.Text());
}

TextField& TextField::SetText(std::string_view utf8) {
    Edit([&] { editor.SetText(DecodeUtf8(utf8)); });
    return *this;
}

TextField& TextField::SetCharacterLimit(int count) {
    // A negative count would turn into an enormous one in the unsigned cast.
    editor.SetCharacterLimit(static_cast<std::size_t>(std::max(count, 0)));
    return *this;
}

TextField& TextField::SetPassword(bool value) {
    password = value;
    block.reset();
    return *this;
}

TextField& TextField::SetPlaceholder(Widget& widget) {
    placeholder = widget;
    return *this;
}

bool TextField::IsFocused() const {
    const auto* system = TryUse<WidgetSystem>();
    return system && system->FocusedField() == this;
}

void TextField::Type(std::string_view utf8) {
    Edit([&] { editor.Insert(DecodeUtf8(utf8)); });
}

void TextField::HandleKey(const KeyEvent& event) {
    blinkStart = GetTime().RealNow;
    if (event.Code == Key::Enter || event.Code == Key::Escape) {
        // The focus goes before `Submitted` is raised, so a listener can focus another field
        // without losing that focus again here.
        Use<WidgetSystem>().Focus(nullptr);
        if (event.Code == Key::Enter) {
            Submitted.Raise();
        }
    } else if (event.Code == Key::Backspace || event.Code == Key::Delete) {
        Edit([&] { editor.Erase(event.Code == Key::Delete, event.WithControl); });
    } else if (event.WithControl && event.Code <= Key::Z) {
        // The arrows, Home and End have to come after `Key::Z` in the enum, or holding Control
        // would send them here instead of to `MoveCaret`.
        HandleShortcut(event.Code);
    } else {
        MoveCaret(event);
    }
}

void TextField::MoveCaret(const KeyEvent& event) {
    const bool forwards = event.Code == Key::Right || event.Code == Key::End;
    if (event.Code == Key::Home || event.Code == Key::End) {
        editor.MoveTo(forwards ? editor.Text().size() : 0, event.WithShift);
    } else if (event.Code == Key::Left || event.Code == Key::Right) {
        // With 2 to 5 selected, a plain Left goes to 2 and a plain Right to 5, rather than one
        // step on from the caret.
        const bool collapses = !event.WithShift && editor.SelectionStart() != editor.SelectionEnd();
        const std::size_t edge = forwards ? editor.SelectionEnd() : editor.SelectionStart();
        editor.MoveTo(collapses ? edge : editor.Neighbour(forwards, event.WithControl), event.WithShift);
    }
}

void TextField::HandleShortcut(Key key) {
    const auto& clipboard = Use<WidgetSystem>().GetClipboard();
    if (key == Key::A) {
        editor.SelectAll();
    } else if (key == Key::V && clipboard.Read) {
        Type(clipboard.Read());
    } else if ((key == Key::C || key == Key::X) && clipboard.Write && !password && !editor.Selection().empty()) {
        clipboard.Write(EncodeUtf8(editor.Selection()));
        if (key == Key::X) {
            Type("");
        }
    }
}

void TextField::Edit(const std::function<void()>& change) {
    const std::u32string before = editor.Text();
    change();
    if (editor.Text() != before) {
        block.reset();
        // The string is a temporary that ends with this call, so a listener that keeps the text
        // has to copy it.
        ValueChanged.Raise(Text());
    }
}

void TextField::OnPointerDown(const Pointer& pointer) {
    Selectable::OnPointerDown(pointer);
    if (IsInteractable()) {
        blinkStart = GetTime().RealNow;
        editor.MoveTo(IndexAt(pointer.Position), false);
        Use<WidgetSystem>().Focus(this);
    }
}

void TextField::OnPointerMove(const Pointer& pointer) {
    if (IsFocused()) {
        editor.MoveTo(IndexAt(pointer.Position), true);
    }
}

void TextField::OnDisable() {
    Selectable::OnDisable();
    if (IsFocused()) {
        Use<WidgetSystem>().Focus(nullptr);
    }
}

void TextField::OnLaidOut() {
    if (placeholder) {
        placeholder->SetOpacity(editor.Text().empty() ? 1.0f : 0.0f);
    }
    // If the system or the font is not there yet, `block` stays empty and the next layout tries
    // again.
    auto* system = block ? nullptr : TryUse<WidgetSystem>();
    if (Font* font = system ? system->Fonts().Find(textStyle.FontFile) : nullptr) {
        StyledText shown;
        for (const char32_t character : editor.Text()) {
            shown.Characters.push_back({password ? U'•' : character});
        }
        block.emplace(*font, std::move(shown), textStyle);
    }
    const Rect area = ContentRect();
    const float caret = PositionOf(IsFocused() ? editor.Caret() : 0);
    // In an area from 0 to 100, a caret at 130 adds 30 to `scroll` and lands on the right edge.
    // Without the focus, index 0 stands in for the caret, which brings the line back to its start.
    scroll += std::max(caret - area.Max.x, 0.0f) - std::max(area.Min.x - caret, 0.0f);
    // Takes back the gap that a shortened line leaves: if it ends at 80 of 100 with a scroll of
    // 30, 20 comes off and 10 is left. `PositionOf` already uses the `scroll` changed above.
    scroll = std::max(scroll - std::max(area.Max.x - PositionOf(editor.Text().size()), 0.0f), 0.0f);
}

void TextField::Paint(Painter& painter) {
    BoxStyle style = WithFeedback(Style);
    style.Border = IsFocused() ? accentColor : style.Border;
    PaintWith(painter, style);
    if (block) {
        // Widened by the caret's width, as a caret at either edge reaches half its width outside
        // the content. The box is painted before this, or its border would be clipped too.
        const Rect window = painter.Current.ToScreen.Enclose(ContentRect().Inset(-CaretWidth));
        painter.Current.Clip = painter.Current.Clip.Intersection(window);
        PaintLine(painter);
    }
}

void TextField::PaintLine(Painter& painter) const {
    const float middle = ContentRect().Center().y;
    const float reach = textStyle.Size * textStyle.LineHeight / 2.0f;
    const auto mark = [&](float left, float right, Color color) {
        painter.FillBox({{left, middle - reach}, {right, middle + reach}}, {.Fill = color});
    };
    if (IsFocused()) {
        // Drawn before the letters, so that it lies behind them. With nothing selected both ends
        // meet, and `FillBox` skips the empty rectangle.
        mark(PositionOf(editor.SelectionStart()), PositionOf(editor.SelectionEnd()),
             accentColor.WithAlpha(SelectionOpacity));
    }
    Font& font = block->GetFont();
    // Centres the capitals rather than the whole line: at size 20 with a cap height of 0.7, the
    // baseline is 7 units below the middle.
    Vector2 pen(PositionOf(0), middle - font.CapHeight() * textStyle.Size / 2.0f);
    for (const TextBlock::Letter& letter : block->Lines().front().Letters) {
        painter.DrawGlyph(font, letter.GlyphIndex, pen, textStyle.Size, textStyle.Tint);
        pen.x += letter.Advance * textStyle.Size;
    }
    // The caret shows in the first half of each period. Keys and presses reset `blinkStart`, so it
    // is visible right after them.
    if (IsFocused() && std::fmod(GetTime().RealNow - blinkStart, BlinkSeconds) < BlinkSeconds / 2.0) {
        const float caret = PositionOf(editor.Caret());
        mark(caret - CaretWidth / 2.0f, caret + CaretWidth / 2.0f, accentColor);
    }
}

float TextField::PositionOf(std::size_t index) const {
    float position = ContentRect().Min.x - scroll;
    if (block) {
        for (const TextBlock::Letter& letter : block->Lines().front().Letters.first(index)) {
            position += letter.Advance * textStyle.Size;
        }
    }
    return position;
}

std::size_t TextField::IndexAt(Vector2 pixel) const {
    const float x = ToLocal(pixel).x;
    std::size_t index = 0;
    // Passes a letter once the pointer is beyond its middle: with letters 10 wide, 14 gives index
    // 1 and 16 gives index 2.
    while (index < editor.Text().size() && x > (PositionOf(index) + PositionOf(index + 1)) / 2.0f) {
        ++index;
    }
    return index;
}

} // namespace vellora::engine
