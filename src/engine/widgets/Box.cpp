/*
 * Paints a box as an arc, a picture or a plain rectangle, in that order of precedence, cut down to
 * its fill amount. The setters only store values, which `PaintWith` reads at the next painting,
 * and return the box so that calls can be chained.
 */
#include "engine/widgets/Box.h"

#include "engine/render/gpu/Texture.h"
#include "engine/widgets/draw/Painter.h"

namespace vellora::engine {

Box& Box::SetColor(Color color) {
    Style.Fill = color;
    return *this;
}

Box& Box::SetFillAmount(float amount) {
    // NaN, as from 0 divided by 0, counts as empty.
    fillAmount = std::isnan(amount) ? 0.0f : Clamp01(amount);
    return *this;
}

Box& Box::SetFillOrigin(FillOrigin origin) {
    fillOrigin = origin;
    return *this;
}

Box& Box::SetArc(const ArcShape& shape) {
    arc = shape;
    return *this;
}

Box& Box::SetPicture(std::shared_ptr<const Texture> texture) {
    picture = std::move(texture);
    // Stays set even for a null texture, which is how `PaintWith` knows to draw nothing instead of
    // a plain box.
    showsPictures = true;
    return *this;
}

Box& Box::SetPictureFit(PictureFit value) {
    fit = value;
    return *this;
}

void Box::PaintWith(Painter& painter, const BoxStyle& style) const {
    if (arc) {
        // The colour reached at the filled end: a fill of 0.25 goes a quarter of the way to
        // `FadeTo`, so the fade belongs to the whole sweep.
        const Color tip = Lerp(style.Fill, style.FadeTo.value_or(style.Fill), fillAmount);
        painter.FillArc(LocalRect().Center(), std::min(Size().x, Size().y) / 2.0f, arc->Thickness, arc->Start,
                        arc->Sweep * fillAmount, style.Fill, tip);
    } else if (picture) {
        painter.FillPicture(FilledRect().Intersection(PictureRect()), style, picture, PictureRect());
    } else if (!showsPictures) {
        painter.FillBox(FilledRect(), style);
    }
}

Rect Box::FilledRect() const {
    Rect rect = LocalRect();
    // Relies on the rectangle starting at 0. With a width of 200 and a fill of 0.25, `Left` ends
    // at 50 and `Right` begins at 150.
    switch (fillOrigin) {
        case FillOrigin::Left: rect.Max.x *= fillAmount; break;
        case FillOrigin::Right: rect.Min.x = rect.Max.x * (1.0f - fillAmount); break;
        case FillOrigin::Bottom: rect.Max.y *= fillAmount; break;
    }
    return rect;
}

Rect Box::PictureRect() const {
    // For a picture of height 1, each ratio is the height at which it spans that axis. A 2:1
    // picture in a 100 by 100 box has ratios 50 and 100: `Cover` makes it 200 by 100, `Contain`
    // 100 by 50.
    const Vector2 shape(picture->Size().Aspect(), 1.0f);
    const Vector2 ratios = Size() / shape;
    const float height = fit == PictureFit::Cover ? std::max(ratios.x, ratios.y) : std::min(ratios.x, ratios.y);
    return {(Size() - shape * height) * 0.5f, (Size() + shape * height) * 0.5f};
}

} // namespace vellora::engine
