/*
 * Paints an advert board for a brand: the ground, a band along one edge, an emblem on the left and
 * the name and slogan beside it. The emblem's name picks a painter from a table, and the painters
 * build their shapes from strokes around a common centre. Later strokes cover earlier ones, so the
 * order of the calls is part of each drawing.
 */
#include "presentation/adverts/BrandPoster.h"

#include "engine/widgets/text/Font.h"
#include "presentation/scenery/paint/Poster.h"

#include <cmath>
#include <map>
#include <numbers>

namespace vellora {
namespace {

using engine::Color;
using engine::Vector2;

// All in pixels.
constexpr engine::PixelSize PosterSize{720, 200};
// The emblems reach at most 81 to the side, with the right end of the peaks at 72 plus a stroke of
// 9, so they end at 189. Lettering 470 wide around 446 begins at 211, which leaves a gap of 22.
constexpr Vector2 EmblemCenter{108, 106};
constexpr float LetteringCenter = 446;
constexpr float LetteringWidth = 470;
constexpr float BandHeight = 12;

/// The points are relative to the emblem's centre.
void EmblemLine(Poster& poster, const std::vector<Vector2>& points, float radius, Color color) {
    // Starts at 1 because each stroke joins a point to the one before it; a single point draws
    // nothing.
    for (std::size_t index = 1; index < points.size(); ++index) {
        poster.Stroke(EmblemCenter + points[index - 1], EmblemCenter + points[index], radius, color);
    }
}

void EmblemDisc(Poster& poster, float radius, Color color) {
    // A stroke that ends where it begins leaves just its round tip, a disc.
    poster.Stroke(EmblemCenter, EmblemCenter, radius, color);
}

void PaintPeaks(Poster& poster, const Brand& brand) {
    // The smaller peak goes first. It begins at (14, -6), on the right slope of the large one,
    // whose stroke then covers that end.
    EmblemLine(poster, {{14, -6}, {34, 24}, {72, -44}}, 9, brand.Accent);
    EmblemLine(poster, {{-68, -44}, {-16, 50}, {36, -44}}, 11, brand.Ink);
}

void PaintClock(Poster& poster, const Brand& brand) {
    EmblemDisc(poster, 62, brand.Accent);
    // Covers the middle of the first disc and leaves a ring 12 wide.
    EmblemDisc(poster, 50, brand.Ground);
    EmblemLine(poster, {{0, 34}, {0, 0}, {22, -16}}, 6, brand.Ink);
}

void PaintBolt(Poster& poster, const Brand& brand) {
    EmblemDisc(poster, 66, brand.Accent);
    // Drawn in the ground's colour, the bolt looks cut out of the disc.
    EmblemLine(poster, {{14, 44}, {-22, -2}, {22, 2}, {-14, -44}}, 9, brand.Ground);
}

void PaintWaves(Poster& poster, const Brand& brand) {
    for (const int row : {-1, 0, 1}) {
        std::vector<Vector2> wave;
        // 21 points from -60 to 60. A full wave is 2π · 13, about 82 long, so each row shows
        // nearly one and a half.
        for (float x = -60; x <= 60; x += 6) {
            wave.emplace_back(x, 34.0f * static_cast<float>(row) + 10 * std::sin(x / 13));
        }
        EmblemLine(poster, wave, 8, row == 0 ? brand.Ink : brand.Accent);
    }
}

void PaintSun(Poster& poster, const Brand& brand) {
    constexpr int Rays = 10;
    EmblemDisc(poster, 30, brand.Accent);
    for (int ray = 0; ray < Rays; ++ray) {
        const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(ray) / Rays;
        const Vector2 outward(std::sin(angle), std::cos(angle));
        // The rays are 36 degrees apart. With their radius of 6 they begin at 40, which leaves 10
        // between them and the disc.
        EmblemLine(poster, {outward * 46.0f, outward * 60.0f}, 6, brand.Ink);
    }
}

void PaintChevrons(Poster& poster, const Brand& brand) {
    for (const float x : {-58.0f, -16.0f, 26.0f}) {
        // Of the three positions only 26 is above zero, so the last chevron alone takes the ink.
        EmblemLine(poster, {{x, 42}, {x + 34, 0}, {x, -42}}, 9, x > 0 ? brand.Ink : brand.Accent);
    }
}

void PaintEmblem(Poster& poster, const Brand& brand) {
    // A new emblem needs an entry here. The map is built once, on the first call.
    static const std::map<std::string_view, void (*)(Poster&, const Brand&)> Painters{
        {"peaks", PaintPeaks}, {"clock", PaintClock}, {"bolt", PaintBolt},
        {"waves", PaintWaves}, {"sun", PaintSun},     {"chevrons", PaintChevrons}};
    if (!Painters.contains(brand.Emblem)) {
        throw std::invalid_argument("There is no emblem named " + brand.Emblem + ".");
    }
    Painters.at(brand.Emblem)(poster, brand);
}

} // namespace

engine::Image PaintBrandPoster(const Brand& brand, engine::FontLibrary& fonts) {
    Poster poster(PosterSize, brand.Ground);
    // Runs from -1 to 721, so the band's outer edges fall outside the picture.
    poster.Block({-1, -1}, {PosterSize.Width + 1, BandHeight}, brand.Accent);
    PaintEmblem(poster, brand);
    // Without the font the poster is still returned, only without lettering.
    if (engine::Font* font = fonts.Find("Inter-BlackItalic.otf")) {
        poster.Letter(*font, brand.Name, {LetteringCenter, 128}, 74, LetteringWidth, brand.Ink);
        poster.Letter(*font, brand.Slogan, {LetteringCenter, 56}, 26, LetteringWidth, brand.Accent);
    }
    return poster.Picture();
}

} // namespace vellora
