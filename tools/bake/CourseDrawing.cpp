/*
 * Draws a course as one SVG page with a header, a map seen from above and a height profile. The
 * constructor of the drawing measures the centre line and fixes the scale and the vertical layout,
 * on which all conversions from world to page depend. The drawing steps then append shapes to a
 * shared text body, which is wrapped into a document at the end. Later shapes cover earlier ones,
 * so the order of the steps matters.
 */
#include "bake/CourseDrawing.h"

#include "engine/scene/Bounds.h"

#include <fmt/core.h>

#include <cmath>

namespace vellora::Bake {
namespace {

using engine::Vector2;
using engine::Vector3;
using Points = std::vector<Vector2>;

// Pixels.
constexpr float PageWidth = 1200;
constexpr float Margin = 50;
constexpr float HeaderHeight = 70;
constexpr float ProfileHeight = 170;

/// Metres between the points of a line.
constexpr float Stride = 8;

constexpr std::string_view Ink = "#14233f";
constexpr std::string_view Faint = "#c5d2e4";
constexpr std::string_view Red = "#d9362b";
constexpr std::string_view Blue = "#2361d1";
constexpr std::string_view Orange = "#f07f13";
constexpr std::string_view Ice = "#5fd0f0";

// Covers the two characters that would break the text between tags. Quotes pass unchanged, so the
// result does not suit an attribute's value.
std::string Escaped(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        escaped += c == '&' ? "&amp;" : c == '<' ? "&lt;" : std::string(1, c);
    }
    return escaped;
}

// Collects elements in the order of the calls, which is also the order in which they are painted.
// Colours go into the markup as they are, and only the content of a text is escaped.
class Svg {
public:
    void Line(const Points& points, std::string_view color, float width) {
        // The fill is switched off because a polyline would otherwise inherit the ink colour of
        // the root element and be painted as a filled shape.
        body += fmt::format(R"(<polyline points="{}" fill="none" stroke="{}" stroke-width="{:.1f}"/>)", List(points),
                            color, width) +
                '\n';
    }

    void Area(const Points& points, std::string_view fill, std::string_view outline = "none") {
        body += fmt::format(R"(<polygon points="{}" fill="{}" stroke="{}"/>)", List(points), fill, outline) + '\n';
    }

    void Dot(Vector2 at, float radius, std::string_view fill) {
        body += fmt::format(R"(<circle cx="{:.0f}" cy="{:.0f}" r="{}" fill="{}"/>)", at.x, at.y, radius, fill) + '\n';
    }

    void Text(Vector2 at, std::string_view text, int size, std::string_view anchor = "middle") {
        body += fmt::format(R"(<text x="{:.0f}" y="{:.0f}" font-size="{}" text-anchor="{}">{}</text>)", at.x, at.y,
                            size, anchor, Escaped(text)) +
                '\n';
    }

    std::string Document(float height) const {
        // The root's fill is what colours texts, which set none of their own. The background
        // rectangle comes before the body so that it lies beneath everything. With only a viewBox
        // and no fixed size, the picture scales to wherever it is shown.
        return fmt::format("<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 {} {:.0f}\" "
                           "font-family=\"Inter, sans-serif\" fill=\"{}\">\n"
                           "<rect width=\"100%\" height=\"100%\" fill=\"#e9f0f8\"/>\n{}</svg>\n",
                           PageWidth, height, Ink, body);
    }

private:
    static std::string List(const Points& points) {
        std::string list;
        for (const Vector2 point : points) {
            list += fmt::format("{}{:.1f},{:.1f}", list.empty() ? "" : " ", point.x, point.y);
        }
        return list;
    }

    std::string body;
};

/// The map and the profile share their horizontal axis, the world's Z, so a place lies above its height.
class Drawing {
public:
    // Keeps references to the course and its line, so the course has to outlive the drawing.
    explicit Drawing(const Course& course) : course(course), line(course.Ground.Line()) {
        for (float distance = 0; distance <= line.Length(); ++distance) {
            bounds.Include(line.At(distance).Centre);
        }
        // The length along Z fills the page between the margins: 2200 m over 1100 pixels gives 0.5
        // pixels a metre. The bounds hold only the centre line, so 30 m are left free above and
        // below it for the width of the piste and what stands beside it.
        scale = (PageWidth - 2 * Margin) / bounds.Size().z;
        mapTop = HeaderHeight + 30 * scale;
        profileBottom = mapTop + (bounds.Size().x + 30) * scale + Margin + ProfileHeight;
    }

    std::string Draw() {
        DrawHeader();
        DrawPiste();
        DrawFurniture();
        DrawProfile();
        DrawLandmarks();
        return svg.Document(profileBottom + 35);
    }

private:
    // Z is taken as it is and X from the smallest one, so the left margin stands for a world Z of
    // 0.
    Vector2 OnMap(Vector3 point) const { return {Margin + point.z * scale, mapTop + (point.x - bounds.Min.x) * scale}; }

    // Heights have a scale of their own: the highest point of the centre line is always 170 pixels
    // above the bottom, however large the drop. The highest point must lie above 0, as it is the
    // divisor.
    Vector2 OnProfile(Vector3 point) const {
        return {Margin + point.z * scale, profileBottom - point.y / bounds.Max.y * ProfileHeight};
    }

    // The side's numeric value serves as the sign of the offset from the centre line.
    Vector2 Edge(float distance, Side side) const {
        return OnMap(course.Ground.PointAt(distance, static_cast<float>(side) * line.At(distance).HalfWidth));
    }

