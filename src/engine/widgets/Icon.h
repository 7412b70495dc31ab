#pragma once

#include "engine/widgets/Widget.h"
#include "engine/widgets/text/Font.h"
#include "engine/widgets/text/TextStyle.h"

namespace vellora::engine {

/// One glyph of an icon font, chosen by its name. The widget is a square of the style's size.
class Icon : public Widget {
public:
    Icon(const TextStyle& look, std::string glyphName) : style(look), name(std::move(glyphName)) {}

    const std::string& Name() const { return name; }
    /// An empty name shows nothing; an unknown one is reported.
    Icon& SetName(std::string glyphName);
    Color GetColor() const { return style.Tint; }
    Icon& SetColor(Color color);

protected:
    float ContentWidth() override { return style.Size; }
    float ContentHeight(float) override { return style.Size; }
    void OnLaidOut() override;
    void Paint(Painter& painter) override;

private:
    TextStyle style;
    std::string name;
    bool lookedUp = false;
    Font* font = nullptr;
    std::optional<Glyph> glyph;
};

} // namespace vellora::engine
