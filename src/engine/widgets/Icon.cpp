/*
 * Looks up a glyph by name once, during layout, and paints the kept result centred in the content
 * rectangle.
 */
#include "engine/widgets/Icon.h"

#include "base/Console.h"
#include "engine/widgets/WidgetSystem.h"
#include "engine/widgets/draw/Painter.h"

namespace vellora::engine {

Icon& Icon::SetName(std::string glyphName) {
    // The comparison has to come before the move. Setting the same name again keeps the finished
    // lookup.
    lookedUp = lookedUp && glyphName == name;
    name = std::move(glyphName);
    return *this;
}

Icon& Icon::SetColor(Color color) {
    style.Tint = color;
    return *this;
}

void Icon::OnLaidOut() {
    auto* system = lookedUp ? nullptr : TryUse<WidgetSystem>();
    if (!system) {
        return;
    }
    // Set only once there is a widget system, so an earlier layout tries again, while an unknown
    // name is reported once.
    lookedUp = true;
    font = name.empty() ? nullptr : system->Fonts().Find(style.FontFile);
    glyph = font ? font->GlyphNamed(name) : std::nullopt;
    if (font && !glyph) {
        Console::Error("{} has no icon named \"{}\"", style.FontFile, name);
    }
}

void Icon::Paint(Painter& painter) {
    if (glyph) {
        const Vector2 pen = ContentRect().Center() - Vector2(glyph->Advance / 2.0f, font->Middle()) * style.Size;
        painter.DrawGlyph(*font, glyph->Index, pen, style.Size, style.Tint);
    }
}

} // namespace vellora::engine