    // Left points go in at the front and right ones at the back, so the list runs up one edge and
    // down the other as a closed ring. The stretch is cut into equal strides of at most 8 m: 20 m
    // make 3 strides of 6.67 m. It must not be empty, or there are no strides to divide by.
    Points Outline(float from, float to) const {
        Points outline;
        const float strides = std::ceil((to - from) / Stride);
        for (float i = 0; i <= strides; ++i) {
            const float distance = engine::Lerp(from, to, i / strides);
            outline.insert(outline.begin(), Edge(distance, Side::Left));
            outline.push_back(Edge(distance, Side::Right));
        }
        return outline;
    }

    void DrawHeader() {
        // Length and drop are both taken from the start to the finish, without the run-out behind
        // it.
        const float drop = course.Start.Position.y - line.At(line.FinishDistance()).Centre.y;
        svg.Text({Margin, 38}, course.Description.Title, 24, "start");
        svg.Text({PageWidth - Margin, 38},
                 fmt::format("{} · {:.0f} m long · {:.0f} m down · {} gates", course.Description.Country,
                             line.FinishDistance() - CentreLine::StartDistance, drop, course.Gates.size()),
                 15, "end");
    }

    void DrawPiste() {
        svg.Area(Outline(0, line.Length()), "#ffffff", Faint);
        // Sections hold only their lengths, so this running sum places each one, beginning at the
        // start and not at the beginning of the line. It has to grow for every section, with or
        // without ice or a jump.
        float begin = CentreLine::StartDistance;
        for (const CourseSection& section : course.Description.Sections) {
            if (section.Ice > 0) {
                svg.Area(Outline(begin, begin + section.Length), section.Ice > 0.6f ? Ice : "#bdecf9");
            }
            if (section.StartsWithJump) {
                // A triangle across the piste with its tip 22 m further down, so it points the way
                // of the jump.
                svg.Area({Edge(begin, Side::Left), OnMap(line.At(begin + 22).Centre), Edge(begin, Side::Right)},
                         Orange);
                // This dot is painted before the profile itself. It stays visible because its
                // centre is 6 pixels above the ridge and its radius is 4, which keeps it clear of
                // the hill painted later.
                svg.Dot(OnProfile(line.At(begin).Centre) - Vector2(0, 6), 4, Orange);
            }
            begin += section.Length;
        }
    }

    void DrawFurniture() {
        for (const CourseObstacle& obstacle : course.Obstacles) {
            svg.Dot(OnMap(obstacle.Position), 1.5f,
                    obstacle.Type == CourseObstacle::Kind::Tree ? "#2c6b4a" : "#85888f");
        }
        for (const SafetyNet& net : course.Nets) {
            Points posts;
            // Every second post gives the line its shape with half the points.
            for (size_t post = 0; post < net.Posts.size(); post += 2) {
                posts.push_back(OnMap(net.Posts[post]));
            }
            svg.Line(posts, Red, 1);
        }
        for (size_t gate = 0; gate < course.Gates.size(); ++gate) {
            svg.Line({OnMap(course.Gates[gate].Left), OnMap(course.Gates[gate].Right)}, gate % 2 ? Blue : Red, 2.5f);
        }
        for (const CourseSpan& arch : course.Checkpoints) {
            // The last checkpoint is told by its address and drawn thicker, which works only
            // because the loop takes references and not copies.
            svg.Line({OnMap(arch.Left), OnMap(arch.Right)}, Ink, &arch == &course.Checkpoints.back() ? 4 : 2);
        }
    }

    void DrawProfile() {
        Points ridge;
        // Runs up to one stride past the end, so that the ridge does not stop short when the
        // length is no multiple of 8.
        for (float distance = 0; distance < line.Length() + Stride; distance += Stride) {
            ridge.push_back(OnProfile(line.At(distance).Centre));
        }
        // One corner at the bottom left turns the ridge into an area. The polygon's lower edge
        // goes straight there from the last point of the ridge.
        Points hill = ridge;
        hill.push_back({Margin, profileBottom});
        svg.Area(hill, Faint);
        svg.Line(ridge, Ink, 1.5f);
        // Up to 250 m there is a label every 50 m, above that every 200: a top of 420 m gets 0,
        // 200 and 400.
        for (float height = 0; height <= bounds.Max.y; height += bounds.Max.y > 250 ? 200 : 50) {
            svg.Text(OnProfile({0, height, 0}) + Vector2(-6, 4), fmt::format("{} m", height), 11, "end");
        }
        for (const CourseSpan& arch : course.Checkpoints) {
            const Vector2 top = OnProfile(line.At(arch.Distance).Centre);
            svg.Line({top, {top.x, profileBottom + 4}}, Ink, 1);
            // Counted from the start, like the length in the header, while the arch itself is
            // placed by its distance along the whole line.
            svg.Text({top.x, profileBottom + 18}, fmt::format("{:.0f} m", arch.Distance - CentreLine::StartDistance),
                     11);
        }
    }

    void DrawLandmarks() {
        for (const Landmark& landmark : course.Landmarks) {
            svg.Text(OnProfile(line.At(landmark.Distance).Centre) + Vector2(-4, -14), landmark.Name, 11, "start");
        }
    }

    const Course& course;
    const CentreLine& line;
    engine::Bounds bounds;
    float scale = 0;
    float mapTop = 0;
    float profileBottom = 0;
    Svg svg;
};

} // namespace

std::string DrawCourse(const Course& course) {
    return Drawing(course).Draw();
}

} // namespace vellora::Bake
