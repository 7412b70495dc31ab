#pragma once

#include "engine/widgets/Widget.h"
#include "engine/widgets/draw/BoxStyle.h"

namespace vellora::engine {

class Texture;

/// The side from which a partly filled box grows.
enum class FillOrigin { Left, Right, Bottom };

/// `Cover` crops a picture to fill the box; `Contain` shows all of it.
enum class PictureFit { Cover, Contain };

/// A band along the largest circle in a box. Angles are degrees clockwise from the top.
struct ArcShape {
    float Start = 0.0f;
    float Sweep = 360.0f;
    float Thickness = 8.0f;
};

/// A painted rectangle, picture or arc, whole or filled in part.
class Box : public Widget {
public:
    explicit Box(const BoxStyle& look = {}) : Style(look) {}

    Color GetColor() const { return Style.Fill; }
    Box& SetColor(Color color);

    float FillAmount() const { return fillAmount; }
    /// Limited to 0..1.
    Box& SetFillAmount(float amount);
    Box& SetFillOrigin(FillOrigin origin);
    Box& SetArc(const ArcShape& shape);

    const std::shared_ptr<const Texture>& Picture() const { return picture; }
    /// Tinted by the fill colour. From then on the box is for pictures, and shows nothing while it has none.
    Box& SetPicture(std::shared_ptr<const Texture> texture);
    Box& SetPictureFit(PictureFit value);

    BoxStyle Style;

protected:
    void Paint(Painter& painter) override { PaintWith(painter, Style); }
    void PaintWith(Painter& painter, const BoxStyle& style) const;

private:
    Rect FilledRect() const;
    Rect PictureRect() const;

    float fillAmount = 1.0f;
    FillOrigin fillOrigin = FillOrigin::Left;
    std::optional<ArcShape> arc;
    std::shared_ptr<const Texture> picture;
    bool showsPictures = false;
    PictureFit fit = PictureFit::Cover;
};

} // namespace vellora::engine
